#include "app/mouseeventview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

MouseEventView::MouseEventView(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color: #ffffff;"));
}

void MouseEventView::mousePressEvent(QMouseEvent *event)
{
    // Any button counts; the press stops here so the parent does not react to it as well.
    event->accept();
    emit clicked();
    setFocus(Qt::OtherFocusReason);
}

void MouseEventView::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass draws its style-sheet background only through the style.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

/*
 * Builds a fixed 300 by 200 wait dialog holding one boxed, centred 15-pixel label. It overrides
 * key handling so that only a close request or its owner can dismiss it.
 */
#include "app/dlg_widget.h"

#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

Dlg_Widget::Dlg_Widget(QWidget *parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Dlg_Widget"));
    resize(300, 200);
    setWindowTitle(QStringLiteral("Please wait..."));

    m_form.layout = new QVBoxLayout(this);
    m_form.layout->setObjectName(QStringLiteral("layout"));
    m_form.layout->setSpacing(0);
    m_form.layout->setContentsMargins(0, 0, 0, 0);

    m_form.label = new QLabel(this);
    m_form.label->setObjectName(QStringLiteral("label"));
    m_form.label->setFrameShape(QFrame::Box);
    m_form.label->setText(tr("Please wait..."));
    m_form.label->setAlignment(Qt::AlignCenter);
    QFont font = m_form.label->font();
    font.setPixelSize(15);
    m_form.label->setFont(font);
    m_form.layout->addWidget(m_form.label);

    // This is the title that is shown; it replaces the one set just after the resize.
    setWindowTitle(QStringLiteral("LOADING"));
}

// No key reaches QDialog's own handler, so neither Escape nor Enter can reject or accept the
// dialog.
void Dlg_Widget::keyPressEvent(QKeyEvent *event)
{
    // Escape must not close the wait dialog; the main widget hides it when the work ends.
    event->ignore();
}

void Dlg_Widget::closeEvent(QCloseEvent *event)
{
    qDebug() << "[ADebug] closeEvent()... / event = " << event->type();
    // A close request, unlike a key, is still honoured.
    event->accept();
}

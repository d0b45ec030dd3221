/*
 * Style helpers for wizard pages: the background drawn by the widget style from the page's own
 * state, and antialiasing turned on.
 */
#include "connection/wizardpagepainting.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace wizardpage {

void paintStyledBackground(QWidget *page)
{
    QStyleOption option;
    option.initFrom(page);
    QPainter painter(page);
    page->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, page);
}

void initAntialiasedPainter(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
}

} // namespace wizardpage

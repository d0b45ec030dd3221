/*
 * Keeps the one home view in a file-level pointer. The pointer is filled on first use with the
 * landscape variant when the device controller reports a desktop, and with the portrait variant
 * otherwise. The destructor clears it again.
 */
#include "app/homeview.h"

#include "app/homeviewlandscape.h"
#include "app/homeviewportrait.h"
#include "link/controller.h"

#include <QPainter>
#include <QStyleOption>

namespace {
HomeView *s_instance = nullptr;
}

HomeView *HomeView::instance(QWidget *parent)
{
    if (!s_instance) {
        // The device check runs only on the first call, so the layout chosen then stays for as
        // long as that view exists.
        if (Trivak::device::Controller::instance()->isDesktop())
            s_instance = new HomeViewLandscape(parent);
        else
            s_instance = new HomeViewPortrait(parent);
    }
    return s_instance;
}

HomeView::HomeView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

HomeView::~HomeView()
{
    // A later instance() after the owner is gone builds a new view instead of returning a dangling one.
    if (s_instance == this)
        s_instance = nullptr;
}

void HomeView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

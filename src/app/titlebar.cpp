/*
 * Base of the window's title bar. create picks the landscape subclass on desktop and the portrait
 * one otherwise. The base sets the cancel button's visibility, toggles the parent window between
 * full screen and normal or between minimized and shown, and paints its style-sheet background. It
 * also wires menu buttons to popups fetched from MenuConfig at click time; the mouse and
 * menu-update hooks do nothing here.
 */
#include "app/titlebar.h"

#include "app/menuconfig.h"
#include "app/mobilemenu.h"
#include "app/ostrel.h"
#include "app/titlebarlandscape.h"
#include "app/titlebarportrait.h"
#include "link/controller.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <QtDebug>

TitleBar *TitleBar::create(QWidget *parent)
{
    if (Trivak::device::Controller::instance()->isDesktop())
        return new TitleBarLandscape(parent);
    return new TitleBarPortrait(parent);
}

TitleBar::TitleBar(QWidget *parent) : QWidget(parent) {}

void TitleBar::setCancelButtonVisible(bool visible)
{
    const char *word = visible ? "true" : "false";
    qDebug() << "[inVisibleCancel] c: " << word;
    // With no cancel button set, the call only logs.
    if (!m_cancelButton)
        return;
    qDebug() << "[inVisibleCancel] d: " << word;
    m_cancelButton->setVisible(visible);
}

void TitleBar::sizeChanged()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    if (window->isFullScreen())
        window->showNormal();
    else
        window->showFullScreen();
}

void TitleBar::visibleChanged()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    if (window->isVisible())
        window->showMinimized();
    else
        window->show();
}

void TitleBar::doUpdateMenuByCurWidget(int index)
{
    Q_UNUSED(index)
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void TitleBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Drawing PE_Widget with the widget's own style option lets a style-sheet background apply to
    // this QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

MenuConfig *TitleBar::menusOfParent()
{
    Ostrel *mainWidget = qobject_cast<Ostrel *>(parent());
    // Returns null unless the parent is the Ostrel main widget.
    if (!mainWidget)
        return nullptr;
    return MenuConfig::init(mainWidget, nullptr);
}

// popup is a MenuConfig getter chosen by the caller, so one helper serves every menu button.
void TitleBar::connectMenuButton(QPushButton *button, MobileMenu *(MenuConfig::*popup)() const)
{
    connect(button, &QPushButton::clicked, this, [this, button, popup] {
        // Posted, so the button has finished its click before the menu's own event loop starts.
        QTimer::singleShot(0, this, [this, button, popup] {
            MenuConfig *menus = MenuConfig::instance();
            // The popups exist only once the window has built them; until then the button does nothing.
            MobileMenu *menu = menus ? (menus->*popup)() : nullptr;
            if (!menu)
                return;
            // button->pos() is taken as a point in the bar, mapped to screen coordinates and moved
            // down by the button's height, so the menu opens just below the button.
            QPoint at = mapToGlobal(button->pos());
            at.ry() += button->height();
            menu->exec(at);
        });
    });
}

#pragma once

#include <QWidget>

class MenuConfig;
class MobileMenu;
class QPushButton;

// A strip for the top of a window: back arrow, title, logo and three buttons that pop up the data,
// additional-function and settings menus under themselves. The window that places it creates it through
// create() and, once the main widget is its parent, calls initMenus().
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    // A new title bar for the layout of this device; the caller owns it through the parent.
    static TitleBar *create(QWidget *parent = nullptr);

    // Connects the three menu buttons when the parent is the main widget; otherwise does nothing.
    virtual void initMenus() = 0;
    // The right-most button, the settings-menu button.
    virtual QPushButton *cancelButton() = 0;

    void setCancelButtonVisible(bool visible);

public slots:
    // Full screen on and off for the window holding the bar.
    void sizeChanged();
    // Iconify a shown window, show a hidden one.
    void visibleChanged();
    void doUpdateMenuByCurWidget(int index);

protected:
    explicit TitleBar(QWidget *parent = nullptr);

    // The bar swallows presses, double clicks and moves so they do not reach the window below.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The menus sit with the main widget; null when the parent is something else.
    MenuConfig *menusOfParent();
    // Pops the popup that `popup` returns up under button, once the click has been handled.
    void connectMenuButton(QPushButton *button, MobileMenu *(MenuConfig::*popup)() const);

    QPushButton *m_cancelButton = nullptr;
};

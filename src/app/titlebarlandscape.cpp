/*
 * Landscape title bar: the constructor builds the generated form and records the exit button as
 * the cancel button. initMenus connects three buttons to the parent's menus. resizeEvent places
 * the logo and the buttons by hand each time the bar's width changes.
 */
#include "app/titlebarlandscape.h"

#include "app/menuconfig.h"
#include "ui_titlebarlandscape.h"

#include <QResizeEvent>

TitleBarLandscape::TitleBarLandscape(QWidget *parent) : TitleBar(parent), ui(new Ui::TitleBarLandscape)
{
    ui->setupUi(this);
    m_cancelButton = ui->btn_exit;
}

TitleBarLandscape::~TitleBarLandscape()
{
    delete ui;
}

void TitleBarLandscape::initMenus()
{
    // Without the main widget as parent there are no menus, so the three buttons stay unconnected.
    if (!menusOfParent())
        return;
    connectMenuButton(ui->btn_resize, &MenuConfig::dataMobileMenu);
    connectMenuButton(ui->btn_minimum, &MenuConfig::additionalMobileMenu);
    connectMenuButton(ui->btn_exit, &MenuConfig::settingsMobileMenu);
}

QPushButton *TitleBarLandscape::cancelButton()
{
    return ui->btn_exit;
}

void TitleBarLandscape::resizeEvent(QResizeEvent *event)
{
    TitleBar::resizeEvent(event);
    const int width = event->size().width();
    // Centres the logo horizontally: on a 1000-pixel bar a 120-pixel logo goes to x = 500 - 60 =
    // 440.
    ui->title_logo->move(width / 2 - ui->title_logo->width() / 2, 7);
    // The three menu buttons stay at the right edge, right to left, 4 pixels apart.
    int right = width;
    for (QWidget *button : {static_cast<QWidget *>(ui->btn_exit), static_cast<QWidget *>(ui->btn_minimum),
                            static_cast<QWidget *>(ui->btn_resize)}) {
        // Each step subtracts the button's width plus the 4-pixel gap. With width 1000 and
        // 40-pixel buttons, exit lands at 956, minimum at 912 and resize at 868.
        right -= button->width() + 4;
        button->move(right, 5);
    }
}

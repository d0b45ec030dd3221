/*
 * Portrait title bar built on the same pattern as the landscape one: a generated form, the right
 * button as cancel button, and three buttons wired to the parent's menus. On resize only the logo
 * and the right and left buttons are moved.
 */
#include "app/titlebarportrait.h"

#include "app/menuconfig.h"
#include "ui_titlebarportrait.h"

#include <QResizeEvent>

TitleBarPortrait::TitleBarPortrait(QWidget *parent) : TitleBar(parent), ui(new Ui::TitleBarPortrait)
{
    ui->setupUi(this);
    m_cancelButton = ui->btn_right;
}

TitleBarPortrait::~TitleBarPortrait()
{
    delete ui;
}

void TitleBarPortrait::initMenus()
{
    if (!menusOfParent())
        return;
    connectMenuButton(ui->btn_left, &MenuConfig::dataMobileMenu);
    connectMenuButton(ui->btn_info, &MenuConfig::additionalMobileMenu);
    connectMenuButton(ui->btn_right, &MenuConfig::settingsMobileMenu);
}

QPushButton *TitleBarPortrait::cancelButton()
{
    return ui->btn_right;
}

void TitleBarPortrait::resizeEvent(QResizeEvent *event)
{
    TitleBar::resizeEvent(event);
    const int width = event->size().width();
    ui->title_logo->move(width / 2 - ui->title_logo->width() / 2, 7);
    ui->btn_right->move(width - ui->btn_right->width() - 4, 5);
    // The left button is placed from the right button's new x, so the right button must move
    // first. Width 400 with 36-pixel buttons puts right at 360 and left at 320.
    ui->btn_left->move(ui->btn_right->x() - ui->btn_left->width() - 4, 5);
}

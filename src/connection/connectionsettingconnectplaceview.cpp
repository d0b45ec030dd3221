/*
 * Lets the user pick where the interface module is plugged in and marks the stored choice.
 * updateSelection runs once at construction and again on every connectPlaceChanged, so the mark
 * follows changes made anywhere. A tap on a row writes that row's value to Settings and emits
 * titleLeftClicked to go back.
 */
#include "connection/connectionsettingconnectplaceview.h"

#include "connection/wizardpagepainting.h"
#include "model/settings.h"
#include "protocol/packetcheck.h"
#include "ui_view_connection_connectplace.h"

#include <iterator>

ConnectionSettingConnectPlaceView::ConnectionSettingConnectPlaceView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_connectplace)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingConnectPlaceView::titleLeftClicked);

    updateSelection();
    connect(Settings::instance(), &Settings::connectPlaceChanged, this,
            &ConnectionSettingConnectPlaceView::updateSelection);
    // Row i stands for value i.
    MouseEventView *const rows[] = {ui->widget_conn_spot_odu, ui->widget_conn_spot_idu};
    for (int value = 0; value < int(std::size(rows)); ++value) {
        // value is captured by copy in each lambda, so the outdoor row always stores 0 and the
        // indoor row always stores 1.
        connect(rows[value], &MouseEventView::clicked, this, [this, value] {
            Settings::instance()->setConnectPlace(value);
            emit titleLeftClicked();
        });
    }
}

ConnectionSettingConnectPlaceView::~ConnectionSettingConnectPlaceView()
{
    delete ui;
}

void ConnectionSettingConnectPlaceView::updateSelection()
{
    QList<QWidget *> icons{ui->widget_conn_spot_odu_icon};
    // With the option off, the indoor row, its separator and its icon are hidden, and the icon
    // list has one entry, so a stored 1 marks nothing.
    if (PacketCheck::isConnectPlaceOptionEnabled()) {
        icons << ui->widget_conn_spot_idu_icon;
    } else {
        ui->widget_conn_spot_idu->hide();
        ui->line->hide();
        ui->widget_conn_spot_idu_icon->hide();
    }
    for (QWidget *icon : icons)
        icon->hide();
    const int value = Settings::instance()->connectPlace();
    // A negative or too large value leaves every icon hidden.
    if (value >= 0 && value < icons.size())
        icons.at(value)->show();
}

void ConnectionSettingConnectPlaceView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingConnectPlaceView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

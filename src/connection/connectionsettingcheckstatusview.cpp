/*
 * Status page shown after a successful protocol check. The constructor takes the link type and the
 * port or WiFi network name from Settings. It picks the lamp image from the online flag. It wires
 * the two title buttons, and the debug row only in development mode. Painting goes through the
 * wizard pages' shared helpers.
 */
#include "connection/connectionsettingcheckstatusview.h"

#include "connection/wizardpagepainting.h"
#include "link/controller.h"
#include "model/settings.h"
#include "protocol/packetcheck.h"
#include "ui_view_connection_checkstatus.h"

namespace {
// %1 takes the lamp image's file name. The image is centred and not repeated.
const char kLampStyle[] = "background-image: url(\":/resource/image/data/%1\"); background-position: center center; "
                          "background-repeat: no-repeat;";
}

ConnectionSettingCheckStatusView::ConnectionSettingCheckStatusView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_checkstatus)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingCheckStatusView::titleLeftClicked);
    connect(ui->titleRightButton, &QPushButton::clicked, this, &ConnectionSettingCheckStatusView::titleRightClicked);

    Settings *settings = Settings::instance();
    // Types 1 and 2 show the stored port name, and 3 shows the SSID from the link controller. Any
    // other type leaves the form's own texts.
    switch (settings->communicationIODeviceType()) {
    case 1:
        ui->label->setText(tr("Serial Port"));
        ui->label_2->setText(settings->communicationComport());
        break;
    case 2:
        ui->label->setText(tr("Bluetooth"));
        ui->label_2->setText(settings->communicationComport());
        break;
    case 3:
        ui->label->setText(tr("WiFi Socket"));
        ui->label_2->setText(Trivak::device::Controller::instance()->currentWiFiSsid());
        break;
    default:
        break;
    }

    // Green lamp when the link is online, red otherwise.
    const QString lamp =
        settings->communicationOnline() ? QStringLiteral("icon_led_g.png") : QStringLiteral("icon_led_r.png");
    ui->widget_5->setStyleSheet(QString::fromLatin1(kLampStyle).arg(lamp));

    // Outside development mode label_3 is hidden and the debug row's click is never connected, so
    // tapping it does nothing.
    if (PacketCheck::isDevelopmentMode()) {
        connect(ui->widget_comm_status_debug_menu, &MouseEventView::clicked, this,
                &ConnectionSettingCheckStatusView::showDebuggingView);
    } else {
        ui->label_3->hide();
    }
}

ConnectionSettingCheckStatusView::~ConnectionSettingCheckStatusView()
{
    delete ui;
}

void ConnectionSettingCheckStatusView::paintEvent(QPaintEvent *)
{
    // Background drawing is handed to the shared wizard-page helper.
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingCheckStatusView::initPainter(QPainter *painter) const
{
    // The base set-up runs first, so the helper's antialiasing settings are not overwritten.
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

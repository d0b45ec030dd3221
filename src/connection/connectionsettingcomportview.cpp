/*
 * Builds the serial-link settings page and keeps its labels in step with the shared Settings
 * object. The constructor connects the title buttons and the port, baud-rate and connection-place
 * rows to this page's signals, which the owner turns into page changes. It fills each label once
 * and then follows the matching Settings change signal, so edits made on sub-pages show up here.
 * On construction the baud rate is reloaded from the stored connection profile. A connection-place
 * change can clear a rate that place cannot use, which the DIP-switch row then shows as "None".
 */
#include "connection/connectionsettingcomportview.h"

#include "connection/wizardpagepainting.h"
#include "link/iodevicemanager.h"
#include "model/settings.h"
#include "model/settingskeys.h"
#include "ui_view_connection_comport.h"

#include <QSettings>

ConnectionSettingComPortView::ConnectionSettingComPortView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_comport)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingComPortView::titleLeftClicked);
    connect(ui->titleRightButton, &QPushButton::clicked, this, &ConnectionSettingComPortView::titleRightClicked);

    Settings *settings = Settings::instance();
    // Shows the current port now; the connection keeps the label in step when the port list page
    // picks another port.
    ui->label_7->setText(settings->communicationComport());
    connect(settings, &Settings::communicationComportChanged, ui->label_7, &QLabel::setText);
    connect(ui->widget_2, &MouseEventView::clicked, this, &ConnectionSettingComPortView::onPortRowClicked);

    // The label text is passed through tr() as a key, so without a loaded translation the label
    // shows the key itself.
    ui->label_dipswitch_info->setText(tr("dipswitch_info"));

    connect(ui->widget_3, &MouseEventView::clicked, this, &ConnectionSettingComPortView::showBaudRateView);
    connect(ui->widget_conn_place, &MouseEventView::clicked, this, &ConnectionSettingComPortView::showConnectPlaceView);

    // Each entry starts from the rate of the last confirmed profile, not from one chosen and abandoned here.
    namespace store = settings::store;
    // The profile is the QSettings store named by the organization and the connection group from
    // settingskeys.
    QSettings profile(QLatin1String(store::Organization), QLatin1String(store::group::Connection));
    bool ok = false;
    // Both a missing key and a stored value that is not a number end at 9600: a stored "abc" makes
    // toInt fail, so ok stays false and the if below replaces the result.
    int rate = profile.value(QLatin1String(store::key::DipSwitch), 9600).toInt(&ok);
    if (!ok)
        rate = 9600;
    // The labels are filled by direct calls below because the change connections are only made
    // after this write.
    settings->setCommunicationBaudRate(rate);

    updateDipSwitchText();
    connect(settings, &Settings::communicationBaudRateChanged, this,
            &ConnectionSettingComPortView::updateDipSwitchText);
    // Besides showing the place name, this may clear a rate the place cannot use and refreshes the
    // DIP-switch text.
    updateConnectPlace();
    connect(settings, &Settings::connectPlaceChanged, this, &ConnectionSettingComPortView::updateConnectPlace);
}

ConnectionSettingComPortView::~ConnectionSettingComPortView()
{
    delete ui;
}

// Only connectPlace 1 counts as indoor; any other value takes the outdoor text. For example, 9600
// at place 1 gives "6 ON + ALL OFF" and at place 0 "ALL OFF". A rate not listed, such as 4800,
// gives "Not defined", and -1 gives "None".
QString ConnectionSettingComPortView::dipSwitchText(int baudRate, int connectPlace)
{
    const bool indoor = connectPlace == 1;
    switch (baudRate) {
    case -1:
        return QStringLiteral("None");
    case 1200:
        return QStringLiteral("3 and 6 ON + ALL OFF");
    case 2400:
        return QStringLiteral("4 ON + ALL OFF");
    case 9600:
        return indoor ? QStringLiteral("6 ON + ALL OFF") : QStringLiteral("ALL OFF");
    case 19200:
        return indoor ? QStringLiteral("Not supported") : QStringLiteral("Modbus");
    default:
        return QStringLiteral("Not defined");
    }
}

void ConnectionSettingComPortView::updateDipSwitchText()
{
    const Settings *settings = Settings::instance();
    ui->label_4->setText(dipSwitchText(settings->communicationBaudRate(), settings->connectPlace()));
}

void ConnectionSettingComPortView::updateConnectPlace()
{
    Settings *settings = Settings::instance();
    const int place = settings->connectPlace();
    // QStringList::value returns an empty string for an index outside the list, so an unknown
    // place leaves the label blank.
    ui->label_conn_place_value->setText(settings->connectPlaceNames().value(place));

    // The module at an outdoor unit cannot run at 1200, at an indoor unit not at 2400.
    const int rate = settings->communicationBaudRate();
    if ((place == 0 && rate == 1200) || (place == 1 && rate == 2400))
        settings->setCommunicationBaudRate(-1);
    // This runs even when no rate was cleared, because the place alone changes the text for 9600
    // and 19200.
    updateDipSwitchText();
}

void ConnectionSettingComPortView::onPortRowClicked()
{
    // With no ports reported, the list page is not opened and label_6 stays hidden until a later
    // click finds ports.
    if (IODeviceManager::instance()->portNameList().isEmpty()) {
        ui->label_6->hide();
        return;
    }
    ui->label_6->show();
    emit showComPortListView();
}

void ConnectionSettingComPortView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingComPortView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

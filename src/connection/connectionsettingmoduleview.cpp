/*
 * Shows the first wizard page, which offers the link kinds IODeviceManager reports. All rows,
 * separators and marks start hidden. Each reported kind shows its row, shows its separator when it
 * is not first, and stores its number in Settings on a click. The Settings change handler moves
 * the mark and sets the manager's device type, so the manager follows the kind Settings holds.
 * Construction keeps the stored kind if it is reported and otherwise stores the first reported
 * one.
 */
#include "connection/connectionsettingmoduleview.h"

#include "connection/wizardpagepainting.h"
#include "link/iodevicemanager.h"
#include "model/settings.h"
#include "protocol/packetcheck.h"
#include "ui_view_connection_module.h"

#include <QKeyEvent>

ConnectionSettingModuleView::ConnectionSettingModuleView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_module)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingModuleView::titleLeftClicked);
    connect(ui->titleRightButton, &QPushButton::clicked, this, &ConnectionSettingModuleView::titleRightClicked);

    Settings *settings = Settings::instance();
    const QList<int> kinds = IODeviceManager::instance()->ioDeviceTypeList();

    const QList<QWidget *> hidden = {ui->widget_unknown_module,
                                     ui->widget_serial_port,
                                     ui->widget_bluetooth,
                                     ui->widget_wifi_socket,
                                     ui->line,
                                     ui->line_2,
                                     ui->line_3,
                                     ui->label,
                                     ui->label_4,
                                     ui->label_6,
                                     ui->label_8};
    for (QWidget *w : hidden)
        w->hide();

    // The kind numbers passed in (0 to 3) are the indexes of the marks in updateSelection.
    auto offer = [this, settings](MouseEventView *row, QFrame *separator, int position, int kind) {
        row->show();
        if (separator && position > 0)
            separator->show();
        connect(row, &MouseEventView::clicked, this,
                [settings, kind] { settings->setCommunicationIODeviceType(kind); });
    };
    for (int i = 0; i < kinds.size(); ++i) {
        switch (kinds.at(i)) {
        case IODeviceManager::UNKNOWN_IO_DEVICE:
            offer(ui->widget_unknown_module, nullptr, i, 0);
            break;
        case IODeviceManager::SERIAL_PORT_IO_DEVICE:
            offer(ui->widget_serial_port, ui->line, i, 1);
            break;
        case IODeviceManager::BT_SERIAL_PORT_IO_DEVICE:
            // With the option off, the Bluetooth row stays hidden, but the kind is still in kinds,
            // so a stored 2 is kept at construction.
            if (PacketCheck::isModuleOptionEnabled())
                offer(ui->widget_bluetooth, ui->line_2, i, 2);
            break;
        case IODeviceManager::WIFI_SOCKET_IO_DEVICE:
            offer(ui->widget_wifi_socket, ui->line_3, i, 3);
            break;
        default:
            break;
        }
    }

    // The handler is connected before the stored kind is checked, so a change signal from the
    // write below reaches it.
    connect(settings, &Settings::communicationIODeviceTypeChanged, this, [this](int kind) {
        updateSelection();
        IODeviceManager::instance()->setIoDeviceType(IODeviceManager::IODeviceType(kind));
    });

    if (kinds.contains(settings->communicationIODeviceType()))
        updateSelection();
    else
        settings->setCommunicationIODeviceType(kinds.isEmpty() ? 1 : kinds.first());
}

ConnectionSettingModuleView::~ConnectionSettingModuleView()
{
    delete ui;
}

void ConnectionSettingModuleView::updateSelection()
{
    QLabel *const marks[] = {ui->label, ui->label_4, ui->label_6, ui->label_8};
    for (QLabel *mark : marks)
        mark->hide();
    const int kind = Settings::instance()->communicationIODeviceType();
    // A kind outside 0 to 3 shows no mark.
    if (kind >= 0 && kind < 4)
        marks[kind]->show();
}

void ConnectionSettingModuleView::keyPressEvent(QKeyEvent *event)
{
    // Keys on the first page must not reach the wizard window (Escape would close it).
    event->accept();
}

void ConnectionSettingModuleView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingModuleView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

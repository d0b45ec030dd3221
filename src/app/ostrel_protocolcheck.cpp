// The main widget's side of the protocol check: opens the link at the stored rate or at the rates of the
// automatic search, follows the auto-detecting parser's verdicts and answers the connection wizard.

#include "app/ostrel.h"

#include <QDebug>
#include <QTimer>

#include "connection/connectionsettingscene.h"
#include "link/iodevicemanager.h"

void Ostrel::onCheckedProtocol()
{
    qDebug() << "onCheckedProtocol";
    if (!protocol_parser_)
        onInitProtocolParser(0);
    if (!protocol_parser_)
        return;

    protocol_checked_ = false;
    check_running_ = true;
    ++check_generation_;
    if (check_timer_->isActive())
        check_timer_->stop();
    check_timer_->start();
    protocol_parser_->resetBaudRateSearch();

    Settings *settings = Settings::instance();
    switch (settings->communicationIODeviceType()) {
    case IODeviceManager::SERIAL_PORT_IO_DEVICE: {
        qDebug() << "Enter SERIAL_PORT_IO_DEVICE";
        qDebug() << "Port:" << settings->communicationComport();
        // The search's first rate is used up even when a fixed rate is stored.
        const int searchRate = protocol_parser_->nextSerialAutoBaudRate();
        const int stored = settings->communicationBaudRate();
        const int rate = stored != -1 ? stored : searchRate;
        qDebug() << "[CheckBaudRate1] usingBaudrate: " << rate;
        qDebug() << "Open SERIAL_PORT_IO_DEVICE";
        io_device_manager_->setIoDeviceType(IODeviceManager::SERIAL_PORT_IO_DEVICE);
        openSerialForCheck(rate, "[OpenSerialport1] baud_rate: ");
        qDebug() << QStringLiteral("br: %1, port: %2").arg(rate).arg(settings->communicationComport());
        break;
    }
    case IODeviceManager::WIFI_SOCKET_IO_DEVICE: {
        qDebug() << "Enter WIFI_SOCKET_IO_DEVICE";
        // The adapter always starts from the search; a stored DIP-switch rate is a serial setting.
        const int rate = protocol_parser_->nextWiFiAutoBaudRate();
        qDebug() << "[CheckBaudRate1] autoSearchBaudrate: " << rate;
        io_device_manager_->setIoDeviceType(IODeviceManager::WIFI_SOCKET_IO_DEVICE);
        // The speed command travels over the adapter's socket, so the link is opened first.
        io_device_manager_->openWiFi();
        io_device_manager_->setBaudRate(rate);
        break;
    }
    default:
        // No link to open; the time-out answers the wizard.
        qDebug() << "Enter UNKNOWN";
        break;
    }
}

void Ostrel::openSerialForCheck(int baudRate, const char *label)
{
    const QString port = Settings::instance()->communicationComport();
    const int index = io_device_manager_->portNameList().indexOf(port);
    io_device_manager_->setBaudRate(baudRate);
    qDebug() << label << baudRate << " / port: " << port;
    io_device_manager_->openSerialport(index);
}

void Ostrel::onParsingError(AbstractProtocolParser::ParsingError error)
{
    AbstractProtocolParser *parser = qobject_cast<AbstractProtocolParser *>(sender());
    handleParsingError(parser ? parser : protocol_parser_.data(), int(error), check_generation_);
}

void Ostrel::handleParsingError(AbstractProtocolParser *parser, int error, quint64 checkGeneration)
{
    // Only the auto-detecting parser's verdicts on the running check count.
    if (!parser || parser->protocolType() != 0)
        return;
    if (error < AbstractProtocolParser::E_NO_ERROR || error > AbstractProtocolParser::E_CONNECT_ERROR)
        return;
    if (!check_running_ || checkGeneration != check_generation_) {
        qDebug() << "parsing result outside a protocol check ignored:" << error;
        return;
    }

    if (error == AbstractProtocolParser::E_BUFFER_OVERFLOW_ERROR) {
        qDebug() << "BUFFER_OVERFLOW_ERROR";
        return;
    }

    Settings *settings = Settings::instance();
    if (error == AbstractProtocolParser::E_NO_ERROR) {
        qDebug() << "NO_ERROR";
        if (protocol_checked_)
            return;
        qDebug() << "PROTOCOL_TYPE_DEFAULT : CHECK OK!";
        protocol_checked_ = true;
        settings->setCommunicationOnline(true);
        finishProtocolCheck(CheckFound);
        return;
    }

    qDebug() << parser->parsingErrorString();
    switch (settings->communicationIODeviceType()) {
    case IODeviceManager::SERIAL_PORT_IO_DEVICE: {
        const int searchRate = parser->nextSerialAutoBaudRate();
        const int stored = settings->communicationBaudRate();
        const int rate = stored != -1 ? stored : searchRate;
        qDebug() << "[CheckBaudRate2] usingBaudrate: " << rate;
        if (stored == -1 && rate != -1) {
            openSerialForCheck(rate, "[OpenSerialport2] baud_rate: ");
            check_timer_->start();
        } else {
            finishProtocolCheck(CheckNotFound);
        }
        break;
    }
    case IODeviceManager::WIFI_SOCKET_IO_DEVICE: {
        const int rate = parser->nextWiFiAutoBaudRate();
        qDebug() << "[CheckBaudRate2] autoSearchBaudrate: " << rate;
        if (rate == -1) {
            finishProtocolCheck(CheckNotFound);
        } else {
            // The parser hands a given-up rate back with the link closed; the adapter needs it open to
            // take the next speed command.
            io_device_manager_->openWiFi();
            io_device_manager_->setBaudRate(rate);
            check_timer_->start();
        }
        break;
    }
    default:
        qDebug() << "BT_SERIAL_PORT_IO_DEVICE|DEFAULT";
        finishProtocolCheck(CheckNotFound);
        break;
    }
}

void Ostrel::onCheckTimeout()
{
    qDebug() << "Checked Timeout";
    if (!check_running_)
        return;
    finishProtocolCheck(CheckTimeout);
}

void Ostrel::finishProtocolCheck(int result)
{
    // The check is over before the wizard hears of it: its answer may open a modal box, and neither the
    // timer nor a late verdict may report a second result behind that box.
    check_timer_->stop();
    check_running_ = false;
    ++check_generation_;
    emit protocolCheckFinished(result);
    if (connection_scene_)
        connection_scene_->onCheckedProtocolComplete(result);
}

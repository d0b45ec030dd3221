// System-configuration exchange: requests out as configuration packets, answers checked against the
// pending request of the configuration store.
#include "protocol/abstractprotocolparser.h"

#include "model/settings.h"
#include "protocol/configentryheader.h"
#include "protocol/configpacketbuilder.h"
#include "protocol/configpacketvalidator.h"
#include "sysconfig/configrequest.h"
#include "sysconfig/systemconfigdbhelper.h"

#include <QDebug>

#include <memory>
#include <vector>

void AbstractProtocolParser::sendConfigPacket(const ConfigRequest &request)
{
    // The request type is switched to 15 before the packet is built and sent.
    Settings::instance()->setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE(15));

    // A value of 0 needs no value bytes, one up to 255 a single byte, anything larger two.
    std::vector<std::unique_ptr<ConfigEntryHeader>> owned;
    ConfigPacketBuilder builder(request.entryOption, request.unitNumber, request.msgType, request.groupIndex);
    for (auto it = request.values.cbegin(); it != request.values.cend(); ++it) {
        const int value = it.value();
        // Worked values: 0 gives code 0, 255 gives 2, 256 gives 3. A negative value also gives 2,
        // because it is not above 0xFF.
        const int sizeCode = value == 0 ? 0 : (value <= 0xFF ? 2 : 3);
        owned.push_back(std::make_unique<ConfigEntryHeader>(it.key(), sizeCode, value));
        builder.addEntry(owned.back().get());
    }
    const QByteArray packet = builder.build();
    // An empty build result means nothing is emitted.
    if (packet.isEmpty()) {
        qWarning() << "configuration request does not fit a packet; not sent";
        return;
    }
    emit txData(packet);
}

void AbstractProtocolParser::parsingConfigPacket(const QByteArray &frame)
{
    ConfigPacketValidator answer;
    answer.setPacket(frame);
    if (!answer.getIsAnalysing()) {
        // Counts consecutive unreadable answers; any readable one resets the count to 0.
        ++mConfigErrorCount;
        qDebug() << "ConfigPacket::Error0 /getIsAnalysing = " << false;
        return;
    }
    mConfigErrorCount = 0;

    if (answer.getTlvCount() <= 0) {
        qDebug() << "ConfigPacket::Error1 /getTlvCount = " << answer.getTlvCount();
        return;
    }

    SystemConfigDbHelper *store = SystemConfigDbHelper::instance();
    const int msgType = store->getRequestMsgType();
    // Only answers to request types 220 and 221 are accepted.
    if (msgType != 220 && msgType != 221) {
        qDebug() << "ConfigPacket::Error2 /getRequestMsgType = " << msgType;
        return;
    }
    if (store->getRequestEntryOption() != answer.getEntryNumber()) {
        qDebug() << "ConfigPacket::Error3 /getRequestEntryOption = " << store->getRequestEntryOption()
                 << " /getEntryNumber = " << answer.getEntryNumber();
        return;
    }
    const QList<int> devices = store->getRequestDeviceList();
    // The answer must come from the first device still pending in the store.
    if (devices.isEmpty() || devices.first() != answer.getUnitIndex()) {
        qDebug() << "ConfigPacket::Error4 /getRequestDeviceList = " << devices.size()
                 << " /getRequestDeviceValue = " << store->getRequestDeviceValue(0);
        return;
    }

    const int answerGroup = answer.getGroupIndex();
    qDebug() << "[GroupIdx] req: " << store->getRequestGroupIndex() << " /res: " << answerGroup;
    qDebug().noquote() << QString::fromLatin1(frame.toHex(' ')) << "group" << store->getRequestGroupIndex();
    // Group 0 is the last answer for this unit.
    if (answerGroup == 0) {
        store->removeFirstRequestDevice();
        store->setRequestGroupIndex(0);
    }
    // The stored group advances only by one. With 2 stored, an answer of 3 sets 3, while 5 leaves
    // it at 2. After group 0 resets it, 0 + 1 never equals 0.
    if (store->getRequestGroupIndex() + 1 == answerGroup) {
        store->setRequestGroupIndex(answerGroup);
        qDebug() << "[GroupIdx] set: " << answerGroup;
    }

    int result = -1;
    // The result codes are 1 when devices remain, 2 when all are done without failures, and 3 when
    // done with failed items. If updateData fails, nothing is emitted and -1 is only logged.
    if (store->updateData(answer)) {
        if (!store->getRequestDeviceList().isEmpty())
            result = 1;
        else
            result = store->getFailedItemList().isEmpty() ? 2 : 3;
        emit parsingConfigDataComplete(result);
    }
    qDebug() << "[Parser] msgType: " << msgType << " / resultType: " << result
             << " / mRequestList: " << store->getRequestDeviceList();
}

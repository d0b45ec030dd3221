/*
 * Qt Test cases for the config protocol: how ConfigEntryHeader encodes and parses one entry, how
 * ConfigPacketBuilder frames a request, and which frames ConfigPacketValidator accepts. The
 * helpers bytes and configPacket build frames by hand, with the CRC written high byte first. The
 * round-trip case ties the three together: it builds a request, validates it, then re-parses each
 * entry at the offsets the validator lists. Other cases test the limits: a one-byte length field
 * capped at 255, frames of at most 2048 bytes, and an entry walk that stops before the CRC.
 */
#include "fixtures/testenv.h"
#include "protocol/configentryheader.h"
#include "protocol/configpacketbuilder.h"
#include "protocol/configpacketvalidator.h"
#include "protocol/packetcheck.h"

#include <memory>
#include <vector>

namespace {

// Each int keeps only its low eight bits through the char cast, so test vectors can be written as
// plain numbers.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// 0x02, N, unit kind, unit + 100, message type, group, entries, CRC-16/XMODEM high byte first.
QByteArray configPacket(const QByteArray &entries, int entryNum = 150, int unitByte = 100, int group = 0)
{
    // The length byte counts the whole frame: six header bytes, the entries and the two CRC bytes.
    // Two entry bytes therefore give a length of 10.
    QByteArray packet = bytes({0x02, 6 + entries.size() + 2, entryNum, unitByte, 220, group}) + entries;
    // Two zero bytes hold the CRC slot until the checksum is known; the two lines after the
    // calculation overwrite them, high byte first.
    packet.append(2, char(0));
    const int crc = PacketCheck::calcCrc16(packet, 0);
    packet[packet.size() - 2] = char(crc >> 8);
    packet[packet.size() - 1] = char(crc & 0xFF);
    return packet;
}

} // namespace

class TestConfigPacket : public QObject
{
    Q_OBJECT

private slots:
    void buildReadRequest()
    {
        // With no entries the request is only header and CRC, eight bytes. The values 150, 100 and
        // 220 appear as 0x96, 0x64 and 0xDC, and the length byte is 0x08.
        ConfigPacketBuilder builder(150, 100, 220, 0);
        QCOMPARE(builder.build(), bytes({0x02, 0x08, 0x96, 0x64, 0xDC, 0x00, 0x7F, 0x8A}));
    }

    void entryWireForm_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("sizeCode");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("wire");
        // Rows pair an entry with its expected bytes. Size code 2 gives one value byte and one
        // more byte (30 becomes 0x1E, 0x00). Size 0 gives only the two header bytes. Size 3 gives
        // two value bytes high first (0x12, 0x34) and then a trailing byte.
        QTest::newRow("size 2") << 5 << 2 << 30 << bytes({0x01, 0x60, 0x1E, 0x00});
        QTest::newRow("size 0") << 5 << 0 << 30 << bytes({0x01, 0x40});
        QTest::newRow("size 3") << 0x3FF << 3 << 0x1234 << bytes({0xFF, 0xF0, 0x12, 0x34, 0x00});
        // Size codes 1 and 4 and a negative id all encode to an empty array, never to partial
        // bytes.
        QTest::newRow("size 1 is never sent") << 5 << 1 << 30 << QByteArray();
        QTest::newRow("size 4") << 5 << 4 << 30 << QByteArray();
        QTest::newRow("negative id") << -1 << 2 << 30 << QByteArray();
    }

    void entryWireForm()
    {
        QFETCH(int, id);
        QFETCH(int, sizeCode);
        QFETCH(int, value);
        QTEST(ConfigEntryHeader(id, sizeCode, value).toByteArray(), "wire");
    }

    void parseEntry_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("sizeCode");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bit0");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("bit3");
        QTest::addColumn<int>("signedFlag");
        QTest::addColumn<int>("bit5");
        // The expected columns put the option byte 0x05 at bit0 1 with result 2. In a size-0 entry
        // the same bits sit in the second byte's low nibble, so 0x43 gives bit0 1 and result 1.
        // The byte 0x38 sets bit3, the signed flag and bit5.
        QTest::newRow("range exceeded") << bytes({0x01, 0x60, 0x1E, 0x05}) << 5 << 2 << 30 << 1 << 2 << 0 << 0 << 0;
        QTest::newRow("option bits in the nibble") << bytes({0x01, 0x43}) << 5 << 0 << 0 << 1 << 1 << 0 << 0 << 0;
        QTest::newRow("two-byte signed value")
            << bytes({0xFF, 0xF0, 0xFF, 0xF6, 0x38}) << 0x3FF << 3 << 0xFFF6 << 0 << 0 << 1 << 1 << 1;
        // A size-1 entry still parses (value 0, option byte 0x09), even though the builder refuses
        // to send one.
        QTest::newRow("option byte only") << bytes({0x00, 0x50, 0x09}) << 1 << 1 << 0 << 1 << 0 << 1 << 0 << 0;
    }

    void parseEntry()
    {
        QFETCH(QByteArray, wire);
        ConfigEntryHeader entry;
        QVERIFY(entry.parse(wire));
        QTEST(entry.tlvType(), "id");
        QTEST(entry.sizeCode(), "sizeCode");
        QTEST(entry.value(), "value");
        QTEST(int(entry.optionBit0()), "bit0");
        QTEST(entry.resultCode(), "result");
        QTEST(int(entry.optionBit3()), "bit3");
        QTEST(int(entry.signedFlag()), "signedFlag");
        QTEST(int(entry.optionBit5()), "bit5");
        // A cut entry is refused, never read past its end.
        QVERIFY(!entry.parse(wire.left(wire.size() - 1)));
    }

    void sizeCodeZeroKeepsSignAndBit5()
    {
        ConfigEntryHeader entry;
        // The first parse sets the signed flag and bit5 through option byte 0x30. Parsing a size-0
        // entry into the same object then resets the value to 0 but leaves both flags at 1.
        QVERIFY(entry.parse(bytes({0x00, 0x70, 0x00, 0x01, 0x30})));
        QVERIFY(entry.parse(bytes({0x01, 0x40})));
        QCOMPARE(int(entry.signedFlag()), 1);
        QCOMPARE(int(entry.optionBit5()), 1);
        QCOMPARE(entry.value(), 0);
    }

    void buildAndValidateRoundTrip()
    {
        // The entries take 2, 4 and 5 bytes, 11 in all; adding the 8 frame bytes gives the 19
        // checked below.
        ConfigEntryHeader a(5, 0, 0), b(6, 2, 200), c(7, 3, 1000);
        ConfigPacketBuilder builder(151, 103, 221, 4, {&a, &b, &c});
        const QByteArray packet = builder.build();
        QCOMPARE(packet.size(), 19);
        QCOMPARE(quint8(packet.at(1)), quint8(19));
        QVERIFY(PacketCheck::checkCrc16(packet));

        ConfigPacketValidator validator;
        validator.setPacket(packet);
        QVERIFY(validator.getIsAnalysing());
        QCOMPARE(validator.getEntryNumber(), 151);
        // Unit byte 103 reads back as unit index 3, and 101 reads back as 1 in
        // validatorAcceptsUpTo2048Bytes.
        QCOMPARE(validator.getUnitIndex(), 3);
        QCOMPARE(validator.getGroupIndex(), 4);
        QCOMPARE(validator.getMsgType(), 221);
        // Offsets start after the six header bytes: 6, then 6+2=8, then 8+4=12.
        QCOMPARE(validator.getTlvPositionList(), (QList<int>{6, 8, 12}));
        const QList<ConfigEntryHeader *> sent{&a, &b, &c};
        for (int i = 0; i < 3; ++i) {
            ConfigEntryHeader entry;
            // Re-parsing the validator's stored packet at each listed offset must give back the id
            // and value that were sent.
            QVERIFY(entry.parse(validator.getPacket(), validator.getTlvPositionList().at(i)));
            QCOMPARE(entry.tlvType(), sent.at(i)->tlvType());
            QCOMPARE(entry.value(), sent.at(i)->value());
        }
    }

    // A request is sent whole or not at all: no entry silently left out, no wrapped length.
    void buildRefuses()
    {
        ConfigEntryHeader good(5, 2, 1), sizeOne(5, 1, 1), noId(-1, 2, 1);
        // Each list mixes a valid entry with one the builder cannot send; the whole build then
        // comes back empty.
        QVERIFY(ConfigPacketBuilder(150, 100, 221, 0, {&good, &sizeOne}).build().isEmpty());
        QVERIFY(ConfigPacketBuilder(150, 100, 221, 0, {&good, &noId}).build().isEmpty());
        QVERIFY(ConfigPacketBuilder(150, 100, 221, 0, {&good, nullptr}).build().isEmpty());

        // 8 bytes of frame plus 247 bytes of entries fill the length byte.
        std::vector<std::unique_ptr<ConfigEntryHeader>> owned;
        ConfigPacketBuilder builder(150, 100, 221, 0);
        // 49 five-byte entries make 245 bytes and one two-byte entry brings this to 247. With the
        // 8 frame bytes the total is exactly 255.
        for (int i = 0; i < 49; ++i) {
            owned.push_back(std::make_unique<ConfigEntryHeader>(i, 3, 0x0102)); // 5 bytes
            builder.addEntry(owned.back().get());
        }
        owned.push_back(std::make_unique<ConfigEntryHeader>(60, 0, 0)); // 2 bytes
        builder.addEntry(owned.back().get());
        const QByteArray full = builder.build();
        QCOMPARE(full.size(), 255);
        QCOMPARE(quint8(full.at(1)), quint8(255));
        // One more two-byte entry would make 257, which a one-byte length cannot hold, so build
        // returns empty instead of a wrapped length.
        owned.push_back(std::make_unique<ConfigEntryHeader>(61, 0, 0));
        builder.addEntry(owned.back().get());
        QVERIFY(builder.build().isEmpty());
    }

    void validatorRejects_data()
    {
        QTest::addColumn<QByteArray>("frame");
        const QByteArray good = configPacket(bytes({0x01, 0x40}));
        // The good frame is 10 bytes; padding it to 2049 goes one past the 2048 that
        // validatorAcceptsUpTo2048Bytes accepts.
        QTest::newRow("2049 bytes") << good + QByteArray(2049 - good.size(), char(0));
        QByteArray kind = good;
        // Byte 2 is the entry-number byte; 150 to 152 are accepted elsewhere in these tests and
        // 153 is refused here.
        kind[2] = char(153);
        QTest::newRow("unit kind 153") << kind;
        QByteArray longer = good;
        // The length byte claims 11 bytes for a 10-byte frame.
        longer[1] = char(good.size() + 1);
        QTest::newRow("length past the frame") << longer;
        QTest::newRow("7 bytes") << good.left(7);
        QByteArray start = good;
        start[0] = 0x03;
        QTest::newRow("not 0x02") << start;
    }

    void validatorRejects()
    {
        QFETCH(QByteArray, frame);
        ConfigPacketValidator validator;
        // A good frame is accepted first, so the case shows that a rejected frame clears the
        // accepted state, not just that the validator starts out false.
        validator.setPacket(configPacket(bytes({0x01, 0x40})));
        QVERIFY(validator.getIsAnalysing());
        validator.setPacket(frame);
        QVERIFY(!validator.getIsAnalysing());
    }

    void validatorAcceptsUpTo2048Bytes()
    {
        const QByteArray good = configPacket(bytes({0x01, 0x40}), 152, 101, 7);
        ConfigPacketValidator validator;
        // The zero padding after the 10-byte frame makes no entries, because the walk is bounded
        // by the length byte.
        validator.setPacket(good + QByteArray(2048 - good.size(), char(0)));
        QVERIFY(validator.getIsAnalysing());
        QCOMPARE(validator.getUnitIndex(), 1);
        QCOMPARE(validator.getGroupIndex(), 7);
        // Bytes after the announced length are not entries.
        QCOMPARE(validator.getTlvCount(), 1);
    }

    // Entries end where the CRC starts: one that would reach into it is not listed.
    void entryWalkStopsAtTheCrc_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("no entries") << QByteArray() << QList<int>{};
        QTest::newRow("one byte, no room for an entry") << bytes({0x01}) << QList<int>{};
        // The second header, 01 60, has size code 2 and needs four bytes, but only three remain
        // before the CRC; only offset 6 is listed.
        QTest::newRow("last entry cut") << bytes({0x01, 0x40, 0x01, 0x60, 0x1E}) << QList<int>{6};
        QTest::newRow("entries fill it") << bytes({0x01, 0x40, 0x01, 0x60, 0x1E, 0x00}) << QList<int>{6, 8};
    }

    void entryWalkStopsAtTheCrc()
    {
        QFETCH(QByteArray, entries);
        ConfigPacketValidator validator;
        validator.setPacket(configPacket(entries));
        QVERIFY(validator.getIsAnalysing());
        QTEST(validator.getTlvPositionList(), "positions");
    }
};

OSTREL_TEST_MAIN(TestConfigPacket)
#include "tst_configpacket.moc"

/*
 * Checks the packet wire format from both ends. AppPacketBuilder turns addresses, an application
 * id, a message type and a list of PacketHeader entries into bytes, and TlvMessagePacket parses
 * such bytes back into positions, fields and CRC results. All builders share one sequence counter,
 * and each successful build moves it on; init() resets it so every test starts from 0. The offsets
 * used below follow from kDest and kSource being 4 bytes each. The application id sits at A = 12,
 * the sequence number at 14 and the data length at 15, and TLV entries start at 16.
 */
#include "fixtures/testenv.h"
#include "protocol/apppacketbuilder.h"
#include "protocol/packetcheck.h"
#include "protocol/packetheader.h"
#include "protocol/tlvmessagepacket.h"

#include <memory>
#include <vector>

namespace {

// Keeps only the low 8 bits of each int, so byte tables can be written as plain hex literals such
// as 0xFF.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Both addresses are 4 bytes long, which fixes every offset the tests derive from A = 4 + 4 + 4.
const QByteArray kDest = bytes({0x44, 0x55, 0x00, 0x00});
const QByteArray kSource = bytes({0x44, 0x55, 0x80, 0xFF});

// Rewrites the data CRC after a test has changed a packet on purpose.
void resealDataCrc(QByteArray &packet)
{
    // The CRC goes into the last two bytes, high byte first. Without this, a deliberately damaged
    // packet would be rejected for its data CRC instead of for the damage under test.
    const int crc = PacketCheck::calcCrc16(packet, 0);
    packet[packet.size() - 2] = char(crc >> 8);
    packet[packet.size() - 1] = char(crc & 0xFF);
}

} // namespace

class TestTlvPacket : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so the expected sequence bytes below always start from 0.
    void init() { AppPacketBuilder::resetSequenceNumber(0); }

    void buildKnownPacket()
    {
        AppPacketBuilder builder(kDest, kSource, 2, 17);
        QCOMPARE(builder.build(), bytes({0x56, 0x15, 0x04, 0x44, 0x55, 0x00, 0x00, 0x04, 0x44, 0x55, 0x80,
                                         0xFF, 0x02, 0x11, 0x00, 0x02, 0xB9, 0x79, 0x00, 0xEE, 0xB8}));
        // The sequence number sits at A + 2 = 14 and counts on, modulo 256, over every builder.
        QCOMPARE(int(AppPacketBuilder(kDest, kSource, 5, 1).build().at(14)), 1);
        // Resetting to 255 makes the next build use 255, and the build after it wraps to 0, so the
        // counter holds a single byte.
        AppPacketBuilder::resetSequenceNumber(255);
        QCOMPARE(quint8(builder.build().at(14)), quint8(255));
        QCOMPARE(quint8(builder.build().at(14)), quint8(0));
    }

    // Each row leaves out exactly one required input: an empty address, or -1 for the application
    // id or the message type.
    void buildRefuses_data()
    {
        QTest::addColumn<QByteArray>("dest");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("applicationId");
        QTest::addColumn<int>("messageType");
        QTest::newRow("no destination") << QByteArray() << kSource << 2 << 17;
        QTest::newRow("no source") << kDest << QByteArray() << 2 << 17;
        QTest::newRow("no application id") << kDest << kSource << -1 << 17;
        QTest::newRow("no message type") << kDest << kSource << 2 << -1;
    }

    void buildRefuses()
    {
        QFETCH(QByteArray, dest);
        QFETCH(QByteArray, source);
        QFETCH(int, applicationId);
        QFETCH(int, messageType);
        QVERIFY(AppPacketBuilder(dest, source, applicationId, messageType).build().isEmpty());
        // A default-constructed builder has none of the inputs and is refused as well.
        QVERIFY(AppPacketBuilder().build().isEmpty());
        // A refused build uses up no sequence number.
        QCOMPARE(AppPacketBuilder::nextSequenceNumber(), 0);
    }

    // The length byte counts to 255; one byte more must not come out as a packet with a wrapped
    // length that the plant would cut short.
    void buildRefusesWhatTheLengthByteCannotCount()
    {
        // 8 address bytes, 11 framing bytes, 2 + TLV bytes of data: 234 TLV bytes fill 255.
        std::vector<std::unique_ptr<PacketHeader>> owned;
        QList<PacketHeader *> entries;
        // Size code 2 writes 4 bytes (see headerWireForm) and size code 0 writes 2, which gives 58
        // × 4 + 2 = 234.
        for (int i = 0; i < 58; ++i) { // 58 entries of 4 bytes and one of 2
            // The vector owns the entries and the builder only gets raw pointers, so each
            // PacketHeader must outlive every build() that uses it.
            owned.push_back(std::make_unique<PacketHeader>(i + 1, 2, 0x1234));
            entries.append(owned.back().get());
        }
        owned.push_back(std::make_unique<PacketHeader>(99, 0, 3));
        entries.append(owned.back().get());
        AppPacketBuilder builder(kDest, kSource, 2, 17, entries);
        QCOMPARE(builder.tlvDataLength(), 234);
        const QByteArray full = builder.build();
        QCOMPARE(full.size(), 255);
        // Byte 1 is the length byte, and here it equals the whole size, 255.
        QCOMPARE(quint8(full.at(1)), quint8(255));

        // One more 2-byte entry would make 257 bytes, two more than the length byte can express.
        owned.push_back(std::make_unique<PacketHeader>(100, 0, 1));
        builder.addTlv(owned.back().get());
        // The counter is read before and after the refused build to show that no sequence number
        // is used up.
        const int sequence = AppPacketBuilder::nextSequenceNumber();
        QVERIFY(builder.build().isEmpty());
        QCOMPARE(AppPacketBuilder::nextSequenceNumber(), sequence);
    }

    // An entry that writes no bytes must not be counted in the data length, or the packet's own
    // lengths would disagree with its bytes.
    void entryWithoutBytesLeavesLengthsTrue()
    {
        // Id 0, size code 0 and value 0 write no bytes (see headerWritesNothingOrCutsValue). Only
        // the real entry's 2 bytes reach the packet, giving 21 + 2 bytes and a data length of 2 +
        // 2 = 4.
        PacketHeader empty(0, 0, 0);
        PacketHeader real(119, 0, 1);
        const QByteArray packet = AppPacketBuilder(kDest, kSource, 2, 17, {&empty, &real}).build();
        QCOMPARE(packet.size(), 21 + 2);
        TlvMessagePacket analysed;
        analysed.analyse(packet);
        QVERIFY(analysed.isAppCrcOk());
        QCOMPARE(analysed.getDataLength(), 4);
        QCOMPARE(analysed.getTlvCount(), 1);
    }

    void headerWireForm_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("sizeCode");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("wire");
        // The wire length is 2 bytes plus the size code's count of value bytes, so these rows take
        // 2, 3, 4 and 5 bytes. With size code 0 the value rides in the second byte.
        QTest::newRow("value in the nibble") << 119 << 0 << 1 << bytes({0x1D, 0xC1});
        QTest::newRow("one byte") << 108 << 1 << 0x80 << bytes({0x1B, 0x10, 0x80});
        QTest::newRow("two bytes") << 0x3FF << 2 << 0xBEEF << bytes({0xFF, 0xE0, 0xBE, 0xEF});
        QTest::newRow("three bytes") << 1 << 3 << 0x123456 << bytes({0x00, 0x70, 0x12, 0x34, 0x56});
    }

    void headerWireForm()
    {
        QFETCH(int, id);
        QFETCH(int, sizeCode);
        QFETCH(int, value);
        QFETCH(QByteArray, wire);
        QCOMPARE(PacketHeader(id, sizeCode, value).toByteArray(), wire);
        PacketHeader parsed;
        QVERIFY(parsed.parse(wire));
        QCOMPARE(parsed.id(), id);
        QCOMPARE(parsed.sizeCode(), sizeCode);
        QCOMPARE(parsed.value(), value);
        // A cut entry is refused and leaves the fields alone.
        QVERIFY(!parsed.parse(wire.left(wire.size() - 1)));
        // The value parsed from the full wire form is still there after the cut parse fails.
        QCOMPARE(parsed.value(), value);
    }

    void headerWritesNothingOrCutsValue()
    {
        QVERIFY(PacketHeader(0, 0, 0).toByteArray().isEmpty());
        // Size code 4 is past the three-byte form and, like the all-zero entry, writes nothing.
        QVERIFY(PacketHeader(5, 4, 1).toByteArray().isEmpty());
        // The value is cut to what the size code can carry.
        QCOMPARE(PacketHeader(119, 0, 0x1F).toByteArray(), bytes({0x1D, 0xCF}));
        // 0x180 needs nine bits; size code 1 keeps its low byte 0x80, just as 0x1F above kept only
        // 0xF.
        QCOMPARE(PacketHeader(108, 1, 0x180).toByteArray(), bytes({0x1B, 0x10, 0x80}));
    }

    void analyseThreeEntries()
    {
        // These entries take 2, 3 and 4 bytes, so they start at A+4, A+6 and A+9, and the data
        // length is 2 + 9 = 11.
        PacketHeader a(119, 0, 1), b(108, 1, 0x80), c(300, 2, 0x0102);
        const QByteArray packet = AppPacketBuilder(kDest, kSource, 2, 17, {&a, &b, &c}).build();
        TlvMessagePacket analysed;
        // The two bytes after the packet are left out of getPacket(). analyse() returns 0 here as
        // it does when it finds nothing, so success is read from isFinishAnalysing().
        QCOMPARE(analysed.analyse(packet + bytes({0x56, 0x01})), 0);
        QVERIFY(analysed.isFinishAnalysing());
        QVERIFY(analysed.isDataCrcOk());
        QVERIFY(analysed.isAppCrcOk());
        QCOMPARE(analysed.getPacket(), packet);

        const int A = 4 + kDest.size() + kSource.size();
        QCOMPARE(analysed.getApplicationIDPosition(), A);
        QCOMPARE(analysed.getTlvPositionList(), (QList<int>{A + 4, A + 6, A + 9}));
        QCOMPARE(analysed.getDataLength(), 11);
        QCOMPARE(analysed.getApplicationID(), 2);
        QCOMPARE(analysed.getMessageType(), 17);
        // 0xFF is the last byte of kSource.
        QCOMPARE(analysed.getSourceAddrNum(), 0xFF);
        // The counter was reset by init() and this is the first build.
        QCOMPARE(analysed.getSequenceNumberApp(), 0);
        QCOMPARE(analysed.getLen(), packet.size());

        const QList<PacketHeader *> sent{&a, &b, &c};
        for (int i = 0; i < 3; ++i) {
            PacketHeader entry;
            // Parsing at each reported position proves that the analyser's positions line up with
            // the bytes the builder wrote.
            QVERIFY(entry.parse(analysed.getPacket(), analysed.getTlvPositionList().at(i)));
            QCOMPARE(entry.id(), sent.at(i)->id());
            QCOMPARE(entry.value(), sent.at(i)->value());
        }
    }

    void analyseFindsNothing_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<int>("result");

        // Each row damages one aspect of a copy of this 21-byte packet with no entries.
        const QByteArray good = AppPacketBuilder(kDest, kSource, 2, 17).build();
        QTest::newRow("12 bytes") << good.left(12) << 0;
        // Twenty of 21 bytes, so the length byte promises more than has arrived.
        QTest::newRow("still arriving") << good.left(20) << 0;
        QTest::newRow("not a V") << bytes({0x57}) + good.mid(1) << 0;
        QByteArray lengthOne = good;
        lengthOne[1] = 1;
        // This is the only row that expects -1; every other row expects 0 without a finished
        // analysis.
        QTest::newRow("length byte 1") << lengthOne << -1;
        QByteArray tooShort = good;
        // 12 is below 21, the size of the packet built here with no entries.
        tooShort[1] = 12;
        QTest::newRow("length below the smallest packet") << tooShort << 0;
        QByteArray hugeAddress = good;
        // This row treats byte 2 as the destination length; 200 reaches far past the 21-byte
        // buffer.
        hugeAddress[2] = char(200);
        QTest::newRow("destination past the packet") << hugeAddress << 0;
        QByteArray hugeSource = good;
        // Byte 7 is the source length in this row's reading, and 11 runs past the end.
        hugeSource[7] = char(11);
        QTest::newRow("source past the packet") << hugeSource << 0;
        // Data length 6 claims four TLV bytes that would overlap both CRCs.
        QByteArray longData = good;
        longData[15] = char(6);
        // Resealing keeps the data CRC valid, so only the length is at fault.
        resealDataCrc(longData);
        QTest::newRow("data length past the packet") << longData << 0;
    }

    void analyseFindsNothing()
    {
        QFETCH(QByteArray, buffer);
        TlvMessagePacket analysed;
        // QTEST compares the return value with the row's "result" column.
        QTEST(analysed.analyse(buffer), "result");
        QVERIFY(!analysed.isFinishAnalysing());
        // A failed analysis must leave no partial entry list behind.
        QCOMPARE(analysed.getTlvCount(), 0);
    }

    void badCrcs()
    {
        PacketHeader a(119, 0, 1);
        const QByteArray good = AppPacketBuilder(kDest, kSource, 2, 17, {&a}).build();
        TlvMessagePacket analysed;

        QByteArray badApp = good;
        // The data CRC is resealed afterwards, so only the application CRC disagrees. A packet
        // with a bad application CRC lists no entries.
        badApp[good.size() - 5] = char(badApp.at(good.size() - 5) ^ 0xFF); // application CRC low byte
        resealDataCrc(badApp);
        analysed.analyse(badApp);
        QVERIFY(analysed.isFinishAnalysing());
        QVERIFY(analysed.isDataCrcOk());
        QVERIFY(!analysed.isAppCrcOk());
        QCOMPARE(analysed.getTlvCount(), 0);

        QByteArray badData = good;
        // Flipping the lowest bit of the last byte breaks only the data CRC. The analyser still
        // finishes, but it lists no entries.
        badData[good.size() - 1] = char(badData.at(good.size() - 1) ^ 0x01);
        analysed.analyse(badData);
        QVERIFY(analysed.isFinishAnalysing());
        QVERIFY(!analysed.isDataCrcOk());
        QCOMPARE(analysed.getTlvCount(), 0);
    }

    // An entry whose value would run into the application CRC is not listed; the ones before it are.
    void entryWalkStopsAtTheCrc()
    {
        PacketHeader a(119, 0, 1);
        PacketHeader b(7, 1, 0x22);
        QByteArray packet = AppPacketBuilder(kDest, kSource, 2, 17, {&a, &b}).build();
        const int A = 4 + kDest.size() + kSource.size();
        packet[A + 7] = char(0x30); // second entry now claims three value bytes, only one is there
        // Reseal both CRCs so the damage is only in the entry.
        const QByteArray app = packet.mid(A, packet.size() - 3 - A);
        const int appCrc = PacketCheck::calcCrc16(app, 0);
        packet[packet.size() - 5] = char(appCrc >> 8);
        packet[packet.size() - 4] = char(appCrc & 0xFF);
        resealDataCrc(packet);

        TlvMessagePacket analysed;
        analysed.analyse(packet);
        QVERIFY(analysed.isAppCrcOk());
        // Only the first entry, at A+4, survives the walk.
        QCOMPARE(analysed.getTlvPositionList(), QList<int>{A + 4});
    }

    void accessorsOfAnEmptyAnalyser()
    {
        TlvMessagePacket analysed;
        // Before any analyse() call most fields read -1, but the message type reads 0.
        QCOMPARE(analysed.getHeader(), -1);
        QCOMPARE(analysed.getLen(), -1);
        QCOMPARE(analysed.getApplicationID(), -1);
        QCOMPARE(analysed.getSourceAddrNum(), -1);
        QCOMPARE(analysed.getMessageType(), 0);
        // The first line of positionText() names getLen with its current value.
        QCOMPARE(analysed.positionText().first(), QStringLiteral("getLen: -1"));
    }
};

OSTREL_TEST_MAIN(TestTlvPacket)
#include "tst_tlvpacket.moc"

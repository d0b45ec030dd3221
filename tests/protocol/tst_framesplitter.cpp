/*
 * Tests FrameSplitter's extractors: STX frames with a length byte and a CRC-16 or CRC-8, fixed
 * 17-byte frames, 18-byte IDU frames, Modbus replies and 'V' TLV packets read through
 * TlvMessagePacket. Helpers build valid frames with PacketCheck's check functions. Each test
 * surrounds them with noise or cuts them short, then checks the frame returned, what stays in the
 * buffer and the status string. Every extractor takes its buffer by reference and consumes it from
 * the front; an empty result means nothing was complete or the bytes were dropped. fuzz mixes 60
 * random frames with noise, feeds them in chunks, and requires every good frame to come out in
 * order.
 */
#include "fixtures/testenv.h"
#include "protocol/framesplitter.h"
#include "protocol/packetcheck.h"
#include "protocol/tlvmessagepacket.h"

#include <QRandomGenerator>

#include <functional>

namespace {

// Each int is cut to a char, so values like 0xC8 become single bytes.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Appends two zero bytes, runs calcCrc16 with second argument 0 over the extended frame, and
// writes the result into those two bytes, high byte first unless lowFirst is set.
void appendCrc16(QByteArray &frame, bool lowFirst = false)
{
    frame.append(2, char(0));
    const int crc = PacketCheck::calcCrc16(frame, 0);
    frame[frame.size() - 2] = char(lowFirst ? crc & 0xFF : crc >> 8);
    frame[frame.size() - 1] = char(lowFirst ? crc >> 8 : crc & 0xFF);
}

// Start byte, total length at sizePosition (a filler byte before it for the 0x11 frames),
// payload, CRC-16/XMODEM.
QByteArray stxFrame(const QByteArray &payload, char start = 0x02, int sizePosition = 1, bool lowFirst = false)
{
    // The length counts the whole frame. For 12 payload bytes at sizePosition 1 it is 1+1+12+2 =
    // 16. For the 0x11 frame with 9 bytes at position 2 it is 2+1+9+2 = 14, with one 0x30 filler
    // before it.
    QByteArray frame(1, start);
    frame.append(QByteArray(sizePosition - 1, char(0x30)));
    frame.append(char(sizePosition + 1 + payload.size() + 2));
    frame.append(payload);
    appendCrc16(frame, lowFirst);
    return frame;
}

// STX frame closed by the reflected 8-bit CRC.
QByteArray crc8Frame(const QByteArray &payload)
{
    // Length is 2 + payload + 1; 10 payload bytes give 13. The CRC is computed with a zero in the
    // last place, then written there.
    QByteArray frame = bytes({0x02, 2 + payload.size() + 1}) + payload + bytes({0});
    frame[frame.size() - 1] = char(PacketCheck::calcCrc8(frame));
    return frame;
}

// 16 data bytes plus the calcSumXor55 byte make the 17 that extractFixedFrame is given.
QByteArray makeFixedFrame(const QByteArray &data16)
{
    QByteArray frame = data16 + bytes({0});
    frame[frame.size() - 1] = char(PacketCheck::calcSumXor55(frame));
    return frame;
}

QByteArray makeIduFrame(const QByteArray &data18)
{
    QByteArray frame = data18;
    PacketCheck::setIduFrameSum(frame);
    return frame;
}

QByteArray makeModbusFrame(int function, const QByteArray &data, int address = 1)
{
    // The frame is address, function, byte count, data, then the Modbus CRC low byte first; 6 data
    // bytes make 3+6+2 = 11.
    QByteArray frame = bytes({address, function, data.size()}) + data + bytes({0, 0});
    const int crc = PacketCheck::calcCrc16Modbus(frame);
    frame[frame.size() - 2] = char(crc & 0xFF);
    frame[frame.size() - 1] = char(crc >> 8);
    return frame;
}

// 'V', N, D, destination, S, source, application id, message type, sequence, L, TLV bytes,
// application CRC, DL sequence, data CRC.
QByteArray makeTlvPacket(const QByteArray &tlv, const QByteArray &dest = bytes({0x44, 0x55, 0x00, 0x00}),
                         const QByteArray &src = bytes({0x44, 0x55, 0x80, 0x01}))
{
    // N is filled in last, once the size is known, with 2 added for the data CRC. For 2 TLV bytes
    // and 4-byte addresses: the application part is 4+2+2 = 8 bytes, the packet 21 before the CRC,
    // so N = 23.
    QByteArray app = bytes({0x02, 0x11, 0x07, tlv.size() + 2}) + tlv;
    appendCrc16(app);
    QByteArray packet = bytes({0x56, 0}) + char(dest.size()) + dest + char(src.size()) + src + app + bytes({0});
    packet[1] = char(packet.size() + 2);
    appendCrc16(packet);
    return packet;
}

// Consecutive byte values from first, wrapping within char.
QByteArray filled(int size, int first)
{
    QByteArray out;
    for (int i = 0; i < size; ++i)
        out.append(char(first + i));
    return out;
}

// Runs a 'V' extraction the way the parsers do: take the reported length off the buffer.
QByteArray takeTlv(QByteArray &buffer, TlvMessagePacket &analyser)
{
    // extractTlvPacket leaves the packet at the front of the buffer and returns its length. A
    // result of 0 (wait) or -1 (dropped) yields an empty frame.
    const int length = FrameSplitter::extractTlvPacket(buffer, analyser);
    if (length <= 0)
        return {};
    const QByteArray packet = buffer.left(length);
    buffer.remove(0, length);
    return packet;
}

} // namespace

class TestFrameSplitter : public QObject
{
    Q_OBJECT

private slots:
    void tlvHelperMatchesLayout()
    {
        // Guard for the fixture itself: the analyser must find what the helper wrote.
        TlvMessagePacket packet;
        const QByteArray raw = makeTlvPacket(bytes({0x1D, 0xC1}));
        // 23 bytes, as traced in makeTlvPacket for two TLV bytes and four-byte addresses.
        QCOMPARE(raw.size(), 4 + 4 + 2 + 2 + 11);
        packet.analyse(raw);
        QVERIFY(packet.isFinishAnalysing());
        QVERIFY(packet.isDataCrcOk());
        QVERIFY(packet.isAppCrcOk());
        QCOMPARE(packet.getTlvCount(), 1);
    }

    void extractFrame_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("sizePosition");
        QTest::addColumn<int>("startByte");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("incomplete");

        // good is 16 bytes. tail announces 20 (0x14) but holds 3, so it must stay in the buffer.
        // status stays null whenever nothing was decided.
        const QByteArray good = stxFrame(filled(12, 0x40));
        const QByteArray tail = bytes({0x02, 0x14, 0x00});
        QTest::newRow("alone") << good << 1 << 0x02 << good << QByteArray() << "OK" << false;
        QTest::newRow("after noise, before tail")
            << bytes({0xAA, 0x00, 0x13}) + good + tail << 1 << 0x02 << good << tail << "OK" << false;
        const QByteArray lowFirst = stxFrame(filled(12, 0x40), 0x02, 1, true);
        QTest::newRow("crc low byte first") << lowFirst << 1 << 0x02 << lowFirst << QByteArray() << "OK" << false;
        const QByteArray singleSplit = stxFrame(filled(9, 0x60), 0x11, 2);
        QTest::newRow("0x11 frame, length at 2")
            << singleSplit << 2 << 0x11 << singleSplit << QByteArray() << "OK" << false;
        QByteArray bad = good;
        // Flipping a payload bit breaks the CRC. Alone it yields CRC ERR and an empty buffer; with
        // a good frame behind it, the good frame is still found.
        bad[5] = char(bad.at(5) ^ 0x01);
        QTest::newRow("bad crc then good") << bad + good << 1 << 0x02 << good << QByteArray() << "OK" << false;
        QTest::newRow("bad crc alone") << bad << 1 << 0x02 << QByteArray() << QByteArray() << "CRC ERR" << false;

        QByteArray cut = bytes({0x02, 30}) + filled(18, 0x40);
        // 20 bytes against an announced 30: the whole buffer is kept and incomplete is set. No
        // other row sets incomplete.
        QTest::newRow("announced 30, holds 20") << cut << 1 << 0x02 << QByteArray() << cut << QString() << true;
        QTest::newRow("only the start byte")
            << bytes({0x02}) << 1 << 0x02 << QByteArray() << bytes({0x02}) << QString() << false;
        QTest::newRow("noise only") << filled(40, 0x40) << 1 << 0x02 << QByteArray() << QByteArray() << QString()
                                    << false;
        // sizePosition 0 is refused outright: no frame, and the buffer is left untouched.
        QTest::newRow("size position 0") << good << 0 << 0x02 << QByteArray() << good << QString() << false;

        // A stray start byte whose length byte cannot be met must not hold back the good frame
        // behind it until 200 bytes have come in.
        QTest::newRow("stray start, large length")
            << bytes({0x02, 0xC8, 0x07}) + good << 1 << 0x02 << good << QByteArray() << "OK" << false;
        QTest::newRow("stray 0x11 before 0x11 frame")
            << bytes({0x11}) + singleSplit << 2 << 0x11 << singleSplit << QByteArray() << "OK" << false;
        // A length shorter than the frame's own header is never a frame.
        QTest::newRow("length too short to be real")
            << bytes({0x02, 0x02}) + good << 1 << 0x02 << good << QByteArray() << "OK" << false;
    }

    void extractFrame()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, sizePosition);
        QFETCH(int, startByte);
        QString status;
        bool incomplete = false;
        QByteArray buffer = input;
        QTEST(FrameSplitter::extractFrame(buffer, sizePosition, char(startByte), &incomplete, &status), "frame");
        QTEST(buffer, "rest");
        QTEST(status, "status");
        QTEST(incomplete, "incomplete");
    }

    void extractFrameAnyCrc_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("status");

        const QByteArray high = stxFrame(filled(10, 0x41));
        const QByteArray c8 = crc8Frame(filled(10, 0x41));
        QTest::newRow("crc16 high first") << high << high << "OK";
        QTest::newRow("crc8") << c8 << c8 << "OK";
        QTest::newRow("noise then crc8") << bytes({0x13, 0x77}) + c8 << c8 << "OK";

        // The QVERIFY shows this frame cannot pass as CRC-8 by chance. So its refusal shows
        // extractFrameAnyCrc takes CRC-16 only high byte first.
        QByteArray lowOnly = stxFrame(filled(10, 0x41), 0x02, 1, true);
        QVERIFY(!PacketCheck::checkCrc8(lowOnly));
        QTest::newRow("crc16 low first is refused") << lowOnly << QByteArray() << "CRC ERR";
        QTest::newRow("stray start, large length, crc8 frame behind") << bytes({0x02, 0xF0, 0x05}) + c8 << c8 << "OK";
    }

    void extractFrameAnyCrc()
    {
        QFETCH(QByteArray, input);
        QString status;
        QTEST(FrameSplitter::extractFrameAnyCrc(input, 1, &status), "frame");
        QTEST(status, "status");
    }

    void twoFramesInOneBurst()
    {
        const QByteArray a = stxFrame(filled(8, 0x10));
        const QByteArray b = stxFrame(filled(20, 0x20));
        QByteArray buffer = a + b;
        // Each call takes exactly one frame off the front, so two calls empty the buffer.
        QCOMPARE(FrameSplitter::extractFrame(buffer, 1, 0x02), a);
        QCOMPARE(FrameSplitter::extractFrame(buffer, 1, 0x02), b);
        QVERIFY(buffer.isEmpty());
    }

    void fixedFrame()
    {
        const QByteArray frame = makeFixedFrame(filled(16, 0x21));
        QByteArray buffer = frame.left(16);
        QString status;
        // With 16 of 17 bytes the extractor waits: nothing is removed and status stays null.
        QCOMPARE(FrameSplitter::extractFixedFrame(buffer, 17, &status), QByteArray());
        QCOMPARE(buffer, frame.left(16));
        QVERIFY(status.isNull());

        buffer.append(frame.right(1));
        QCOMPARE(FrameSplitter::extractFixedFrame(buffer, 17, &status), frame);
        QCOMPARE(status, QStringLiteral("OK"));

        buffer = bytes({0x99}) + frame;
        QCOMPARE(FrameSplitter::extractFixedFrame(buffer, 17, &status), frame);
        buffer = frame;
        // A changed data byte fails the check. Only one byte is dropped (17 to 16), so the search
        // slides forward a byte at a time.
        buffer[3] = char(buffer.at(3) + 1);
        QCOMPARE(FrameSplitter::extractFixedFrame(buffer, 17, &status), QByteArray());
        QCOMPARE(status, QStringLiteral("CHECK ERR"));
        QCOMPARE(buffer.size(), 16);

        // A length that cannot hold data and check byte never loops or matches.
        buffer = frame;
        // Size 0 cannot hold data and a check byte; the buffer must come back unchanged.
        QCOMPARE(FrameSplitter::extractFixedFrame(buffer, 0, &status), QByteArray());
        QCOMPARE(buffer, frame);
    }

    void iduFrame()
    {
        const QByteArray frame = makeIduFrame(filled(18, 0x31));
        // The five noise bytes in front are skipped and consumed with the frame.
        QByteArray buffer = filled(5, 0x90) + frame;
        QString status;
        QCOMPARE(FrameSplitter::extractIduFixedFrame(buffer, &status), frame);
        QCOMPARE(status, QStringLiteral("OK"));
        QVERIFY(buffer.isEmpty());

        const QByteArray noise = filled(25, 0x70);
        buffer = noise;
        QCOMPARE(FrameSplitter::extractIduFixedFrame(buffer, &status), QByteArray());
        QCOMPARE(status, QStringLiteral("CRC ERR"));
        // Of 25 noise bytes, 6 are dropped and the last 19 kept, with status CRC ERR.
        QCOMPARE(buffer, noise.right(19));
    }

    void modbusFrame_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("restSize");

        // The reply is 11 bytes. Three leading noise bytes are skipped. The first 8 bytes are kept
        // whole while the rest is still arriving.
        const QByteArray reply = makeModbusFrame(3, filled(6, 0x01));
        QTest::newRow("reply") << reply << reply << 0;
        QTest::newRow("noise then reply") << bytes({0x05, 0x01, 0x09}) + reply << reply << 0;
        QTest::newRow("still arriving") << reply.left(8) << QByteArray() << 8;
        // The rejected address and function rows each leave 4 of the 11 bytes behind.
        QTest::newRow("address 2 never accepted") << makeModbusFrame(3, filled(6, 0x01), 2) << QByteArray() << 4;
        QTest::newRow("function 6 never accepted") << makeModbusFrame(6, filled(6, 0x01)) << QByteArray() << 4;
        // A count of 0 gives a 5-byte frame, which must still be accepted.
        QTest::newRow("no data bytes") << makeModbusFrame(4, QByteArray()) << makeModbusFrame(4, QByteArray()) << 0;
        // Address and function of a reply, then a count that would need 250 more bytes.
        QTest::newRow("stray header, large count") << bytes({0x01, 0x03, 0xF5}) + reply << reply << 0;
    }

    void modbusFrame()
    {
        QFETCH(QByteArray, input);
        QTEST(FrameSplitter::extractModbusFrame(input), "frame");
        QTEST(int(input.size()), "restSize");
    }

    void modbusBadCrc()
    {
        QByteArray buffer = makeModbusFrame(3, filled(6, 0x01));
        // Flipping a bit in the data leaves the CRC wrong, and the status must say so.
        buffer[4] = char(buffer.at(4) ^ 0x40);
        QString status;
        QCOMPARE(FrameSplitter::extractModbusFrame(buffer, &status), QByteArray());
        QCOMPARE(status, QStringLiteral("CRC ERR"));
    }

    void tlvPacket_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("rest");

        // Success returns the packet's length and leaves the packet at the buffer's front, so rest
        // equals the packet. Noise before it is removed.
        const QByteArray packet = makeTlvPacket(bytes({0x1D, 0xC1, 0x1B, 0x10, 0x80}));
        QTest::newRow("packet") << packet << packet.size() << packet;
        QTest::newRow("noise before") << filled(7, 0x10) + packet << packet.size() << packet;
        QTest::newRow("19 bytes without V") << filled(19, 0x10) << 0 << filled(19, 0x10);
        // 19 bytes without 'V' are kept (0); 40 are discarded (-1).
        QTest::newRow("40 bytes without V") << filled(40, 0x00) << -1 << QByteArray();
        QTest::newRow("still arriving") << packet.left(20) << 0 << packet.left(20);

        QByteArray badCrc = packet;
        badCrc[10] = char(badCrc.at(10) ^ 0x04);
        // The corrupted packet is dropped and the next one found.
        QTest::newRow("bad data crc, then packet") << badCrc + packet << packet.size() << packet;

        // The shortest packet, whole, must not wait for a 20th byte that may never come.
        const QByteArray shortest = makeTlvPacket(QByteArray(), bytes({0x01}), bytes({0x02}));
        QCOMPARE(shortest.size(), 15);
        QTest::newRow("short packet alone") << shortest << shortest.size() << shortest;

        // A junk 'V' reads the real start byte as its length (86) and must not hold back the packet.
        QTest::newRow("junk V before packet") << bytes({0x56}) + packet << packet.size() << packet;
        // Length byte 1: only the junk goes, the good packet behind it survives.
        QTest::newRow("V with length 1 before packet") << bytes({0x56, 0x01}) + packet << packet.size() << packet;

        // Address lengths that put the header past the announced length: dropped, not kept.
        QByteArray overrun = bytes({0x56, 20, 0x30}) + filled(17, 0x20);
        QTest::newRow("header overruns packet") << overrun << 0 << overrun.mid(1);
        QTest::newRow("header overruns, packet behind") << overrun + packet << packet.size() << packet;
        // Data length running past the packet while the addresses fit.
        QByteArray longData = packet;
        // With the default addresses, the first 0x07 is the one in the application header, so the
        // next byte is its length, raised to 0x40. appendCrc16 and the remove then rewrite the
        // trailing bytes.
        longData[longData.indexOf(char(0x07)) + 1] = char(0x40);
        appendCrc16(longData);
        longData.remove(longData.size() - 4, 2);
        QTest::newRow("data length overruns packet") << longData << -1 << QByteArray();
    }

    void tlvPacket()
    {
        QFETCH(QByteArray, input);
        TlvMessagePacket analyser;
        QTEST(FrameSplitter::extractTlvPacket(input, analyser), "result");
        QTEST(input, "rest");
    }

    void tlvAnalyserKeepsAcceptedPacket()
    {
        // A junk 'V' with length 0x99 comes before the packet and a lone 'V' after it. The
        // analyser must hold the accepted packet, whose source address number is 0x07.
        const QByteArray packet = makeTlvPacket(bytes({0x1D, 0xC1}), bytes({0x44}), bytes({0x44, 0x07}));
        QByteArray buffer = bytes({0x56, 0x99}) + packet + bytes({0x56});
        TlvMessagePacket analyser;
        QCOMPARE(FrameSplitter::extractTlvPacket(buffer, analyser), packet.size());
        QCOMPARE(analyser.getPacket(), packet);
        QCOMPARE(analyser.getSourceAddrNum(), 0x07);
        QCOMPARE(analyser.getTlvCount(), 1);
    }

    void findTlvHeader()
    {
        // Returns the index of the first 0x56, or -1 when there is none, empty input included.
        QCOMPARE(FrameSplitter::findTlvHeader(bytes({1, 2, 0x56, 0x56})), 2);
        QCOMPARE(FrameSplitter::findTlvHeader(bytes({1, 2})), -1);
        QCOMPARE(FrameSplitter::findTlvHeader(QByteArray()), -1);
    }

    // Every splitter over random noise mixed with good frames, fed in chunks of 1 byte, 7 bytes,
    // the whole stream and random sizes: nothing crashes, nothing hangs, and every good frame
    // comes out in order.
    void fuzz_data()
    {
        QTest::addColumn<QString>("splitter");
        QTest::addColumn<int>("chunk"); // 0: random sizes, -1: whole stream

        const QStringList splitters{"stx", "stx11", "anycrc", "fixed", "idu", "modbus", "tlv"};
        for (const QString &s : splitters) {
            for (int chunk : {1, 7, -1, 0})
                QTest::newRow(qPrintable(QStringLiteral("%1 chunk %2").arg(s).arg(chunk))) << s << chunk;
        }
    }

    void fuzz()
    {
        QFETCH(QString, splitter);
        QFETCH(int, chunk);

        using Extract = std::function<QByteArray(QByteArray &)>;
        using Make = std::function<QByteArray(QRandomGenerator &)>;
        TlvMessagePacket analyser;
        Extract extract;
        Make make;
        // Length is uniform over [min, max]; bytes are uniform over 0..255.
        const auto payload = [](QRandomGenerator &rng, int min, int max) {
            QByteArray out;
            const int n = rng.bounded(min, max + 1);
            for (int i = 0; i < n; ++i)
                out.append(char(rng.bounded(256)));
            return out;
        };
        if (splitter == "stx") {
            extract = [](QByteArray &b) { return FrameSplitter::extractFrame(b, 1, 0x02); };
            // The CRC-16 byte order is picked at random per frame.
            make = [&](QRandomGenerator &r) { return stxFrame(payload(r, 1, 60), 0x02, 1, r.bounded(2) == 1); };
        } else if (splitter == "stx11") {
            extract = [](QByteArray &b) { return FrameSplitter::extractFrame(b, 2, 0x11); };
            make = [&](QRandomGenerator &r) { return stxFrame(payload(r, 1, 60), 0x11, 2); };
        } else if (splitter == "anycrc") {
            extract = [](QByteArray &b) { return FrameSplitter::extractFrameAnyCrc(b, 1); };
            make = [&](QRandomGenerator &r) {
                return r.bounded(2) ? stxFrame(payload(r, 1, 60)) : crc8Frame(payload(r, 1, 60));
            };
        } else if (splitter == "fixed") {
            extract = [](QByteArray &b) { return FrameSplitter::extractFixedFrame(b, 17); };
            make = [&](QRandomGenerator &r) { return makeFixedFrame(payload(r, 16, 16)); };
        } else if (splitter == "idu") {
            extract = [](QByteArray &b) { return FrameSplitter::extractIduFixedFrame(b); };
            make = [&](QRandomGenerator &r) { return makeIduFrame(payload(r, 18, 18)); };
        } else if (splitter == "modbus") {
            extract = [](QByteArray &b) { return FrameSplitter::extractModbusFrame(b); };
            // Function is 1 to 4, since bounded's upper end is exclusive; the address stays at the
            // default 1.
            make = [&](QRandomGenerator &r) { return makeModbusFrame(r.bounded(1, 5), payload(r, 0, 40)); };
        } else {
            extract = [&analyser](QByteArray &b) { return takeTlv(b, analyser); };
            make = [&](QRandomGenerator &r) {
                QByteArray tlv;
                // Up to five entries. Each has a random byte, then a byte with code in bits 4-5
                // and random bits 6-7, then exactly code value bytes.
                for (int i = r.bounded(0, 6); i > 0; --i) {
                    const int code = r.bounded(4);
                    tlv.append(char(r.bounded(256)));
                    tlv.append(char((r.bounded(4) << 6) | (code << 4)));
                    tlv.append(payload(r, code, code));
                }
                return makeTlvPacket(tlv, payload(r, 1, 4), payload(r, 1, 4));
            };
        }

        // A fixed base plus the hash of the splitter's name gives each splitter its own repeatable
        // stream.
        QRandomGenerator rng(20240611u + uint(qHash(splitter)));
        QList<QByteArray> good;
        QByteArray stream;
        for (int i = 0; i < 60; ++i) {
            // Pure noise, noise rich in start bytes, or nothing between frames.
            const int kind = rng.bounded(3);
            QByteArray noise = payload(rng, 0, 30);
            if (kind == 1) {
                // Every third noise byte becomes one of the start or address bytes the splitters
                // look for, to bait false starts.
                for (int j = 0; j < noise.size(); j += 3)
                    noise[j] = QByteArray("\x02\x11\x56\x01").at(rng.bounded(4));
            } else if (kind == 2) {
                noise.clear();
            }
            stream.append(noise);
            good.append(make(rng));
            stream.append(good.last());
        }

        QByteArray buffer;
        QList<QByteArray> out;
        int pos = 0;
        while (pos < stream.size()) {
            // chunk > 0 is a fixed size, < 0 the whole stream, and 0 a random size from 1 to 63.
            int n = chunk > 0 ? chunk : chunk < 0 ? stream.size() : rng.bounded(1, 64);
            buffer.append(stream.mid(pos, n));
            pos += n;
            // Caps extraction per chunk, so an extractor that keeps returning frames ends the loop
            // instead of hanging.
            for (int guard = 0; guard < 10000; ++guard) {
                const QByteArray frame = extract(buffer);
                if (frame.isEmpty())
                    break;
                out.append(frame);
            }
        }

        // Good frames in order. Noise may add frames of its own, since short checks pass by chance.
        // A frame without start byte under an 8-bit sum can also be eaten by such a chance match
        // that reaches into it; that is the format's limit, so a few losses are allowed there.
        int lost = 0;
        int at = 0;
        QByteArray firstLost;
        for (const QByteArray &frame : qAsConst(good)) {
            // Searching from just past the last match enforces order, while extra frames from
            // noise are skipped over.
            const int index = out.indexOf(frame, at);
            if (index < 0) {
                if (lost++ == 0)
                    firstLost = frame;
            } else {
                at = index + 1;
            }
        }
        // Only the fixed splitter may lose frames: 60/10 = 6 at most; all others must lose none.
        const int allowed = splitter == "fixed" ? good.size() / 10 : 0;
        QVERIFY2(lost <= allowed, qPrintable(QStringLiteral("%1 of %2 frames lost, first: %3")
                                                 .arg(lost)
                                                 .arg(good.size())
                                                 .arg(QString::fromLatin1(firstLost.toHex(' ')))));
    }
};

OSTREL_TEST_MAIN(TestFrameSplitter)
#include "tst_framesplitter.moc"

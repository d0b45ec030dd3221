#include "protocol/framesplitter.h"

#include "protocol/packetcheck.h"
#include "protocol/tlvmessagepacket.h"

#include <QDebug>

#include <functional>

const QString FrameSplitter::statusOk = QStringLiteral("OK");
const QString FrameSplitter::statusCrcError = QStringLiteral("CRC ERR");
const QString FrameSplitter::statusCheckError = QStringLiteral("CHECK ERR");

namespace {

// Smallest buffer the 'V' splitter searches when it may also throw bytes away.
constexpr int kTlvSearchSize = 20;
constexpr int kIduFrameSize = 20;
constexpr int kIduRejectLogThreshold = 200;

void report(QString *status, const QString &text)
{
    if (status)
        *status = text;
}

// Tells whether a complete frame with a good check value starts at pos; gives its length or 0.
using FrameProbe = std::function<int(const QByteArray &, int pos)>;

// A frame announced at the front is still arriving. A real cable delivers a frame in one piece,
// so a complete good frame further on shows that the front bytes were noise (a stray start byte
// with a large length byte) and must not hold the stream up until the announced length arrives.
// Gives the position of that later frame, 0 when there is none. Callers then drop only the front
// byte and search on.
int findLaterFrame(const QByteArray &buffer, const FrameProbe &probe)
{
    for (int pos = 1; pos < buffer.size(); ++pos) {
        if (probe(buffer, pos) > 0)
            return pos;
    }
    return 0;
}

int byteAt(const QByteArray &buffer, int pos)
{
    return (pos >= 0 && pos < buffer.size()) ? quint8(buffer.at(pos)) : -1;
}

// The STX-type frame announced at pos, when it is complete and at least minLength long; else
// an empty array.
QByteArray stxCandidate(const QByteArray &buffer, int pos, int sizePosition, char startByte, int minLength)
{
    if (byteAt(buffer, pos) != quint8(startByte))
        return {};
    const int length = byteAt(buffer, pos + sizePosition);
    if (length < minLength || pos + length > buffer.size())
        return {};
    return buffer.mid(pos, length);
}

bool crc16EitherOrder(const QByteArray &frame)
{
    return PacketCheck::checkCrc16(frame) || PacketCheck::checkCrc16LowFirst(frame);
}

bool crc16OrCrc8(const QByteArray &frame)
{
    return PacketCheck::checkCrc8(frame) || PacketCheck::checkCrc16(frame);
}

QByteArray splitStx(QByteArray &buffer, int sizePosition, char startByte, bool *incomplete, QString *status,
                    bool anyCrc)
{
    // Shorter than start byte to length byte plus the check bytes, a length cannot be real.
    const int minLength = sizePosition + (anyCrc ? 2 : 3);
    const auto accept = anyCrc ? crc16OrCrc8 : crc16EitherOrder;
    const FrameProbe laterFrame = [&](const QByteArray &b, int pos) {
        const QByteArray candidate = stxCandidate(b, pos, sizePosition, startByte, minLength);
        if (candidate.isEmpty())
            return 0;
        // An 8-bit check matches noise too often to realign on, unless the frame closes the burst.
        const bool good = anyCrc ? (PacketCheck::checkCrc16(candidate) ||
                                    (pos + candidate.size() == b.size() && PacketCheck::checkCrc8(candidate)))
                                 : crc16EitherOrder(candidate);
        return good ? candidate.size() : 0;
    };

    while (!buffer.isEmpty()) {
        if (buffer.at(0) != startByte) {
            buffer.remove(0, 1);
            continue;
        }
        if (sizePosition >= buffer.size())
            return {};
        const int length = byteAt(buffer, sizePosition);
        if (anyCrc)
            qDebug() << "=== DATA OK === " << buffer.size() << length;
        if (length > buffer.size()) {
            if (findLaterFrame(buffer, laterFrame) > 0) {
                // Only the stray start byte goes: a good frame with a weaker check may sit
                // between it and the frame that gave it away.
                buffer.remove(0, 1);
                continue;
            }
            if (incomplete)
                *incomplete = true;
            return {};
        }
        if (length >= minLength) {
            const QByteArray candidate = buffer.left(length);
            if (accept(candidate)) {
                report(status, FrameSplitter::statusOk);
                buffer.remove(0, length);
                return candidate;
            }
        }
        report(status, FrameSplitter::statusCrcError);
        buffer.remove(0, 1);
    }
    return {};
}

int modbusFrameLength(const QByteArray &buffer, int pos)
{
    const int function = byteAt(buffer, pos + 1);
    if (byteAt(buffer, pos) != 1 || function < 1 || function > 5 || pos + 2 >= buffer.size())
        return 0;
    return byteAt(buffer, pos + 2) + 5;
}

// The complete 'V' packet with a good data CRC at pos, or 0.
int tlvPacketAt(const QByteArray &buffer, int pos, TlvMessagePacket &probe)
{
    if (byteAt(buffer, pos) != quint8(TlvMessagePacket::startByte))
        return 0;
    probe.analyse(pos == 0 ? buffer : buffer.mid(pos));
    return (probe.isFinishAnalysing() && probe.isDataCrcOk()) ? probe.getLen() : 0;
}

} // namespace

QByteArray FrameSplitter::extractFrame(QByteArray &buffer, int sizePosition, char startByte, bool *incomplete,
                                       QString *status)
{
    report(status, QString());
    if (sizePosition <= 0) {
        qDebug() << "sizePosition error...";
        return {};
    }
    return splitStx(buffer, sizePosition, startByte, incomplete, status, false);
}

QByteArray FrameSplitter::extractFrameAnyCrc(QByteArray &buffer, int sizePosition, QString *status)
{
    report(status, QString());
    if (sizePosition <= 0) {
        qDebug() << "sizePosition error...";
        return {};
    }
    return splitStx(buffer, sizePosition, 0x02, nullptr, status, true);
}

QByteArray FrameSplitter::extractFixedFrame(QByteArray &buffer, int length, QString *status)
{
    report(status, QString());
    if (length < 2)
        return {};
    while (buffer.size() >= length) {
        const QByteArray candidate = buffer.left(length);
        if (PacketCheck::checkSumXor55(candidate)) {
            buffer.remove(0, length);
            report(status, statusOk);
            return candidate;
        }
        report(status, statusCheckError);
        buffer.remove(0, 1);
    }
    return {};
}

QByteArray FrameSplitter::extractIduFixedFrame(QByteArray &buffer, QString *status)
{
    report(status, QString());
    int rejected = 0;
    while (buffer.size() >= kIduFrameSize) {
        const QByteArray candidate = buffer.left(kIduFrameSize);
        if (PacketCheck::checkIduFrameSum(candidate)) {
            report(status, statusOk);
            buffer.remove(0, kIduFrameSize);
            return candidate;
        }
        report(status, statusCrcError);
        buffer.remove(0, 1);
        if (++rejected > kIduRejectLogThreshold)
            qDebug() << "===TXT_IDU_CONNECT_ERROR===";
    }
    return {};
}

QByteArray FrameSplitter::extractModbusFrame(QByteArray &buffer, QString *status)
{
    report(status, QString());
    const FrameProbe laterFrame = [](const QByteArray &b, int pos) {
        const int length = modbusFrameLength(b, pos);
        if (length == 0 || pos + length > b.size())
            return 0;
        return PacketCheck::checkCrc16Modbus(b.mid(pos, length)) ? length : 0;
    };
    // The shortest reply, without data bytes, has five bytes.
    while (buffer.size() >= 5) {
        const int length = modbusFrameLength(buffer, 0);
        if (length > 0) {
            if (length > buffer.size()) {
                if (findLaterFrame(buffer, laterFrame) == 0)
                    return {};
                buffer.remove(0, 1);
                continue;
            }
            const QByteArray candidate = buffer.left(length);
            if (PacketCheck::checkCrc16Modbus(candidate)) {
                report(status, statusOk);
                buffer.remove(0, length);
                return candidate;
            }
            report(status, statusCrcError);
        }
        buffer.remove(0, 1);
    }
    return {};
}

int FrameSplitter::extractTlvPacket(QByteArray &buffer, TlvMessagePacket &analyser)
{
    TlvMessagePacket probe;
    const auto laterPacket = [&probe](const QByteArray &b, int pos) { return tlvPacketAt(b, pos, probe); };

    for (;;) {
        if (buffer.size() < kTlvSearchSize) {
            // Too few bytes to throw any away yet, but a short packet that is already whole
            // goes out now instead of waiting for bytes that may never come.
            for (int pos = buffer.indexOf(TlvMessagePacket::startByte); pos >= 0;
                 pos = buffer.indexOf(TlvMessagePacket::startByte, pos + 1)) {
                if (tlvPacketAt(buffer, pos, probe) > 0) {
                    buffer.remove(0, pos);
                    return tlvPacketAt(buffer, 0, analyser);
                }
            }
            return 0;
        }
        const int start = findTlvHeader(buffer);
        if (start < 0) {
            buffer.clear();
            return -1;
        }
        if (start > 0) {
            buffer.remove(0, start);
            continue;
        }
        const int result = analyser.analyse(buffer);
        if (analyser.isFinishAnalysing()) {
            if (analyser.isDataCrcOk())
                return analyser.getLen();
            buffer.remove(0, 1);
            continue;
        }
        // A length byte of 0 or 1, a packet too short for its header, or address and data
        // lengths that overrun the packet: not a packet. Only its 'V' goes, so a good packet
        // behind it survives.
        if (result < 0 || byteAt(buffer, 1) <= buffer.size()) {
            buffer.remove(0, 1);
            continue;
        }
        if (findLaterFrame(buffer, laterPacket) == 0)
            return 0;
        buffer.remove(0, 1);
    }
}

int FrameSplitter::findTlvHeader(const QByteArray &buffer)
{
    return buffer.indexOf(TlvMessagePacket::startByte);
}

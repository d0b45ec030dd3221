#pragma once

#include <QByteArray>
#include <QString>

// Bounds-checked read access to one received frame. Every decoder reads through it: a position past the
// end reads as 0 and marks the reader, so a decoder can check `covers` up front and report "PAGE ERR"
// instead of reading beyond a short frame.
class FrameReader
{
public:
    explicit FrameReader(const QByteArray &frame) : mFrame(frame) {}

    int size() const { return mFrame.size(); }
    const QByteArray &frame() const { return mFrame; }

    // True when bytes pos .. pos + count - 1 all exist.
    bool covers(int pos, int count = 1) const { return pos >= 0 && count >= 0 && pos + count <= mFrame.size(); }
    // True once any read fell outside the frame.
    bool overran() const { return mOverran; }

    // Unsigned byte at pos; 0 when outside the frame.
    int u8(int pos) const
    {
        if (!covers(pos)) {
            mOverran = true;
            return 0;
        }
        return static_cast<quint8>(mFrame.at(pos));
    }
    // Bit n (0 = least significant) of byte pos.
    int bit(int pos, int n) const { return (u8(pos) >> n) & 1; }
    int u16le(int pos) const { return u8(pos) | (u8(pos + 1) << 8); }
    int u16be(int pos) const { return (u8(pos) << 8) | u8(pos + 1); }
    int s16be(int pos) const { return static_cast<qint16>(static_cast<quint16>(u16be(pos))); }
    int s16le(int pos) const { return static_cast<qint16>(static_cast<quint16>(u16le(pos))); }
    // 10-bit sensor field: the low byte and the two low bits of the next byte.
    int raw10(int pos) const { return u8(pos) | ((u8(pos + 1) << 8) & 0x300); }

    // Raw text of a stored value: lower-case hexadecimal, no prefix, no leading zeros.
    static QString hexText(int value) { return QString::number(value, 16); }
    // Shown text with a fixed number of decimals (0 gives the plain integer text).
    static QString fixedText(double value, int decimals)
    {
        return decimals > 0 ? QString::number(value, 'f', decimals) : QString::number(qRound64(value));
    }

private:
    const QByteArray &mFrame;
    mutable bool mOverran = false;
};

#pragma once

#include <QtGlobal>

#include "protocol/framereader.h"

#include <algorithm>
#include <iterator>

// Row types of the page decoders. A decoder lists its page as one PageField per stored value, in the
// order the values are written to the store (views and recordings follow that order), and applies the
// rows with one short loop through a FrameReader. Values a row cannot describe (differences of two
// fields, texts, Settings side effects) stay hand-written at their place in the order.

// How the raw field is read from the frame.
enum class FieldWidth : quint8
{
    U8,    // one byte, then (b & mask) >> shift
    Bit,   // one bit: shift is the bit number
    U16LE, // low byte first
    U16BE, // high byte first
    S16LE,
    S16BE,
    Raw10, // low byte plus the two low bits of the next byte
    None,  // no source: shown and raw text are "-"
};

// How the raw field becomes the shown text.
enum class TransformKind : quint8
{
    Decimal,     // the raw value
    InvertedBit, // 1 when the raw value is 0, else 0
    Scaled,      // raw * factor, shown with `decimals` decimals
    Curve,       // conversion table `curve` of the decoder's table set, indexed by the raw value
    Dash,        // "-"
};

struct Transform
{
    TransformKind kind = TransformKind::Decimal;
    double factor = 1.0;
    int decimals = 0;
    int curve = -1; // index into the decoder's conversion tables, for Curve

    static constexpr Transform decimal() { return {}; }
    static constexpr Transform inverted() { return {TransformKind::InvertedBit, 1.0, 0, -1}; }
    static constexpr Transform scaled(double factor, int decimals = 0)
    {
        return {TransformKind::Scaled, factor, decimals, -1};
    }
    static constexpr Transform table(int curve, int decimals = 1)
    {
        return {TransformKind::Curve, 1.0, decimals, curve};
    }
    static constexpr Transform dash() { return {TransformKind::Dash, 1.0, 0, -1}; }
};

// Row flags.
enum PageFieldFlag : quint8
{
    NoFlag = 0,
    MasterOnly = 1, // a slave unit shows "-"
    RawDash = 2,    // the raw text is "-" (a value computed from other items)
};

// One value of a page.
struct PageField
{
    int offset;          // byte position in the frame (byte 0 is the start byte)
    FieldWidth width;    // how the field is read
    quint8 mask = 0xFF;  // for U8: bits kept before the shift
    quint8 shift = 0;    // for U8: right shift after the mask; for Bit: the bit number
    Transform transform; // raw value -> shown text
    int key;             // position in MonitoringItemNames
    int kind;            // ValueKind
    int type;            // DataType
    quint8 flags = NoFlag;

    // Number of bytes the field reads from `offset` on.
    constexpr int byteCount() const
    {
        switch (width) {
        case FieldWidth::U8:
        case FieldWidth::Bit:
            return 1;
        case FieldWidth::None:
            return 0;
        default:
            return 2;
        }
    }
    // Smallest frame length that holds the field.
    constexpr int endOffset() const { return width == FieldWidth::None ? 0 : offset + byteCount(); }
};

// Smallest frame length that holds every field of a table.
template <typename Rows> int requiredLength(const Rows &rows)
{
    int length = 0;
    for (const PageField &row : rows)
        length = std::max(length, row.endOffset());
    return length;
}

// The raw value of a row's field, read through the bounds-checked reader.
inline int readField(const FrameReader &reader, const PageField &row)
{
    switch (row.width) {
    case FieldWidth::U8:
        return (reader.u8(row.offset) & row.mask) >> row.shift;
    case FieldWidth::Bit:
        return reader.bit(row.offset, row.shift);
    case FieldWidth::U16LE:
        return reader.u16le(row.offset);
    case FieldWidth::U16BE:
        return reader.u16be(row.offset);
    case FieldWidth::S16LE:
        return reader.s16le(row.offset);
    case FieldWidth::S16BE:
        return reader.s16be(row.offset);
    case FieldWidth::Raw10:
        return reader.raw10(row.offset);
    case FieldWidth::None:
        break;
    }
    return 0;
}

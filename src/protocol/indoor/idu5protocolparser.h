#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "protocol/indoor/iduabstractprotocolparser.h"
#include "protocol/pagefield.h"

class PropertyDbHelper;

// Indoor-unit sub-parser of the generation-5 plant families: one unit's record inside an entry-41 reply frame
// (link at the outdoor unit) or a 20-byte indoor-bus frame (link at an indoor unit), the entry-43
// communication-counter page, TLV messages, and the special unit kinds that report through the same records.
class IDU5ProtocolParser : public IDUAbstractProtocolParser
{
public:
    // Special kind K of a record; its header table is 5008 + K.
    enum SpecialKind : int
    {
        Ordinary = 0,
        Awhp = 1,
        Dxc = 2,
        Fau = 3,
        Ghu = 4,
        Whu = 5,
        Cascade = 6,
        Showcase = 7,
    };
    static constexpr int kIduTable = 5008;
    // Length of an indoor-bus frame.
    static constexpr int kIndoorFrameLength = 20;
    // Shortest frame that carries the two-set block.
    static constexpr int kTwoSetFrameLength = 36;

    // Conversion tables a decoder row can name.
    enum Curve : int
    {
        AirCurve,
        PipeCurve,
        DischargeCurve,
        SuctionCurve,
        HeatsinkCurve,
        CoarseAirCurve,
        HighPressureCurve,
        LowPressureCurve,
    };

    // Where one input field of a record lies in a frame.
    struct FieldSource
    {
        int field;
        int offset;
        FieldWidth width;
        quint8 mask = 0xFF;
        quint8 shift = 0;
    };

    struct ItemText
    {
        QString raw;
        QString shown;
    };
    // A value made from several fields; `values` are the decoder's fields.
    using Compute = ItemText (*)(const IDU5ProtocolParser &parser, const int *values);

    // How a row turns its field into the stored texts. Unless a row says otherwise the raw text is the field in
    // lower-case hexadecimal.
    enum class Shown : quint8
    {
        Decimal,       // the field
        Curve,         // conversion table `curve` at the field, `decimals` decimals
        Scaled,        // field x factor, `decimals` decimals
        SignMagnitude, // bit 7 set = negative, bits 6-0 the magnitude; raw is the whole byte
        Tenths,        // signed tenths of a degree, one decimal
        HalfDegree,    // bits 6-0 plus 0.5 when bit 7 is set, one decimal; raw "-"
        DashRaw,       // the field in decimal with raw "-"
        Computed,      // `compute`
    };

    // One stored item of a decoder, in write order.
    struct ItemRow
    {
        int key; // position in MonitoringItemNames
        int field;
        Shown shown;
        int kind; // ValueKind
        int type; // DataType
        int curve = -1;
        double factor = 1.0;
        int decimals = 0;
        Compute compute = nullptr;
    };

    // A special kind's layouts and rows.
    struct KindBlock;

    IDU5ProtocolParser();
    ~IDU5ProtocolParser() override;

    void initialize() override;
    void parsingIduData(const QByteArray &frame) override;
    void parsingIduCommCount(const QByteArray &frame) override;
    void onParsingFromSavedata(const QString &type, const QByteArray &row) override;
    void updateUnitProperties(int unitNumber) override;

    // The SC/SH value shown as "idu_scsh".
    double scshValue(int modeCode, int pipeInCode, int pipeOutCode) const;
    // The mode code shown as "idu_mode".
    int adjustMode(int kind, int runFlag, int modeCode) const;

    // Special kinds: decode one unit's kind block of an already accepted record.
    void parsingAwhpData(const QByteArray &frame, int unitNumber);
    void parsingDxcData(const QByteArray &frame, int unitNumber);
    void parsingFauData(const QByteArray &frame, int unitNumber);
    void parsingGhuData(const QByteArray &frame, int unitNumber);
    void parsingWhuData(const QByteArray &frame, int unitNumber);
    void parsingCascadeData(const QByteArray &frame, int unitNumber);
    void parsingShowcaseData(const QByteArray &frame, int unitNumber);
    void parsingTwoSetData(const QByteArray &frame);

    // Shortest outdoor-side frame that holds the record of a kind, its kind block included.
    static int requiredRecordLength(int kind);

    // Conversion table entry, 0 for an empty table.
    double curveValue(int curve, int code) const;
    // Conversion table entry as shown text; "-" for an empty table.
    QString curveText(int curve, int code, int decimals) const;

protected:
    void initTableInfo();
    void initIduHeader();
    void initAwhpHeader();
    void initDxcHeader();
    void initFauHeader();
    void initGhuHeader();
    void initWhuHeader();
    void initCascadeHeader();
    void initShowcaseHeader();

    // Index of the search-table entry nearest to value, the lowest index on a tie.
    static int nearestCode(const QVector<double> &table, double value);

    QVector<double> airSearchTable;
    QVector<double> pipeSearchTable;
    PropertyDbHelper *propertyDb = nullptr;

private:
    const QVector<double> *temperatureCurve(int curve) const;
    // Reads the fields named by `sources` (fields not named stay 0) through the bounds-checked reader.
    static void readFields(const QByteArray &frame, const FieldSource *sources, int count, int *values);
    // Applies a decoder's rows for one unit.
    void writeItems(const ItemRow *rows, int count, const int *values, int unitNumber) const;
    void registerHeader(const ItemRow *rows, int count, int table) const;
    // Reads a special kind's block for the current connection place and writes its items.
    void decodeKindBlock(const QByteArray &frame, int unitNumber, const KindBlock &block);
    // The stored raw text of a unit's item read back as a hexadecimal number; 0 when absent.
    int storedRaw(int key, int unitNumber) const;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

#include "protocol/indoor/iduunitrecord.h"

class MonitoringItemNames;
class TlvMessagePacket;

// Base of the indoor-unit sub-parsers. An outdoor-unit parser owns one, hands it every piece of indoor-unit data
// it meets (records inside reply frames, the communication-counter page, TLV messages of indoor units, recorded
// rows) and the sub-parser writes the unit's values into PropertyDbHelper, indexed by the unit number 1-64.
class IDUAbstractProtocolParser : public QObject
{
    Q_OBJECT

public:
    // Highest indoor-unit number a plant can address.
    static constexpr int kMaxUnitNumber = 64;

    explicit IDUAbstractProtocolParser(QObject *parent = nullptr);
    ~IDUAbstractProtocolParser() override;

    // Builds the conversion tables and registers the rows of the indoor-unit tables 5008-5015.
    virtual void initialize() = 0;
    // One indoor unit's record from a reply frame, in the generation's layout.
    virtual void parsingIduData(const QByteArray &frame) = 0;
    // The communication-counter page: one counter per unit.
    virtual void parsingIduCommCount(const QByteArray &frame) = 0;
    // One recorded CSV row: type is the row's group name ("IDU1".."IDU8" or a name containing "SIDU").
    virtual void onParsingFromSavedata(const QString &type, const QByteArray &row) = 0;
    // Writes unitRecord to the store after parsingTlvMessage filled it.
    virtual void updateUnitProperties(int unitNumber) = 0;

    // Decodes one indoor unit's TLV message into unitRecord and counts the unit's messages; writes no item.
    void parsingTlvMessage(const TlvMessagePacket &packet, int unitNumber);
    // Writes the fields of unitRecord that the message carried, for the record's unit only.
    void updateCommonUnitProperties(int unitNumber);
    void resetUnitRecord();

    // True for a unit number the plant can have: 1-64 and not above the configured indoor-unit count.
    static bool isAcceptedUnit(int unitNumber);

protected:
    // Refills the conversion tables from the constant curves; the pressure tables only for the refrigerants
    // 0-3, else they stay empty.
    void loadConversionTables();
    // Table entry at code as shown text with `decimals` decimals; "-" when the table is empty (a pressure table of
    // an unknown refrigerant), so an empty table is never indexed.
    static QString tableText(const QVector<double> &table, int code, int decimals);
    static QString tableText(const QVector<int> &table, int code, int decimals);
    // Adds `unitNumber` to a special kind's list the first time the unit is seen with that kind.
    static void keepUnit(QList<int> &units, int unitNumber);
    // Reports a frame too short for what its header announces.
    static void reportShortFrame();

    std::unique_ptr<IduUnitRecord> unitRecord;
    QList<int> showcaseUnits;
    QList<int> awhpUnits;
    QList<int> dxcUnits;
    QList<int> fauUnits;
    QList<int> ghuUnits;
    QList<int> whuUnits;
    QList<int> cascadeUnits;
    QVector<double> airTempTable;
    QVector<double> pipeTempTable;
    QVector<double> dischargeTempTable;
    QVector<double> suctionTempTable;
    QVector<double> heatsinkTempTable;
    QVector<double> coarseAirTempTable;
    QVector<int> highPressureTable;
    QVector<int> lowPressureTable;
    MonitoringItemNames *itemNames = nullptr;
};

#pragma once

#include <QByteArray>
#include <QList>

// Checks a received configuration packet, keeps its header fields and lists where its entries
// start. The CRC is the caller's: the parser tested it when it split the frame off.
class ConfigPacketValidator
{
public:
    static constexpr int minimumSize = 8;
    static constexpr int maximumSize = 2048;
    static constexpr int headerSize = 6;

    // Keeps the frame when it is a configuration packet and sets the valid flag; otherwise only
    // clears the valid flag.
    void setPacket(const QByteArray &frame);
    void parseEntries();

    bool getIsAnalysing() const { return mValid; }
    int getTlvCount() const { return mEntryPositions.size(); }
    int getEntryNumber() const { return mEntryNumber; }
    int getUnitIndex() const { return mUnitIndex; }
    int getGroupIndex() const { return mGroupIndex; }
    // Byte 4 of the kept packet (220 read, 221 write), -1 when there is none.
    int getMsgType() const;
    QByteArray getPacket() const { return mPacket; }
    QList<int> getTlvPositionList() const { return mEntryPositions; }

private:
    QByteArray mPacket;
    bool mValid = false;
    QList<int> mEntryPositions;
    int mEntryNumber = 0;
    int mUnitIndex = 0;
    int mGroupIndex = 0;
};

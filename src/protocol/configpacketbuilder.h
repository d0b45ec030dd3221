#pragma once

#include <QByteArray>
#include <QList>

class ConfigEntryHeader;

// A configuration request under construction: 0x02, length, unit kind, unit byte, message type,
// group index, entries, CRC-16/XMODEM high byte first. The caller owns the entries.
class ConfigPacketBuilder
{
public:
    static constexpr int headerSize = 6;
    static constexpr int maximumPacketSize = 255; // the length byte cannot count further

    ConfigPacketBuilder() = default;
    ConfigPacketBuilder(int entryNum, int unitByte, int msgType, int groupIndex,
                        const QList<ConfigEntryHeader *> &entries = {});

    void setEntryNum(int value) { mEntryNum = value; }
    void setUnitByte(int value) { mUnitByte = value; }
    void setMsgType(int value) { mMsgType = value; }
    void setGroupIndex(int value) { mGroupIndex = value; }
    void setEntries(const QList<ConfigEntryHeader *> &entries) { mEntries = entries; }
    void addEntry(ConfigEntryHeader *entry) { mEntries.append(entry); }

    int entryNum() const { return mEntryNum; }
    int unitByte() const { return mUnitByte; }
    int msgType() const { return mMsgType; }
    int groupIndex() const { return mGroupIndex; }
    QList<ConfigEntryHeader *> entries() const { return mEntries; }

    // The finished packet. Empty when an entry cannot be written (null, negative id, size code 1
    // or above 3) or the packet would not fit its length byte: a request is sent whole or not at all.
    QByteArray build() const;

private:
    QList<ConfigEntryHeader *> mEntries;
    int mEntryNum = 0;
    int mUnitByte = 0;
    int mMsgType = 0;
    int mGroupIndex = 0;
};

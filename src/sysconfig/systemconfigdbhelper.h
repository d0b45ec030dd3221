#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class ConfigPacketValidator;

// The request state of the system-configuration exchange: the pending request's message type,
// entry option and group index, the units still to be queried, and the failure lines recorded
// from answers to a write.
class SystemConfigDbHelper : public QObject
{
    Q_OBJECT

public:
    static SystemConfigDbHelper *instance();

    // Starts a request: units are unit indexes, queried in list order.
    void setRequest(int msgType, int entryOption, const QList<int> &devices);

    int getRequestMsgType() const { return mMsgType; }
    int getRequestEntryOption() const { return mEntryOption; }
    int getRequestGroupIndex() const { return mGroupIndex; }
    void setRequestGroupIndex(int index) { mGroupIndex = index; }
    QList<int> getRequestDeviceList() const { return mDevices; }
    // The unit at index, -1 when out of range.
    int getRequestDeviceValue(int index) const { return mDevices.value(index, -1); }
    void removeFirstRequestDevice();

    // Takes a validated answer: records a failure line for every entry whose write was refused.
    // Returns whether the answer updated anything.
    bool updateData(const ConfigPacketValidator &answer);
    QStringList getFailedItemList() const { return mFailedItems; }
    void clearFailedItems() { mFailedItems.clear(); }

private:
    SystemConfigDbHelper() = default;

    int mMsgType = 0;
    int mEntryOption = 0;
    int mGroupIndex = 0;
    QList<int> mDevices;
    QStringList mFailedItems;
};

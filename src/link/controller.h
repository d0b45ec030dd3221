#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Trivak {
namespace device {

// Answers what depends on the host device rather than on the plant: desktop or phone-sized layout, screen
// scale, and the name of the Wi-Fi network the computer is on. Also the platform hooks the rest of the system
// calls at fixed moments; on the desktop they do nothing.
class Controller : public QObject
{
    Q_OBJECT

public:
    // The network-name query never blocks its caller longer than this.
    static constexpr int kSsidQueryTimeoutMs = 3000;

    static Controller *instance();

    virtual bool isDesktop();
    virtual double scaleFactor(int width, int height);
    virtual void onMainWindowShown();
    virtual void notifyFilesCreated();
    // Name of the connected Wi-Fi network; empty when there is none or the system tool is missing or slow.
    virtual QString currentWiFiSsid();
    virtual void notifyFileSaved(QString url);
    virtual int platformSdkVersion();

    // Sets QT_SCALE_FACTOR for a layout designed at width x height and returns the scale. Must run before
    // the application object exists.
    double applyScreenScale(int width, int height);

    // Readers of the system tools' output, kept apart from the process handling.
    // "netsh wlan show interfaces": the last "SSID : name" line (not BSSID) wins.
    static QString ssidFromNetshOutput(const QByteArray &output);
    // "nmcli -t -f active,ssid dev wifi": the last line whose active field is "yes".
    static QString ssidFromNmcliOutput(const QByteArray &output);
    // "iwgetid -r": the first line.
    static QString ssidFromIwgetidOutput(const QByteArray &output);

public slots:
    virtual void onRequest(QString command);

signals:
    void response(QString command);

protected:
    explicit Controller(QObject *parent = nullptr);
};

} // namespace device
} // namespace Trivak

#pragma once

#include <QString>
#include <QUrl>

// Where the program's download server lives. The base address is a persisted option (organisation
// "Ostrel", group "Download", key "baseUrl") that a site sets to its own server; the environment
// variable OSTREL_DOWNLOAD_BASE_URL overrides it (tests, staging). Paths of the server's files are
// relative to the base.
class DownloadServer
{
public:
    static constexpr char DefaultBaseUrl[] = "https://downloads.ostrel.example/";
    static constexpr char EnvironmentVariable[] = "OSTREL_DOWNLOAD_BASE_URL";
    static constexpr char SettingsGroup[] = "Download";
    static constexpr char SettingsKey[] = "baseUrl";

    // The help folder, also the probe of the reachability check.
    static constexpr char HelpFolder[] = "Autoupdate/mobileOstrel/Help/";
    static constexpr char VersionFile[] = "Autoupdate/Ostrel/high_version/update_info.ini";
    static constexpr char InstallerFile[] = "Autoupdate/Ostrel/high_version/Ostrel_Install_KOR.ext";

    // Always an http or https address ending in "/"; an unusable setting falls back to the default.
    static QUrl baseUrl();
    static void setBaseUrl(const QUrl &url);
    static QUrl url(const QString &relativePath);

    // Accepts only absolute http/https addresses with a host; adds the trailing "/".
    static QUrl normalisedBase(const QUrl &url);
};

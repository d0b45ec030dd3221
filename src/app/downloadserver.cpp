/*
 * Finds the download server's base address: first the environment variable, then the stored
 * setting, then the built-in default. Each candidate is checked by normalisedBase(), and url()
 * resolves file paths against the result.
 */
#include "app/downloadserver.h"

#include "model/settingskeys.h"

#include <QSettings>

QUrl DownloadServer::normalisedBase(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    // A query or fragment would end up between the base and every path below it.
    QUrl base = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    // Without the slash, resolving "Help/" against ".../files" would replace "files" instead of
    // going below it.
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    return base;
}

QUrl DownloadServer::baseUrl()
{
    const QByteArray fromEnvironment = qgetenv(EnvironmentVariable);
    if (!fromEnvironment.isEmpty()) {
        const QUrl base = normalisedBase(QUrl(QString::fromUtf8(fromEnvironment)));
        if (base.isValid())
            return base;
    }
    QSettings store(QString::fromLatin1(settings::store::Organization), QString::fromLatin1(SettingsGroup));
    const QUrl stored = normalisedBase(QUrl(store.value(QString::fromLatin1(SettingsKey)).toString()));
    // setBaseUrl stores the text unchecked, so an unusable stored value is only caught here and
    // gives the default.
    return stored.isValid() ? stored : QUrl(QString::fromLatin1(DefaultBaseUrl));
}

void DownloadServer::setBaseUrl(const QUrl &url)
{
    QSettings store(QString::fromLatin1(settings::store::Organization), QString::fromLatin1(SettingsGroup));
    store.setValue(QString::fromLatin1(SettingsKey), url.toString());
}

QUrl DownloadServer::url(const QString &relativePath)
{
    // A relative path that starts with "/", or a full address, replaces the base path instead of
    // extending it.
    return baseUrl().resolved(QUrl(relativePath));
}

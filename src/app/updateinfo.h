#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

// What the server's version file says. Its first line names the latest version after its last "="
// ("version=1.1.4"); a later line "sha256=<64 hex digits>" carries the installer's digest.
class UpdateInfo
{
public:
    // Longer version files are not read: the file is a few lines.
    static constexpr int MaxFileSize = 64 * 1024;

    static UpdateInfo parse(const QByteArray &content);

    // The latest version as the first line gives it, surrounding white space removed.
    QString latestText() const { return m_latestText; }
    // Valid only when the text is digits and dots ("1.1.4"); anything else is refused.
    QVersionNumber latest() const { return m_latest; }
    bool hasValidVersion() const { return !m_latest.isNull(); }
    // 32 raw bytes, or empty when no usable digest line is present.
    QByteArray sha256() const { return m_sha256; }

    // Digits and dots only, at most 32 characters; otherwise a null version.
    static QVersionNumber parseVersion(const QString &text);

private:
    QString m_latestText;
    QVersionNumber m_latest;
    QByteArray m_sha256;
};

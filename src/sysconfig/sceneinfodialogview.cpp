/*
 * Builds a read-only text dialog whose body comes from infoText for the chosen type and the
 * language PacketCheck reports, shown as HTML for the glossary and as plain text for the others.
 * Only the constructor decides first-run mode: only for the terms, and only while firstRunRecorded
 * finds no flag. In that mode it writes the flag at once and shows the OK button, which is wired
 * to accept, while keyPressEvent keeps Escape from closing the dialog.
 */
#include "sysconfig/sceneinfodialogview.h"

#include "protocol/packetcheck.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// The store of the first-run flag; its application name is kept as released so existing flags still count.
const char kOrganisation[] = "Ostrel";
const char kFirstRunStore[] = "FristRun";
const char kFirstRunKey[] = "firstRun";
} // namespace

sceneInfoDialogView::sceneInfoDialogView(int type, QWidget *parent) : QDialog(parent), m_type(type)
{
    setWindowTitle(QStringLiteral("Ostrel"));
    resize(600, 480);

    auto *layout = new QVBoxLayout(this);
    m_browser = new QTextBrowser(this);
    // Clicking a link in the glossary HTML does not navigate the browser, so the text stays in
    // place.
    m_browser->setOpenLinks(false);
    const bool korean = PacketCheck::language() == QLocale::Korean;
    const QString body = infoText(type, korean);
    if (type == Glossary)
        m_browser->setHtml(body);
    else
        m_browser->setPlainText(body);
    layout->addWidget(m_browser);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setVisible(false);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_okButton, 0, Qt::AlignHCenter);

    // Any stored value counts as recorded, so the false written below is enough to keep every
    // later opening out of first-run mode.
    if (type == ServiceTerms && !firstRunRecorded()) {
        m_firstRun = true;
        setModal(true);
        // Keeps the title bar but drops its close button, so the window frame offers no way to
        // close the dialog.
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
        m_okButton->setVisible(true);
        // Recorded as soon as the terms are on screen, so a crash or kill later still counts them as shown.
        QSettings store(QString::fromLatin1(kOrganisation), QString::fromLatin1(kFirstRunStore));
        store.setValue(QString::fromLatin1(kFirstRunKey), false);
        store.sync();
    }
}

QString sceneInfoDialogView::text() const
{
    return m_browser->toPlainText();
}

bool sceneInfoDialogView::firstRunRecorded()
{
    QSettings store(QString::fromLatin1(kOrganisation), QString::fromLatin1(kFirstRunStore));
    return store.value(QString::fromLatin1(kFirstRunKey)).isValid();
}

QString sceneInfoDialogView::infoText(int type, bool korean)
{
    const QString lang = korean ? QStringLiteral("ko") : QStringLiteral("en");
    QString path;
    // For example, type 8 in English opens :/resource/accessTerms/terms_en.txt from the
    // compiled-in resources.
    switch (type) {
    case Glossary:
        path = QStringLiteral(":/resource/glossary/glossary_%1.html").arg(lang);
        break;
    case ServiceTerms:
        path = QStringLiteral(":/resource/accessTerms/terms_%1.txt").arg(lang);
        break;
    case OpenSourceLicense:
        path = QStringLiteral(":/resource/license/opensource_%1.txt").arg(lang);
        break;
    default:
        return QString();
    }
    QFile file(path);
    // An unknown type and a resource that cannot be opened both yield an empty string, which the
    // constructor shows as an empty page.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void sceneInfoDialogView::keyPressEvent(QKeyEvent *event)
{
    // In first-run mode only the OK button ends the dialog.
    if (m_firstRun && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

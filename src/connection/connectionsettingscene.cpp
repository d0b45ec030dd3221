/*
 * Drives the connection wizard: a sliding stack whose first page picks the link kind and whose
 * further pages are built on demand, started disabled and deleted after the stack slides back
 * below them. Navigation goes through pushPage and back; the end of each slide
 * (onAnimationFinished) trims the stack and enables the page on top. The protocol check is
 * requested by signal and its result comes back through onCheckedProtocolComplete, with a loading
 * overlay shown in between. The connection profile is read from QSettings into Settings at
 * construction and written back when the model page is confirmed.
 */
#include "connection/connectionsettingscene.h"

#include "app/loadingview.h"
#include "app/slidingstackedwidget.h"
#include "connection/connectionsettingbaudrateview.h"
#include "connection/connectionsettingcheckstatusview.h"
#include "connection/connectionsettingcomportlistview.h"
#include "connection/connectionsettingcomportview.h"
#include "connection/connectionsettingconnectplaceview.h"
#include "connection/connectionsettingmodeltypeview.h"
#include "connection/connectionsettingmodelview.h"
#include "connection/connectionsettingmoduleview.h"
#include "connection/connectionsettingoduview.h"
#include "connection/connectionsettingpetnameview.h"
#include "connection/connectionsettingrefrigerantview.h"
#include "link/iodevicemanager.h"
#include "model/settings.h"
#include "model/settingskeys.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMessageBox>
#include <QSettings>
#include <QVBoxLayout>

namespace {

namespace store = settings::store;

QVariant profileValue(const char *key, const QVariant &fallback)
{
    // Opened per read under the organization and connection group, the same scope
    // saveConnectionSettings writes to.
    QSettings profile(QLatin1String(store::Organization), QLatin1String(store::group::Connection));
    return profile.value(QLatin1String(key), fallback);
}

// A count from the profile; a value that is not a number or lies outside 0..top (an edited or damaged store)
// is brought into range, so no page indexes past its name lists.
int storedCount(const char *key, int top)
{
    // Read as text, so a count reads the same from the cache as from the file (1.5 is no count either way).
    bool ok = false;
    // Examples with top 64: "12" gives 12, "70" logs a warning and gives 64, "-3" logs and gives
    // 0, "x" or a missing key gives 0.
    const int value = profileValue(key, 0).toString().toInt(&ok);
    if (!ok)
        return 0;
    if (value < 0 || value > top)
        qWarning().noquote() << "Connection profile:" << key << value << "out of range, using" << qBound(0, value, top);
    return qBound(0, value, top);
}

QString storedText(const char *key)
{
    const QVariant value = profileValue(key, QString());
    // A value that cannot become text gives an empty string.
    return value.canConvert<QString>() ? value.toString() : QString();
}

// A wizard page is built disabled until its slide ends, and its left title button goes back one page.
template <class Page> Page *newPage(ConnectionSettingScene *scene, void (ConnectionSettingScene::*back)())
{
    auto *page = new Page(scene);
    // onAnimationFinished enables it once the slide onto it ends, so a tap during the slide does
    // nothing.
    page->setEnabled(false);
    // back is passed as a member pointer, so every page built here returns through slideInPrev.
    QObject::connect(page, &Page::titleLeftClicked, scene, back);
    return page;
}

} // namespace

ConnectionSettingScene::ConnectionSettingScene(QWidget *parent, Qt::WindowFlags f) : QWidget(parent, f)
{
    m_stack = new SlidingStackedWidget(this);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The link-kind page is the only page not built through newPage: it starts enabled and never
    // leaves the stack, since onAnimationFinished drops pages only above the current one, and
    // going back from it cancels the wizard instead.
    m_stack->addWidget(createModuleView());
    layout->addWidget(m_stack);
    setLayout(layout);

    // Created after the stack, so it lies above every page.
    m_loadingView = new LoadingView(this);
    m_loadingView->hide();

    // Profile values go into Settings before any later page is built, so each page starts from
    // them.
    loadConnectionSettings();
    loadSiteInfo();
}

ConnectionSettingScene::~ConnectionSettingScene() = default;

bool ConnectionSettingScene::isLoadingViewVisible() const
{
    return m_loadingView->isVisible();
}

// --- Page factories -------------------------------------------------------------------------------------

QWidget *ConnectionSettingScene::createModuleView()
{
    auto *view = new ConnectionSettingModuleView(this);
    connect(view, &ConnectionSettingModuleView::titleLeftClicked, this, [this] {
        // Going back from the first page hides the wizard and reports cancel instead of sliding.
        hide();
        emit cancel();
    });
    connect(view, &ConnectionSettingModuleView::titleRightClicked, this, &ConnectionSettingScene::onModuleViewNext);
    return view;
}

QWidget *ConnectionSettingScene::createComPortView()
{
    auto *view = newPage<ConnectionSettingComPortView>(this, &ConnectionSettingScene::back);
    // Next on the serial port page starts the protocol check.
    connect(view, &ConnectionSettingComPortView::titleRightClicked, this, &ConnectionSettingScene::startProtocolCheck);
    connect(view, &ConnectionSettingComPortView::showComPortListView, this,
            [this] { pushPage(createComPortListView()); });
    connect(view, &ConnectionSettingComPortView::showBaudRateView, this, [this] { pushPage(createBaudrateView()); });
    connect(view, &ConnectionSettingComPortView::showConnectPlaceView, this,
            [this] { pushPage(createConnectPlaceView()); });
    return view;
}

QWidget *ConnectionSettingScene::createComPortListView()
{
    return newPage<ConnectionSettingComPortListView>(this, &ConnectionSettingScene::back);
}

QWidget *ConnectionSettingScene::createBaudrateView()
{
    return newPage<ConnectionSettingBaudrateView>(this, &ConnectionSettingScene::back);
}

QWidget *ConnectionSettingScene::createConnectPlaceView()
{
    return newPage<ConnectionSettingConnectPlaceView>(this, &ConnectionSettingScene::back);
}

QWidget *ConnectionSettingScene::createCheckStatusView()
{
    auto *view = newPage<ConnectionSettingCheckStatusView>(this, &ConnectionSettingScene::back);
    // After a found device, next opens the model page, whose confirm ends the wizard.
    connect(view, &ConnectionSettingCheckStatusView::titleRightClicked, this, [this] { pushPage(createModelView()); });
    connect(view, &ConnectionSettingCheckStatusView::showDebuggingView, this,
            &ConnectionSettingScene::showDebuggingView);
    return view;
}

QWidget *ConnectionSettingScene::createModelView()
{
    auto *view = newPage<ConnectionSettingModelView>(this, &ConnectionSettingScene::back);
    // The page pointer is captured so the confirm handler can read its text fields.
    connect(view, &ConnectionSettingModelView::titleRightClicked, this, [this, view] { onModelViewConfirmed(view); });
    connect(view, &ConnectionSettingModelView::showModelTypeView, this, [this] { pushPage(createModelTypeView()); });
    connect(view, &ConnectionSettingModelView::showPetNameView, this, [this] { pushPage(createPetNameView()); });
    connect(view, &ConnectionSettingModelView::showODUView, this, [this] { pushPage(createOduView()); });
    connect(view, &ConnectionSettingModelView::showRefrigerantTypeView, this,
            [this] { pushPage(createRefrigerantView()); });
    return view;
}

QWidget *ConnectionSettingScene::createModelTypeView()
{
    return newPage<ConnectionSettingModelTypeView>(this, &ConnectionSettingScene::back);
}

QWidget *ConnectionSettingScene::createPetNameView()
{
    return newPage<ConnectionSettingPetNameView>(this, &ConnectionSettingScene::back);
}

QWidget *ConnectionSettingScene::createOduView()
{
    return newPage<ConnectionSettingODUView>(this, &ConnectionSettingScene::back);
}

QWidget *ConnectionSettingScene::createRefrigerantView()
{
    return newPage<ConnectionSettingRefrigerantView>(this, &ConnectionSettingScene::back);
}

// --- Navigation -----------------------------------------------------------------------------------------

void ConnectionSettingScene::pushPage(QWidget *page)
{
    // A push during a running slide leaves the page above the current one; the end of that slide drops it.
    m_stack->addWidget(page);
    m_stack->slideInNext();
}

void ConnectionSettingScene::back()
{
    // The page left behind is not deleted here; onAnimationFinished removes it when the slide
    // ends.
    m_stack->slideInPrev();
}

void ConnectionSettingScene::onAnimationFinished()
{
    // Example: stack [link kind, serial port, baud rate] after back ends on index 1, so the baud
    // rate page is removed and deleted and the serial port page is enabled.
    while (m_stack->currentIndex() < m_stack->count() - 1) {
        QWidget *page = m_stack->widget(m_stack->count() - 1);
        m_stack->removeWidget(page);
        delete page;
    }
    // After the loop the last page is the current one; the pointer is null only on an empty stack.
    if (QWidget *current = m_stack->widget(m_stack->count() - 1))
        current->setEnabled(true);
}

void ConnectionSettingScene::onModuleViewNext()
{
    switch (Settings::instance()->communicationIODeviceType()) {
    case IODeviceManager::SERIAL_PORT_IO_DEVICE:
        // A serial link with no port listed stops here with a warning and stays on the first page.
        if (IODeviceManager::instance()->portNameList().isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("Ostrel"), tr("The serial port device can not be found."),
                                 QMessageBox::Ok);
            return;
        }
        pushPage(createComPortView());
        break;
    case IODeviceManager::BT_SERIAL_PORT_IO_DEVICE:
    // BT_SERIAL_PORT_IO_DEVICE and Wi-Fi links need no port page and go straight to the check; any
    // other kind does nothing.
    case IODeviceManager::WIFI_SOCKET_IO_DEVICE:
        startProtocolCheck();
        break;
    default:
        break;
    }
}

// --- Protocol check -------------------------------------------------------------------------------------

void ConnectionSettingScene::startProtocolCheck()
{
    // The technician may keep a live connection instead; the main widget has said so already.
    if (!emit checkAndNoticeDisconnect())
        return;
    // The overlay is raised before the request goes out and stays until onCheckedProtocolComplete
    // hides it.
    showLoadingView();
    emit checkedProtocol();
}

void ConnectionSettingScene::onCheckedProtocolComplete(int result)
{
    qDebug() << "onCheckedProtocolComplete" << result;
    // Only the timeout and not-found texts depend on the link kind; any link other than a serial
    // port gets the Wi-Fi text.
    const bool serial = Settings::instance()->communicationIODeviceType() == IODeviceManager::SERIAL_PORT_IO_DEVICE;
    switch (result) {
    case CheckFound:
        pushPage(createCheckStatusView());
        break;
    case CheckTimeout:
        showResultBox(QStringLiteral("Time out"), serial ? tr("error message serial") : tr("error message wifi"));
        break;
    case CheckNotFound:
        showResultBox(QStringLiteral("Not found"), serial ? tr("error message serial") : tr("error message wifi"));
        break;
    // Any result outside the three CheckResult values lands here.
    default:
        showResultBox(QStringLiteral("Ostrel"), QStringLiteral("Unknown error"));
        break;
    }
    // Comes after the result box, which is modal, so the overlay stays up until the box is
    // dismissed; for a found device it is hidden as the next page slides in.
    hideLoadingView();
}

void ConnectionSettingScene::showResultBox(const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    // exec blocks until the box is closed and the attribute deletes it then, so boxes do not pile
    // up as children of the scene.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

void ConnectionSettingScene::showLoadingView()
{
    // Sized to the whole scene on each show, so a resize since the last check is followed, and
    // raised above the stack.
    m_loadingView->setGeometry(rect());
    m_loadingView->raise();
    m_loadingView->show();
}

void ConnectionSettingScene::hideLoadingView()
{
    m_loadingView->hide();
}

// --- Confirm and the connection profile -----------------------------------------------------------------

void ConnectionSettingScene::onModelViewConfirmed(ConnectionSettingModelView *view)
{
    Settings *settings = Settings::instance();
    // Empty count fields store 0; this runs before the site checks, so it holds even when confirm
    // stops below.
    if (view->iduCountText().isEmpty())
        settings->setIdu(0);
    if (view->hruCountText().isEmpty())
        settings->setHru(0);

    const QString siteTexts[] = {view->distributorText(), view->installerText(), view->modelText(),
                                 view->siteNameText()};
    for (const QString &text : siteTexts) {
        // Whitespace-only text counts as empty; the first empty field shows one message and leaves
        // the wizard open with nothing written to the profile.
        if (text.trimmed().isEmpty()) {
            auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Ostrel"), tr("lang_empty_info"),
                                        QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->exec();
            return;
        }
    }

    // Written before connectionDone, so whoever handles that signal finds the profile already
    // stored.
    saveConnectionSettings();
    emit connectionDone();
    // hide triggers hideEvent, which slides the stack back to the first page; this close is not
    // spontaneous, so closeEvent keeps the link open.
    hide();
    close();
}

void ConnectionSettingScene::saveConnectionSettings()
{
    const Settings *settings = Settings::instance();
    QSettings profile(QLatin1String(store::Organization), QLatin1String(store::group::Connection));
    // Settings::odu is stored as the index it holds, which storedCount later bounds by
    // kMaxOduIndex.
    profile.setValue(QLatin1String(store::key::OduCount), settings->odu());
    profile.setValue(QLatin1String(store::key::IduCount), settings->idu());
    profile.setValue(QLatin1String(store::key::HruCount), settings->hru());
    profile.setValue(QLatin1String(store::key::Comport), settings->communicationComport());
    profile.setValue(QLatin1String(store::key::Distributor), settings->distributor());
    profile.setValue(QLatin1String(store::key::Installer), settings->installer());
    profile.setValue(QLatin1String(store::key::Model), settings->productModelName());
    profile.setValue(QLatin1String(store::key::SiteName), settings->installedPlace());
    profile.setValue(QLatin1String(store::key::OduProductGroup), settings->productStr());
    profile.setValue(QLatin1String(store::key::OduModelName), settings->petStr());
    profile.setValue(QLatin1String(store::key::DipSwitch), settings->communicationBaudRate());
    // sync forces the write now so status can report a failure, which is only logged; the wizard
    // still finishes.
    profile.sync();
    if (profile.status() != QSettings::NoError)
        qWarning() << "Connection profile could not be written:" << profile.fileName();
}

void ConnectionSettingScene::loadConnectionSettings()
{
    Settings *settings = Settings::instance();
    settings->setCommunicationComport(storedText(store::key::Comport));
    // Counts are clamped to the header constants; the ODU page's four rows match kMaxOduIndex 3.
    settings->setOdu(storedCount(store::key::OduCount, kMaxOduIndex));
    settings->setIdu(storedCount(store::key::IduCount, kMaxIduCount));
    settings->setHru(storedCount(store::key::HruCount, kMaxHruCount));
    // Made once here; onAnimationFinished is what enables and deletes pages, so without this
    // connection pages stay disabled and are never freed.
    connect(m_stack, &SlidingStackedWidget::animationFinished, this, &ConnectionSettingScene::onAnimationFinished);
}

void ConnectionSettingScene::loadSiteInfo()
{
    Settings *settings = Settings::instance();
    // Site texts come back unchanged, or empty when the key is missing.
    settings->setDistributor(storedText(store::key::Distributor));
    settings->setInstaller(storedText(store::key::Installer));
    settings->setProductModelName(storedText(store::key::Model));
    settings->setInstalledPlace(storedText(store::key::SiteName));
}

// --- Window events --------------------------------------------------------------------------------------

void ConnectionSettingScene::keyPressEvent(QKeyEvent *)
{
    // Keys that reach the wizard window do nothing (Escape must not close it halfway through a check).
}

void ConnectionSettingScene::closeEvent(QCloseEvent *event)
{
    // Only a close from the window frame drops the link a running check may have opened.
    if (event->spontaneous()) {
        // The overlay is hidden too, since a check may still be running when the window is closed.
        hideLoadingView();
        IODeviceManager::instance()->closeIODevice();
        emit closeDialog();
    }
    // The base call leaves the event accepted, so the window closes in either case.
    QWidget::closeEvent(event);
}

void ConnectionSettingScene::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Once that slide ends, onAnimationFinished deletes every page above the first, so a reopened
    // wizard starts from the link-kind page.
    if (m_stack->currentIndex() != 0)
        m_stack->slideInIdx(0);
}

// The main widget's commands: the windows and dialogs the menus and views open, recording and report
// requests, the configuration tool and the AI engine functions.

#include "app/ostrel.h"

#include "app/externalcommlink.h"
#include "app/menuconfig.h"
#include "app/noticedialog.h"
#include "app/progressdlg.h"
#include "app/updatecontroller.h"
#include "control/autodefrostcontrolview.h"
#include "control/autotestrunview.h"
#include "control/autotuningcontrolview.h"
#include "control/doascontrolview.h"
#include "control/iducontrol.h"
#include "control/idueevcontrolview.h"
#include "control/oducontrolsingleview.h"
#include "control/oducontrolview.h"
#include "control/singlecontrolview.h"
#include "control/twosetcontrolview.h"
#include "link/controller.h"
#include "model/reportdatadbhelper.h"
#include "model/settings.h"
#include "model/unitconversioncontroller.h"
#include "monitoring/debuggingviewer.h"
#include "monitoring/monitoringviewer.h"
#include "protocol/vrf/aicontrollerprotocolparser.h"
#include "savedata/blackboxviewer.h"
#include "savedata/filetreeview.h"
#include "savedata/filetreewidgetitem.h"
#include "savedata/reportdatacontroller.h"
#include "savedata/saveddatacontroller.h"
#include "sysconfig/sceneinfodialogview.h"
#include "sysconfig/systemconfigurationbase.h"
#include "sysconfig/systemconfigurationlandscape.h"
#include "sysconfig/troubleshootingguide.h"

#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

namespace {

// Protocol types of the single-split and residential families, whose outdoor unit has its own control window.
bool isSingleFamily(int protocolType)
{
    // Only the types listed here count as the single family. Any other type, including 0 (the
    // auto-detecting parser), returns false, so onShowODUControlView falls back to the multi-unit
    // outdoor window.
    switch (protocolType) {
    case 1017:
    case 1020:
    case 1023:
    case 1024:
    case 1025:
    case 1028:
    case 1029:
        return true;
    default:
        return false;
    }
}

// Ends a modal run when its dialog hides itself without finishing (the auto test run does so once the test
// run has started); otherwise the nested loop would never return and the hidden dialog never be destroyed.
class HideWatcher : public QObject
{
public:
    // The loop is held through a QPointer, so a loop destroyed before the dialog hides is never
    // touched.
    HideWatcher(QEventLoop *loop, QObject *parent) : QObject(parent), m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Any Hide of a watched object ends the run. The event is still passed on, so the dialog
        // handles its own hide as usual.
        if (event->type() == QEvent::Hide && m_loop)
            m_loop->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QEventLoop> m_loop;
};

// Shows dialog and waits for it in a nested loop owned by loopParent, so the caller blocks while other
// windows keep working. The run ends on finished(int) or when the dialog hides.
void runModal(QDialog &dialog, QObject *loopParent)
{
    // The loop lives on the heap under loopParent. It goes with that parent if the parent is
    // destroyed, and otherwise is deleted after exec returns.
    auto *loop = new QEventLoop(loopParent);
    QObject::connect(&dialog, &QDialog::finished, loop, &QEventLoop::quit);
    // The watcher has no parent and lives on this stack frame. It is removed from the dialog
    // before it goes out of scope.
    HideWatcher watcher(loop, nullptr);
    dialog.installEventFilter(&watcher);
    // The dialog must be shown before exec; a dialog that never shows and never finishes would
    // leave the loop running.
    dialog.showNormal();
    loop->exec(QEventLoop::DialogExec);
    dialog.removeEventFilter(&watcher);
    loop->deleteLater();
}

} // namespace

// --- Windows and dialogs -------------------------------------------------------------------------------------

void Ostrel::showInfoDialogLater(int type)
{
    // The dialog is opened on the next pass of the event loop, after the calling slot (a menu
    // click, say) has returned. The guard drops the call if this widget was destroyed in between.
    QPointer<Ostrel> self(this);
    QTimer::singleShot(0, [self, type] {
        if (!self)
            return;
        // The dialog lives on the lambda's stack with the main window as parent, and is destroyed
        // as soon as runModal returns.
        sceneInfoDialogView dialog(type, self->parentWidget());
        runModal(dialog, self);
    });
}

// This and the next two commands open their info page the same deferred way; only the page type
// differs.
void Ostrel::doShowGlossary()
{
    showInfoDialogLater(sceneInfoDialogView::Glossary);
}

void Ostrel::doShowServiceTerms()
{
    showInfoDialogLater(sceneInfoDialogView::ServiceTerms);
}

void Ostrel::doShowOpenSourceLicense()
{
    showInfoDialogLater(sceneInfoDialogView::OpenSourceLicense);
}

void Ostrel::showAccessTurmFirstRun()
{
    qDebug() << "showAccessTurmFirstRun";
    // Any stored value, true or false, means the terms were shown before.
    if (sceneInfoDialogView::firstRunRecorded())
        return;
    qDebug() << "not valid";
    // Reached only while no first-run value is stored, so the service terms open once per
    // installation.
    doShowServiceTerms();
}

void Ostrel::onShowNoticeMsg()
{
    // The notice concerns a storage-policy change of mobile platforms; desktops answer level 0.
    if (Trivak::device::Controller::instance()->platformSdkVersion() < 30)
        return;
    // runModal blocks here until the notice is closed or hidden.
    NoticeDialog dialog(tr("lang_sdk30_info"), parentWidget());
    runModal(dialog, this);
}

void Ostrel::onShowDebuggingView()
{
    if (!debugging_viewer_)
        return;
    // The same command toggles the window. Desktops get a normal window; other platforms get a
    // maximized one.
    if (debugging_viewer_->isVisible())
        debugging_viewer_->hide();
    else if (Trivak::device::Controller::instance()->isDesktop())
        debugging_viewer_->show();
    else
        debugging_viewer_->showMaximized();
}

void Ostrel::onShowODUControlView()
{
    const int protocolType = Settings::instance()->protocolType();
    qDebug() << "onShowODUControlView Settings::instance()->protocolType(): " << protocolType;
    // The window is chosen by the stored protocol type; for example 1024 selects the single view.
    // A view that was never built is null, and then nothing opens.
    QWidget *window = isSingleFamily(protocolType) ? static_cast<QWidget *>(odu_control_single_view_)
                                                   : static_cast<QWidget *>(odu_control_view_);
    if (window)
        window->show();
}

void Ostrel::onShowAutoDefrostControlView()
{
    if (!auto_defrost_view_)
        return;
    // The outdoor window is shown first, so the defrost window, shown after it, lands on top.
    onShowODUControlView();
    auto_defrost_view_->show();
}

void Ostrel::onShowIDUEEVControlView()
{
    // Built on first use with this widget as parent. resetControlWindows deletes it, so a later
    // call builds a new one.
    if (!idu_eev_view_)
        idu_eev_view_ = new IDUEEVControlView(this);
    idu_eev_view_->show();
}

void Ostrel::onShowSingleControlView()
{
    if (!single_control_view_)
        single_control_view_ = new SingleControlView(this);
    single_control_view_->show();
}

void Ostrel::onShowAutoTuningControlView()
{
    // A shared instance created under this widget; repeated calls show the same window.
    AutoTuningControlView::instance(this)->show();
}

void Ostrel::onShowAutoTestRunView()
{
    // The dialog is parented to this widget rather than to the main window, unlike the info pages.
    QPointer<Ostrel> self(this);
    QTimer::singleShot(0, [self] {
        if (!self)
            return;
        AutoTestRunView dialog(self);
        runModal(dialog, self);
    });
}

void Ostrel::onShowUnitConversionOption()
{
    // Only the controller is guarded, since it may be destroyed before the deferred call runs.
    QPointer<UnitConversionController> controller(unit_conversion_controller_);
    QTimer::singleShot(0, [controller] {
        if (controller)
            controller->doShowDialog();
    });
}

void Ostrel::onShowTroubleShootingGuideOption()
{
    QPointer<Ostrel> self(this);
    QTimer::singleShot(0, [self] {
        if (!self)
            return;
        // The same deferred, guarded modal run as the info pages.
        troubleShootingGuide dialog(self->parentWidget());
        runModal(dialog, self);
    });
}

void Ostrel::onShowExternalCommLinkView()
{
    // A single shared window, toggled like the debugging view.
    ExternalCommLink *window = ExternalCommLink::instance(this);
    if (window->isVisible())
        window->hide();
    else
        window->show();
}

void Ostrel::checkUpdate()
{
    qDebug() << "checkUpdate";
    UpdateController::instance()->checkUpdate();
}

void Ostrel::resetControlWindows()
{
    // The lazily built windows are deleted, not hidden. Their pointers are nulled so the show
    // commands build them again.
    delete idu_eev_view_;
    idu_eev_view_ = nullptr;
    delete system_config_view_;
    system_config_view_ = nullptr;
    // The configuration tool starts again with its serial-number request.
    Settings::instance()->setIsInitBreltSerialData(false);
    delete single_control_view_;
    single_control_view_ = nullptr;

    // The shared monitoring and two-set views are kept; only their data and table are cleared.
    MonitoringViewer::instance(this)->clearDataViewer();
    TwoSetControlView *twoSet = TwoSetControlView::instance(this);
    twoSet->resetTable();
    twoSet->hide();

    // The indoor control window is kept. It goes back to its first tab, and its initialised flag
    // is cleared so the next run prepares it again.
    if (idu_control_) {
        idu_control_->selectTab(0);
        idu_control_->initialised = false;
        idu_control_->hide();
    }
    if (odu_control_view_)
        odu_control_view_->hide();
    if (odu_control_single_view_)
        odu_control_single_view_->hide();
    if (auto_defrost_view_)
        auto_defrost_view_->hide();
    if (doas_control_view_)
        doas_control_view_->hide();
}

// --- Recording and reports -----------------------------------------------------------------------------------

void Ostrel::onStartDataSave()
{
    // Deferred, with the controller guarded, so the save starts after the calling slot has
    // returned.
    if (!saved_data_controller_)
        return;
    QPointer<SavedDataController> controller(saved_data_controller_);
    QTimer::singleShot(0, [controller] {
        if (controller)
            controller->doStartDataSave(false);
    });
}

void Ostrel::onRequestITRData()
{
    qDebug() << "SAVE ITR DATA";
    // Each report request is dropped quietly when no report controller exists.
    if (report_data_controller_)
        report_data_controller_->doStartItrReport();
}

void Ostrel::onRequestBlackboxData()
{
    qDebug() << "SAVE BLACK BOX";
    if (report_data_controller_)
        report_data_controller_->doStartBlackboxSave();
}

void Ostrel::onRequestModelInfoData()
{
    qDebug() << "SAVE MODEL INFOMATION";
    if (report_data_controller_)
        report_data_controller_->doStartModelInfoSave();
}

void Ostrel::onShowProgressDlg(QString text, int reportType)
{
    // A running request keeps its dialog and its time-out.
    if (!progress_dlg_ || progress_dlg_->isVisible())
        return;
    // The time-out watch is attached even if the report type below turns out to be unknown.
    watchProgressTimeouts(progress_dlg_);

    // Type 0 waits 120 s. Types 1 and 2 scale with the number of indoor units plus HRUs: 20 + 10 =
    // 30 gives 60 s, while 20 + 12 = 32 gives 120 s. Any other type shows no dialog.
    int timeoutMs = 0;
    if (reportType == 0) {
        timeoutMs = 120000;
    } else if (reportType == 1 || reportType == 2) {
        const Settings *settings = Settings::instance();
        const int units = settings->idu() + settings->hru();
        timeoutMs = units <= 30 ? 60000 : 120000;
    } else {
        return;
    }
    progress_dlg_->showDlg(text, timeoutMs);
}

void Ostrel::watchProgressTimeouts(ProgressDlg *dialog)
{
    if (!dialog)
        return;
    // UniqueConnection keeps one connection however often this runs. Both progress dialogs share
    // that one slot, and the dialog argument only serves as a null check.
    connect(Settings::instance(), &Settings::requestTxTypeChanged, this, &Ostrel::onRequestTxTypeChangedForProgress,
            Qt::UniqueConnection);
}

void Ostrel::onRequestTxTypeChangedForProgress()
{
    // A dialog hidden before its time-out ran out keeps that time-out running. Once the request type moves on,
    // its request is over: left running, the time-out would reset the type to normal monitoring in the middle
    // of the next request (another dialog's, or one without a dialog), so it is stopped here.
    for (ProgressDlg *dialog : {progress_dlg_, mAIEventProgressDlg}) {
        // Only hidden dialogs are stopped; a visible one still belongs to the request now running.
        if (dialog && !dialog->isVisible())
            dialog->stopTimer();
    }
}

void Ostrel::onShowBlackboxViewer()
{
    // The connections are made only when the viewer is first created, so reopening it does not
    // stack up handlers.
    if (!BlackboxViewer::existingInstance()) {
        BlackboxViewer *viewer = BlackboxViewer::instance(this);
        connect(viewer, &BlackboxViewer::troubleShootingBtnClicked, this,
                [this](int errorNum) { MonitoringViewer::instance(this)->openTroubleShootingGuide(errorNum); });
        connect(viewer, &BlackboxViewer::saveBBFile, this, [this] {
            // The report file is written only if makeFile succeeds for the blackbox CSV kind.
            if (report_data_controller_ && report_data_controller_->makeFile(ReportDataController::BlackboxCsv))
                report_data_controller_->makeReportDataFile(ReportDataController::BlackboxCsv, true);
        });
        connect(viewer, &BlackboxViewer::doShowProgressDlg, this, [this] {
            // Changing the flags of a visible dialog would hide it and drop the running request's time-out.
            if (!progress_dlg_ || progress_dlg_->isVisible())
                return;
            progress_dlg_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            // Type 0 gives the blackbox read the 120 s time-out.
            onShowProgressDlg(tr("Receiving blackbox data..."), 0);
        });
    }
    BlackboxViewer::existingInstance()->show();
}

void Ostrel::onShowItrConfirmPopup()
{
    // With no warnings the box is still shown, but without text and without the closing question.
    QStringList entries = ReportDataDbHelper::instance()->itrWarnings();
    QString text;
    if (!entries.isEmpty()) {
        entries.append(QObject::tr("lang_check_proceed"));
        text = entries.join(QStringLiteral("\n\n"));
    }
    QMessageBox::warning(this, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

void Ostrel::onShowShareDataFileDialog()
{
    const QString base = QDir::currentPath();
    QList<FileTreeWidgetItem *> items;
    // The four roots are paths under the current working directory. They are built before the
    // deferral and copied into the lambda as pointers.
    items << new FileTreeWidgetItem(nullptr, QStringLiteral("%1/Data").arg(base), tr("lang_data"), 1024)
          << new FileTreeWidgetItem(nullptr, QStringLiteral("%1/BlackBoxData").arg(base), tr("lang_blackbox"), 2)
          << new FileTreeWidgetItem(nullptr, QStringLiteral("%1/ITRData").arg(base), tr("lang_test_run_report"), 2)
          << new FileTreeWidgetItem(nullptr, QStringLiteral("%1/SerialInfo").arg(base), tr("lang_dir_serial_info"), 2);

    QPointer<Ostrel> self(this);
    QTimer::singleShot(0, [self, items] {
        // If this widget is gone, nothing will take the items, so they are deleted here.
        if (!self) {
            qDeleteAll(items);
            return;
        }
        FileTreeView view(items, self->parentWidget());
        view.setWindowModality(Qt::WindowModal);
        view.showMaximized();
        // exec blocks in the dialog's own modal loop until the view closes.
        view.exec();
    });
}

void Ostrel::doShowSystemConfiguration()
{
    Settings *settings = Settings::instance();
    qDebug() << "[Brelt_LOG] isInitBreltSerialData: " << (settings->isInitBreltSerialData() ? "true" : "false");

    if (!settings->isInitBreltSerialData()) {
        // First the outdoor units' serial numbers; the parser opens the tool through showSystemConfigDlg().
        settings->setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE(7));
        settings->setIsInitBreltSerialData(true);
        return;
    }
    // A view that was already built is reused as it is; the connections below are made once, when
    // it is built.
    if (system_config_view_) {
        system_config_view_->show();
        return;
    }

    // A base instance that is not the landscape kind casts to null. The pointer then stays null,
    // so the next call tries again.
    system_config_view_ =
        qobject_cast<SystemConfigurationLandscape *>(SystemConfigurationBase::instance(parentWidget()));
    if (!system_config_view_)
        return;
    // The view is wired to the parser that is current when the view is built. String-based
    // connections are resolved at run time and queued.
    if (protocol_parser_)
        connect(protocol_parser_.data(), SIGNAL(parsingConfigDataComplete(int)), system_config_view_,
                SLOT(onUpdateConfigData(int)), Qt::QueuedConnection);
    system_config_view_->show();
    connect(MonitoringViewer::instance(this), SIGNAL(doUpdateIduCentralAddress(int, QString)), system_config_view_,
            SLOT(onUpdateIduCentralAddressValue(int, QString)), Qt::QueuedConnection);
}

// --- AI engine functions -------------------------------------------------------------------------------------

QString Ostrel::aiFunctionTitle(int txType)
{
    // Types without an entry here, for example 36, get the program's name as the title.
    switch (txType) {
    case 32:
        return tr("lang_bb");
    case 33:
        return tr("lang_bb_event");
    case 34:
        return tr("lang_sw_update");
    case 35:
        return tr("lang_memory_reset");
    case 37:
        return tr("lang_menu_ai_fdd");
    default:
        return QStringLiteral("Ostrel");
    }
}

void Ostrel::onStartAIControllerFunction(settings::requestTx::ENUM_REQUEST_TX_TYPE txType)
{
    // Deferred and guarded like the other dialog commands.
    QPointer<Ostrel> self(this);
    QTimer::singleShot(0, [self, txType] {
        if (!self)
            return;
        QString message;
        // Types 35 and 37 have their own explanation; every other type asks for a USB drive.
        if (txType == 35)
            message = tr("lang_memory_reset_info");
        else if (txType == 37)
            message = tr("lang_fdd_report_info");
        else
            message = tr("Please insert USB.");
        // Any answer other than Ok, including closing the box, cancels the function before any
        // request is sent.
        if (QMessageBox::warning(self, tr("Warning"), message, QMessageBox::Cancel | QMessageBox::Ok) !=
            QMessageBox::Ok)
            return;
        // The warning box ran a nested event loop, during which this widget may have been
        // destroyed, so it is checked again.
        if (!self)
            return;

        // The progress dialog must exist before connectAiEngine runs, because the engine's
        // connections use it as their context.
        if (!self->mAIEventProgressDlg)
            self->createAiEventProgressDlg();
        // Called on every start so that an engine which was replaced since the last run gets
        // wired.
        self->connectAiEngine();
        Settings::instance()->setRequestTxType(txType);
        self->mAIEventProgressDlg->setWindowTitle(aiFunctionTitle(txType));
        // Type 37 waits 180 s; every other AI function waits 120 s.
        self->mAIEventProgressDlg->showDlg(QStringLiteral("..."), txType == 37 ? 180000 : 120000);
    });
}

void Ostrel::createAiEventProgressDlg()
{
    qDebug() << "[AIEventFunction] new mAIEventProgressDlg()...";
    // Non-modal, so the rest of the program stays usable while an AI function runs.
    mAIEventProgressDlg = new ProgressDlg(this, Qt::NonModal);
    watchProgressTimeouts(mAIEventProgressDlg);

    // The menus are re-enabled only if the program is still in live monitoring when the dialog
    // closes.
    connect(mAIEventProgressDlg, &ProgressDlg::closed, this, [this] {
        if (Settings::instance()->monitoringType() != settings::monitoring::E_MONITORING_LIVE)
            return;
        if (MenuConfig *menus = MenuConfig::instance()) {
            menus->setSaveBlackBoxEnabled(true);
            menus->enableReleaseItrReport(true);
            menus->enableSerialNumberInfo(true);
        }
        // The AI functions stay off a while longer, so the engine is not asked again straight away.
        auto *hold = new QTimer(this);
        hold->setSingleShot(true);
        hold->setInterval(ai_menu_hold_ms_);
        connect(hold, &QTimer::timeout, this, [hold] {
            qDebug() << "[AIEventFunction] AI Event ProgressDlg Closed.. Timeout(15sec)";
            hold->deleteLater();
            // The mode is checked again when the timer fires, since it may have left live
            // monitoring during the hold.
            if (Settings::instance()->monitoringType() != settings::monitoring::E_MONITORING_LIVE)
                return;
            if (MenuConfig *menus = MenuConfig::instance())
                menus->setAIFunctionEnabled(true);
        });
        hold->start();
    });

    // The dialog is the context, so this connection ends with the dialog. Returning home hides a
    // dialog that is still open.
    connect(Settings::instance(), &Settings::monitoringTypeChanged, mAIEventProgressDlg, [this] {
        if (Settings::instance()->monitoringType() == settings::monitoring::E_MONITORING_HOME &&
            mAIEventProgressDlg->isVisible())
            mAIEventProgressDlg->hideDlg(false, QString(), false);
    });
}

void Ostrel::connectAiEngine()
{
    // The engine can be replaced (a generation-5 parser installs its own); follow the current one.
    AIControllerProtocolParser *engine = AIControllerProtocolParser::instance();
    // The QPointer becomes null when the engine is destroyed, so a new engine never compares equal
    // and is always wired. The same engine is never wired twice.
    if (ai_engine_connected_ == engine)
        return;
    ai_engine_connected_ = engine;
    connect(engine, &AIControllerProtocolParser::progressDlgNextStep, mAIEventProgressDlg,
            [this](QString str) { mAIEventProgressDlg->nextStep(str); });
    connect(engine, &AIControllerProtocolParser::closeProgressDlg, mAIEventProgressDlg, &ProgressDlg::hideDlg);
    connect(engine, &AIControllerProtocolParser::doSaveFddReport, this, [this] {
        // The report is saved only if the input box is accepted and a report controller exists.
        bool ok = false;
        const QString history = QInputDialog::getText(this, QStringLiteral("Ostrel"), tr("lang_ai_fdd_eng_history"),
                                                      QLineEdit::Normal, QString(), &ok);
        if (ok && report_data_controller_)
            report_data_controller_->doStartAiFddSave(history);
    });
}

#pragma once

#include <QList>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "model/settings.h"
#include "protocol/abstractprotocolparser.h"

class AutoDefrostControlView;
class ConnectionSettingScene;
class CycleView;
class DOASControlView;
class DebuggingViewer;
class Dlg_Widget;
class FileDownloadController;
class IDUControl;
class IDUEEVControlView;
class IODeviceManager;
class ODUControlSingleView;
class ODUControlView;
class ProgressDlg;
class QTimer;
class QTranslator;
class ReportDataController;
class SavedDataController;
class SingleControlView;
class SlidingStackedWidget;
class SystemConfigurationLandscape;
class UnitConversionController;

// Protocol type of a parser, as the factory's table numbers them; 0 is the auto-detecting parser.
using ProtocolParserType = int;

// The hub of the program and the central widget of the main window: the home and monitoring page stacks,
// the connection wizard, the control windows, the recording and report controllers, the link and the
// current protocol parser, wired to each other and to Settings.
class Ostrel : public QWidget
{
    Q_OBJECT

public:
    // Results handed to the connection wizard at the end of a protocol check.
    enum ProtocolCheckResult
    {
        CheckFound = 0,
        CheckTimeout = 1,
        CheckNotFound = 2,
    };

    explicit Ostrel(QWidget *parent = nullptr);
    ~Ostrel() override;

    // The current parser; null before the first connection or protocol check.
    AbstractProtocolParser *protocolParser() const { return protocol_parser_; }
    // Whether a protocol check is running (started and not yet answered, timed out or closed).
    bool isProtocolCheckRunning() const { return check_running_; }

    // Moves widget so that it is centred in the primary screen's available area.
    static void centerOnScreen(QWidget *widget);

public slots:
    void onParsingError(AbstractProtocolParser::ParsingError error);
    void onNextView();
    void onPrevView();
    void onSelectedView(int index);
    void onShowSaveDataOption();
    void onResetModel();
    void onShowITRReport();
    void onInitProtocolParser(ProtocolParserType type = 0);
    void onShowDoasControlView();
    void onCheckedProtocol();
    void onShowWarningMessagePopup(QString title, QString text, QMessageBox::StandardButtons buttons);
    int onShowQuestionMessagePopup(QString title, QString text);
    bool doCheckAndNoticeDisconnect();
    void onShowHideLoadingDlg(bool bshow);

signals:
    // Every protocol-check result, as it is handed to the wizard.
    void protocolCheckFinished(int result);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void loadTranslator();
    QWidget *createMonitoringPage();
    QWidget *createGraphPage();
    void initIoDevice();
    void initConnectionScene();
    void createIduControlView();
    void createOduControlViews();
    void createDoasControlView();
    void createAutoDefrostControlView();
    void connectControllers();

    // Protocol check.
    void onCheckTimeout();
    void handleParsingError(AbstractProtocolParser *parser, int error, quint64 checkGeneration);
    void finishProtocolCheck(int result);
    void openSerialForCheck(int baudRate, const char *label);

    // Parser lifecycle and modes.
    void connectParser();
    void disconnectParser();
    void connectParserIndependentRows();
    void onReportDataParsingResult(int type, bool isComplete);
    void onSerialNumbersForRecording();
    void onMonitoringTypeChanged();
    void onSaveDataStatusChanged();
    void onReadyRead();
    void onSerialBaudRateChanged(int baudRate);
    void showConnectionScene(bool closeLinks);
    void onConnectionDone();

    IODeviceManager *io_device_manager_ = nullptr;
    DebuggingViewer *debugging_viewer_ = nullptr;
    SlidingStackedWidget *main_stack_ = nullptr;
    SlidingStackedWidget *monitoring_stack_ = nullptr;
    ConnectionSettingScene *connection_scene_ = nullptr;
    IDUControl *idu_control_ = nullptr;
    ODUControlView *odu_control_view_ = nullptr;
    ODUControlSingleView *odu_control_single_view_ = nullptr;
    AutoDefrostControlView *auto_defrost_view_ = nullptr;
    QTranslator *translator_ = nullptr;
    SystemConfigurationLandscape *system_config_view_ = nullptr;
    IDUEEVControlView *idu_eev_view_ = nullptr;
    DOASControlView *doas_control_view_ = nullptr;
    SingleControlView *single_control_view_ = nullptr;
    // Replaced parsers are deleted by the event loop; the guard keeps a stale pointer from being used.
    QPointer<AbstractProtocolParser> protocol_parser_;
    SavedDataController *saved_data_controller_ = nullptr;
    ReportDataController *report_data_controller_ = nullptr;
    UnitConversionController *unit_conversion_controller_ = nullptr;
    FileDownloadController *file_download_controller_ = nullptr;
    bool protocol_checked_ = false;
    QTimer *check_timer_ = nullptr;
    CycleView *cycle_view_ = nullptr;
    Dlg_Widget *wait_dialog_ = nullptr;
    ProgressDlg *progress_dlg_ = nullptr;
    bool close_allowed_ = false;
    ProgressDlg *mAIEventProgressDlg = nullptr;
    QMessageBox *itr_wait_box_ = nullptr;
    QTimer *itr_poll_timer_ = nullptr;

    // A check ends with its first result, its time-out or the wizard's close; results that arrive later
    // (queued, or from a rate given up before the restart) belong to no check and are dropped.
    bool check_running_ = false;
    quint64 check_generation_ = 0;
    // Connections whose sender is the current parser, or which feed it; dropped when it is wired again.
    QList<QMetaObject::Connection> parser_connections_;
    bool independent_rows_connected_ = false;

    // Commands
public slots:
    // Windows and dialogs.
    void doShowGlossary();
    void doShowServiceTerms();
    void doShowOpenSourceLicense();
    void showAccessTurmFirstRun();
    void onShowNoticeMsg();
    void onShowDebuggingView();
    void onShowODUControlView();
    void onShowAutoDefrostControlView();
    void onShowIDUEEVControlView();
    void onShowSingleControlView();
    void onShowAutoTuningControlView();
    void onShowAutoTestRunView();
    void onShowUnitConversionOption();
    void onShowTroubleShootingGuideOption();
    void onShowExternalCommLinkView();
    void checkUpdate();
    // Recording, reports, configuration and AI functions.
    void onStartDataSave();
    void onRequestITRData();
    void onRequestBlackboxData();
    void onRequestModelInfoData();
    void onShowProgressDlg(QString text, int reportType);
    void onShowBlackboxViewer();
    void onShowItrConfirmPopup();
    void onShowShareDataFileDialog();
    void doShowSystemConfiguration();
    void onStartAIControllerFunction(settings::requestTx::ENUM_REQUEST_TX_TYPE txType);

public:
    // Closes the control windows and drops the on-demand dialogs, so each monitoring run starts afresh.
    void resetControlWindows();
    // Dialog title of an AI function; the program's name for a type that has none.
    static QString aiFunctionTitle(int txType);
    ProgressDlg *progressDialog() const { return progress_dlg_; }
    ProgressDlg *aiEventProgressDialog() const { return mAIEventProgressDlg; }
    // How long the AI functions stay off after an AI dialog closed (15 s; tests shorten it).
    void setAiMenuHoldMs(int ms) { ai_menu_hold_ms_ = ms; }

private slots:
    void onRequestTxTypeChangedForProgress();

private:
    void createAiEventProgressDlg();
    void connectAiEngine();
    void watchProgressTimeouts(ProgressDlg *dialog);
    void showInfoDialogLater(int type);

    int ai_menu_hold_ms_ = 15000;
    QPointer<QObject> ai_engine_connected_;
};

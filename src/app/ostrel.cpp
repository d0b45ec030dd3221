/*
 * Builds and wires the main widget. It creates the shared singletons (settings, database helpers,
 * views), a sliding stack holding the home and monitoring pages, the menus, the serial/WiFi device
 * manager, the connection wizard, the hidden control windows and the saved-data and report
 * controllers. Received bytes go through onReadyRead to the debugging viewer first, then to the
 * protocol parser. The constructor's order matters: the monitoring view must exist before
 * MenuConfig::init connects to it, and the controllers before connectControllers. The window
 * closes only after event() has allowed it.
 */
#include "app/ostrel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMetaEnum>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include "app/bottombar.h"
#include "app/dlg_widget.h"
#include "app/filedownloadcontroller.h"
#include "app/homeview.h"
#include "app/menuconfig.h"
#include "app/menuconfigsupporthook.h"
#include "app/progressdlg.h"
#include "app/slidingstackedwidget.h"
#include "app/unitconversionview.h"
#include "connection/connectionsettingscene.h"
#include "control/autodefrostcontrolview.h"
#include "control/doascontrolview.h"
#include "control/iducontrol.h"
#include "control/oducontrolsingleview.h"
#include "control/oducontrolview.h"
#include "cycleview/cycleview.h"
#include "link/controller.h"
#include "link/iodevicecontroller.h"
#include "link/iodevicemanager.h"
#include "model/headerdbhelper.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/propertydbhelper.h"
#include "model/propertydbitem.h"
#include "model/unitconversioncontroller.h"
#include "monitoring/debuggingviewer.h"
#include "monitoring/detailgraphviewer.h"
#include "monitoring/monitoringviewer.h"
#include "protocol/packetcheck.h"
#include "savedata/reportdatacontroller.h"
#include "savedata/saveddatacontroller.h"

namespace {

// The protocol check gets one 20 000 ms single-shot window. When the wizard emits closeDialog, the
// timer is stopped early.
constexpr int kProtocolCheckMs = 20000;
// Period of itr_poll_timer_. It polls once a second until the parser reports the ITR report ready
// or the wait box finishes.
constexpr int kItrPollMs = 1000;

QMainWindow *mainWindowOf(QWidget *parent)
{
    return qobject_cast<QMainWindow *>(parent);
}

bool isDesktop()
{
    return Trivak::device::Controller::instance()->isDesktop();
}

// On desktop, the control windows get Qt::Tool so they float as tool windows. Other platforms pass
// no flags.
int controlWindowFlags()
{
    return isDesktop() ? int(Qt::Tool) : 0;
}

} // namespace

Ostrel::Ostrel(QWidget *parent) : QWidget(parent)
{
    // Parented to this widget, so the translator lives as long as the main widget. loadTranslator
    // below needs it to exist.
    translator_ = new QTranslator(this);

    wait_dialog_ = new Dlg_Widget(this);
    // The wait dialog stays hidden until onShowHideLoadingDlg(true) moves it and shows it.
    progress_dlg_ = new ProgressDlg(this, Qt::WindowModal);
    wait_dialog_->setWindowModality(Qt::WindowModal);
    wait_dialog_->hide();

    // Runs before the widgets below are built, so their tr() calls, such as the wait box text at
    // the ITR step, already see the loaded translation.
    loadTranslator();

    check_timer_ = new QTimer(this);
    check_timer_->setObjectName(QStringLiteral("check_timer_"));
    check_timer_->setInterval(kProtocolCheckMs);
    check_timer_->setSingleShot(true);
    connect(check_timer_, &QTimer::timeout, this, &Ostrel::onCheckTimeout);

    setStyleSheet(QStringLiteral("background-color: #DFDFDF;"));

    // The first callers: these three become children of the main widget and go with it.
    Settings *settings = Settings::instance(this);
    HeaderDbHelper::instance(this);
    PropertyDbHelper::instance(this);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    itr_wait_box_ = new QMessageBox(this);
    itr_wait_box_->setWindowTitle(QStringLiteral("Ostrel"));
    itr_wait_box_->setInformativeText(tr("lang_itr_waiting_message"));
    itr_wait_box_->setStyleSheet(QStringLiteral("QLabel{min-width: 250px;}"));
    itr_wait_box_->setStandardButtons(QMessageBox::Cancel);
    // Cancel, or any other finish of the box, stops the polling, so the report is not started.
    connect(itr_wait_box_, &QMessageBox::finished, this, [this](int) {
        qDebug() << "CheckItrReady / finished...";
        if (itr_poll_timer_->isActive())
            itr_poll_timer_->stop();
    });

    itr_poll_timer_ = new QTimer(this);
    itr_poll_timer_->setInterval(kItrPollMs);
    connect(itr_poll_timer_, &QTimer::timeout, this, [this] {
        // Counts as ready only when a parser exists and says so. Otherwise the timer simply waits
        // for the next tick.
        const bool ready = protocol_parser_ && protocol_parser_->isReadyItrReport();
        qDebug() << "CheckItrReady (Timer) / isReadyItrReport: " << (ready ? "true" : "false");
        if (!ready)
            return;
        // The box is hidden and the timer stopped before the report starts, so one readiness
        // starts the report once rather than on every tick.
        if (itr_wait_box_->isVisible())
            itr_wait_box_->hide();
        if (itr_poll_timer_->isActive())
            itr_poll_timer_->stop();
        report_data_controller_->doStartItrReport();
    });

    // Index 0 is the home page and index 1 the monitoring page. onConnectionDone slides to 1, and
    // a wizard cancel on mobile returns to 0.
    main_stack_ = new SlidingStackedWidget(this);
    main_stack_->setObjectName(QStringLiteral("main_stack_"));
    main_stack_->addWidget(HomeView::instance(this));
    main_stack_->addWidget(createMonitoringPage());

    QMainWindow *window = mainWindowOf(parent);
    // Needs the monitoring view created by createMonitoringPage above. Without a QMainWindow
    // parent, the menus get a null menu bar.
    MenuConfig::init(this, window ? window->menuBar() : nullptr);
    // Installed after init, so parser marks from here on find MenuConfig::instance() non-null.
    MenuConfigSupportHook::install();

    // The monitoring stack holds the monitoring viewer at 0, the graph page at 1 and the cycle
    // view at 2. The bottom bar's showData, showChart and showCycle slide to these indexes.
    monitoring_stack_->addWidget(createGraphPage());
    cycle_view_ = CycleView::instance(this);
    monitoring_stack_->addWidget(cycle_view_);

    layout->addWidget(main_stack_);
    setLayout(layout);

    // initIoDevice creates debugging_viewer_, which centerOnScreen uses below.
    initIoDevice();
    initConnectionScene();

    // The control windows are built hidden. They are shown later by the bottom bar or the show
    // slots.
    createIduControlView();
    createOduControlViews();
    createDoasControlView();
    createAutoDefrostControlView();

    centerOnScreen(debugging_viewer_);

    connect(settings, &Settings::saveDataStatusChanged, this, &Ostrel::onSaveDataStatusChanged);

    // These must exist before connectControllers, which wires their signals. It also uses
    // cycle_view_ from above.
    saved_data_controller_ = new SavedDataController(this);
    report_data_controller_ = new ReportDataController(this);
    unit_conversion_controller_ = UnitConversionController::instance(this);
    unitConversionView::installDialogRunner();
    file_download_controller_ = FileDownloadController::instance();

    connectControllers();
    connectParserIndependentRows();

    qDebug() << ModelTreeNode::dump(ModelUtil::instance()->currentModelTree(), 0);

    // On the first run the terms are shown; deferred by the slot itself.
    showAccessTurmFirstRun();
}

Ostrel::~Ostrel() = default;

void Ostrel::loadTranslator()
{
    // The Korean locale loads the Korean file; any other language loads the English one.
    const bool korean = PacketCheck::language() == QLocale::Korean;
    const QString file = korean ? QStringLiteral(":/resource/localization/ostrel_ko.qm")
                                : QStringLiteral(":/resource/localization/ostrel_en.qm");
    // A failed load is only logged. The translator is still installed, and being empty it leaves
    // tr() returning the source texts.
    const bool loaded = translator_->load(file);
    qDebug() << "loadTranslator" << file << (loaded ? "true" : "false");
    QCoreApplication::installTranslator(translator_);
}

// Centres the widget at its current size on the primary screen's available area; a null widget or
// no screen does nothing. Example: an area of 0,0,1920x1040 has QRect centre (959,519), so a
// 400x300 widget moves to (759,369).
void Ostrel::centerOnScreen(QWidget *widget)
{
    if (!widget)
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint centre = screen->availableGeometry().center();
    widget->move(centre.x() - widget->width() / 2, centre.y() - widget->height() / 2);
}

// A 1-pixel sunken separator at least 50 pixels wide, used under the monitoring stack and the
// graphs.
static QFrame *horizontalLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("horizontal_line"));
    line->setMinimumSize(50, 1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget *Ostrel::createMonitoringPage()
{
    // The monitoring stack takes all spare height (stretch 1), while the separator and the bottom
    // bar keep their own height (stretch 0).
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    monitoring_stack_ = new SlidingStackedWidget(page);
    monitoring_stack_->setObjectName(QStringLiteral("monitoring_stack_"));
    monitoring_stack_->addWidget(MonitoringViewer::instance(this));
    BottomBar *bottomBar = BottomBar::instance(this);
    layout->addWidget(monitoring_stack_, 1);
    layout->addWidget(horizontalLine(page), 0);
    layout->addWidget(bottomBar, 0);

    Settings *settings = Settings::instance();
    // A string-based connection, matched to the signal and slot by name at runtime.
    connect(settings, SIGNAL(saveDataStatusChanged()), bottomBar, SLOT(onSaveStatusChanged()));
    connect(bottomBar, &BottomBar::showData, this,
            [this] { monitoring_stack_->slideInIdx(0, SlidingStackedWidget::SlideAutomatic); });
    connect(bottomBar, &BottomBar::showChart, this,
            [this] { monitoring_stack_->slideInIdx(1, SlidingStackedWidget::SlideAutomatic); });
    connect(bottomBar, &BottomBar::showCycle, this, [this] {
        // Refused with a warning when there is no parser or the parser reports no cycle view
        // support; the stack stays where it is.
        if (!protocol_parser_ || !protocol_parser_->isSupportCycleView()) {
            QMessageBox::warning(this, QStringLiteral("Ostrel"),
                                 QStringLiteral("This model does not support cycle view."), QMessageBox::Ok);
            return;
        }
        // The combos are refilled every time, before the slide.
        cycle_view_->fillUnitCombos();
        monitoring_stack_->slideInIdx(2, SlidingStackedWidget::SlideAutomatic);
    });
    connect(bottomBar, &BottomBar::showIDUControl, this, [this, bottomBar] {
        // State 3 marks the IDU control on the bar. The IDU control is its own window, so the
        // stack index does not change.
        bottomBar->setState(3);
        if (idu_control_)
            idu_control_->show();
    });
    // After each slide the bar follows the stack's index. The range check keeps the bar to the
    // three page states 0 to 2.
    connect(monitoring_stack_, &SlidingStackedWidget::animationFinished, this, [this, bottomBar] {
        const int index = monitoring_stack_->currentIndex();
        if (index >= 0 && index <= 2)
            bottomBar->setState(index);
    });
    connect(settings, &Settings::monitoringTypeChanged, this, &Ostrel::onMonitoringTypeChanged);
    return page;
}

QWidget *Ostrel::createGraphPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    DetailGraphViewer *graphs = DetailGraphViewer::instance(this);
    layout->addWidget(graphs, 1);
    layout->addWidget(horizontalLine(page), 0);

    // The graphs are cleared every time the monitoring type changes.
    connect(Settings::instance(), SIGNAL(monitoringTypeChanged()), graphs, SLOT(clearModel()));
    return page;
}

void Ostrel::initIoDevice()
{
    debugging_viewer_ = DebuggingViewer::instance(this);
    io_device_manager_ = IODeviceManager::instance(this);
    // Fills the viewer's port list once now. The connection below refreshes it whenever the viewer
    // asks.
    debugging_viewer_->onResponseAvailableIoDevices(io_device_manager_->portNameList());

    connect(debugging_viewer_, &DebuggingViewer::requestAvailableIoDevices, this,
            [this] { debugging_viewer_->onResponseAvailableIoDevices(io_device_manager_->portNameList()); });
    // Typed raw bytes reach the plant only in development builds.
    if (PacketCheck::isDevelopmentMode())
        connect(debugging_viewer_, &DebuggingViewer::txData, io_device_manager_, &IODeviceManager::writeData);
    connect(io_device_manager_, &IODeviceManager::txDataWritten, debugging_viewer_, &DebuggingViewer::onTxData);
    connect(io_device_manager_, &IODeviceManager::readyRead, this, &Ostrel::onReadyRead);
    connect(io_device_manager_, &IODeviceManager::connectedToIOPort, this, [] {
        // The "ON"/"OFF" status strings go to Settings on connect and disconnect of the device
        // port.
        Settings::instance()->setStatus(QStringLiteral("ON"));
        qDebug() << "IO DEVICE ON";
    });
    connect(io_device_manager_, &IODeviceManager::disconnectedToIOPort, this, [this] {
        io_device_manager_->setSocketError(1);
        Settings::instance()->setStatus(QStringLiteral("OFF"));
        qDebug() << "IO DEVICE OFF";
    });
    // The serial signals are connected only when the manager has a serial port object.
    if (auto *serial = io_device_manager_->serialPort()) {
        connect(serial, &Trivak::device::SerialPort::portChanged, debugging_viewer_, &DebuggingViewer::onChangedPort);
        connect(serial, &Trivak::device::SerialPort::baudRateChanged, this,
                [this](Trivak::device::SerialPort::BaudRate rate) { onSerialBaudRateChanged(int(rate)); });
    }
}

// Turns a baud rate into a 1-based index into kRates, or 0 when the rate is not listed. Example:
// 9600 matches at i = 3, so the viewer gets 4; 250000 gives 0.
void Ostrel::onSerialBaudRateChanged(int baudRate)
{
    qDebug() << "baudRateChanged";
    static const int kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    int index = 0;
    for (int i = 0; i < int(sizeof(kRates) / sizeof(kRates[0])); ++i) {
        if (kRates[i] == baudRate) {
            index = i + 1;
            break;
        }
    }
    debugging_viewer_->onChangedBaudRate(index);
}

void Ostrel::initConnectionScene()
{
    // The wizard is its own dialog window. It is window-modal on desktop only.
    connection_scene_ = new ConnectionSettingScene(this, Qt::Dialog);
    if (isDesktop())
        connection_scene_->setWindowModality(Qt::WindowModal);

    connect(connection_scene_, SIGNAL(checkAndNoticeDisconnect()), this, SLOT(doCheckAndNoticeDisconnect()));
    connect(connection_scene_, SIGNAL(showDebuggingView()), this, SLOT(onShowDebuggingView()));
    connect(connection_scene_, SIGNAL(checkedProtocol()), this, SLOT(onCheckedProtocol()));
    connect(connection_scene_, &ConnectionSettingScene::connectionDone, this, &Ostrel::onConnectionDone);
    // Stopping the timer alone would leave check_running_ set, so the flag is cleared as well.
    connect(connection_scene_, &ConnectionSettingScene::closeDialog, this, [this] {
        check_timer_->stop();
        // Whatever the plant says after the wizard closed answers no check.
        check_running_ = false;
    });
    // On mobile, cancelling the wizard returns the main stack to the home page.
    if (!isDesktop())
        connect(connection_scene_, &ConnectionSettingScene::cancel, this, [this] { main_stack_->setCurrentIndex(0); });
    // Opening the monitoring from home first closes both the serial and WiFi links.
    connect(HomeView::instance(this), &HomeView::clickedMonitoring, this, [this] { showConnectionScene(true); });
}

// With closeLinks, the serial and WiFi links are closed first. On desktop the wizard opens as a
// normal window, centred and activated. On other platforms it opens maximized when the links were
// closed and with a plain show otherwise, as onResetModel does.
void Ostrel::showConnectionScene(bool closeLinks)
{
    if (!connection_scene_)
        return;
    if (closeLinks) {
        io_device_manager_->closeSerialport();
        io_device_manager_->closeWiFi();
    }
    if (isDesktop()) {
        connection_scene_->showNormal();
        centerOnScreen(connection_scene_);
        connection_scene_->activateWindow();
    } else if (closeLinks) {
        connection_scene_->showMaximized();
    } else {
        connection_scene_->show();
    }
}

// Closes the wizard, slides to monitoring page 1, records screen 1 in Settings and switches the
// monitoring type to live.
void Ostrel::onConnectionDone()
{
    connection_scene_->close();
    main_stack_->slideInIdx(1, SlidingStackedWidget::SlideAutomatic);
    Settings *settings = Settings::instance();
    settings->onToScreenIdx(1);
    settings->setMonitoringType(settings::monitoring::E_MONITORING_LIVE);
}

void Ostrel::createIduControlView()
{
    idu_control_ = IDUControl::instance(this, controlWindowFlags());
    idu_control_->hide();
}

void Ostrel::createOduControlViews()
{
    odu_control_view_ = ODUControlView::instance(this, controlWindowFlags());
    odu_control_single_view_ = ODUControlSingleView::instance(this, controlWindowFlags());
    odu_control_single_view_->hide();
    odu_control_view_->hide();
}

void Ostrel::createDoasControlView()
{
    doas_control_view_ = DOASControlView::instance(this, controlWindowFlags());
    doas_control_view_->hide();
}

void Ostrel::createAutoDefrostControlView()
{
    auto_defrost_view_ = AutoDefrostControlView::instance(this, controlWindowFlags());
    auto_defrost_view_->hide();
}

void Ostrel::connectControllers()
{
    MonitoringViewer *monitoring = MonitoringViewer::instance(this);
    DetailGraphViewer *graphs = DetailGraphViewer::instance(this);
    HomeView *home = HomeView::instance(this);

    connect(saved_data_controller_, SIGNAL(requestUpdateFromReadData()), monitoring, SLOT(updateModel()));
    connect(saved_data_controller_, SIGNAL(requestUpdateFromReadData()), graphs, SLOT(updateModel()));
    connect(saved_data_controller_, SIGNAL(requestUpdateFromReadData()), cycle_view_, SLOT(onUpdate()));
    // The load is deferred to the next event-loop turn. The QPointer skips it if the controller
    // was destroyed in the meantime, since the timer has no context object.
    connect(home, &HomeView::onClickDataLoading, this, [this] {
        QPointer<SavedDataController> controller = saved_data_controller_;
        QTimer::singleShot(0, [controller] {
            if (controller)
                controller->doStartDataLoad();
        });
    });
    connect(home, SIGNAL(onClickTroubleShooting()), this, SLOT(onShowTroubleShootingGuideOption()));
    // Queued, so each warning opens after the emitting call has returned.
    connect(saved_data_controller_, &SavedDataController::doShowMessagePopup, this, &Ostrel::onShowWarningMessagePopup,
            Qt::QueuedConnection);
    // Direct, so the modal question box runs inside the emit itself, in the emitter's thread.
    connect(Settings::instance(), &Settings::doShowMessagePopup, this, &Ostrel::onShowQuestionMessagePopup,
            Qt::DirectConnection);
    connect(saved_data_controller_, SIGNAL(doShowHideLoadingDlg(bool)), this, SLOT(onShowHideLoadingDlg(bool)),
            Qt::QueuedConnection);
    // Queued, and MenuConfig is looked up only on delivery. The change is skipped when the menus
    // were never initialised.
    connect(
        saved_data_controller_, &SavedDataController::enableAIMenu, this,
        [](bool enable) {
            if (MenuConfig *menus = MenuConfig::instance())
                menus->setMenuAIFunctionData(enable);
        },
        Qt::QueuedConnection);
    connect(report_data_controller_, SIGNAL(doShowHideLoadingDlg(bool)), this, SLOT(onShowHideLoadingDlg(bool)),
            Qt::QueuedConnection);
    connect(report_data_controller_, SIGNAL(doShowProgressDlg(QString, int)), this,
            SLOT(onShowProgressDlg(QString, int)), Qt::QueuedConnection);
    // The report controller closes the progress dialog directly, without going through this
    // widget.
    connect(report_data_controller_, SIGNAL(closeProgressDlg(bool)), progress_dlg_, SLOT(hideDlg(bool)),
            Qt::QueuedConnection);
    connect(report_data_controller_, &ReportDataController::doShowMessagePopup, this,
            &Ostrel::onShowWarningMessagePopup, Qt::QueuedConnection);

    // The user's unit text is put into Settings before the unit conversion signal is connected.
    Settings::instance()->setUnit(UnitConversionController::userUnitText());
    connect(PropertyDbHelper::instance(), &PropertyDbHelper::doUnitConversion, unit_conversion_controller_,
            &UnitConversionController::onUnitConversion);
    connect(monitoring, SIGNAL(doExportModelInfoDlg()), this, SLOT(onRequestModelInfoData()), Qt::QueuedConnection);
    connect(monitoring, SIGNAL(doShowProgressDlg(QString, int)), this, SLOT(onShowProgressDlg(QString, int)));
}

void Ostrel::onReadyRead()
{
    // The bytes go to the debugging viewer before the parser check, so raw traffic is still shown
    // when no parser exists.
    const QByteArray data = io_device_manager_->takeReadData();
    if (debugging_viewer_)
        debugging_viewer_->onRxData(data);
    if (!protocol_parser_) {
        qDebug() << "protocol_parser_ is null";
        return;
    }
    protocol_parser_->onParsing(data);
}

void Ostrel::onNextView()
{
    main_stack_->slideInNext();
}

void Ostrel::onPrevView()
{
    main_stack_->slideInPrev();
}

// An index outside the main stack is ignored. Otherwise the stack slides and Settings records the
// same index.
void Ostrel::onSelectedView(int index)
{
    if (index < 0 || index >= main_stack_->count())
        return;
    main_stack_->slideInIdx(index, SlidingStackedWidget::SlideAutomatic);
    Settings::instance()->onToScreenIdx(index);
}

void Ostrel::onShowSaveDataOption()
{
    if (saved_data_controller_)
        saved_data_controller_->showOptionView();
}

// Reopens the wizard without closing the links.
void Ostrel::onResetModel()
{
    showConnectionScene(false);
}

void Ostrel::onShowITRReport()
{
    if (report_data_controller_)
        report_data_controller_->doShowItrReport();
}

void Ostrel::onShowDoasControlView()
{
    if (doas_control_view_)
        doas_control_view_->show();
}

void Ostrel::onShowWarningMessagePopup(QString title, QString text, QMessageBox::StandardButtons buttons)
{
    QMessageBox::warning(this, title, text, buttons, QMessageBox::NoButton);
}

// Any answer other than Ok, including Escape or closing the box, comes back as Cancel.
int Ostrel::onShowQuestionMessagePopup(QString title, QString text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    return answer == QMessageBox::Ok ? int(QMessageBox::Ok) : int(QMessageBox::Cancel);
}

void Ostrel::onShowHideLoadingDlg(bool bshow)
{
    // Runs on the next event-loop turn. The QPointer drops the call if this widget is destroyed
    // first. The dialog is centred on this widget's centre in global coordinates.
    QPointer<Ostrel> self = this;
    QTimer::singleShot(0, [self, bshow] {
        if (!self || !self->wait_dialog_)
            return;
        Dlg_Widget *dialog = self->wait_dialog_;
        if (bshow) {
            const QPoint centre = self->mapToGlobal(self->rect().center());
            dialog->move(centre.x() - dialog->width() / 2, centre.y() - dialog->height() / 2);
            dialog->showNormal();
        } else {
            dialog->hide();
        }
    });
}

bool Ostrel::doCheckAndNoticeDisconnect()
{
    // With no parser yet, onInitProtocolParser(0) is asked to create one.
    if (!protocol_parser_)
        onInitProtocolParser(0);

    // Only a protocol type other than 0 asks the user. Ok moves the monitoring type to home unless
    // it is home already.
    if (protocol_parser_ && protocol_parser_->protocolType() != 0) {
        const int answer =
            onShowQuestionMessagePopup(tr("Question"), tr("It will be lost current connection.\nIs it Ok?"));
        Settings *settings = Settings::instance();
        if (answer == QMessageBox::Ok && settings->monitoringType() != settings::monitoring::E_MONITORING_HOME)
            settings->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
    }
    // The type is read again after the question. The result is true only when a parser exists with
    // protocol type 0.
    return protocol_parser_ && protocol_parser_->protocolType() == 0;
}

bool Ostrel::event(QEvent *event)
{
    // Back is handled here and never reaches QWidget::event. When Settings can step back to the
    // first screen the event is ignored; otherwise the close is allowed. Either way it returns
    // false.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Back) {
        if (Settings::instance()->onToFirstScreen()) {
            event->ignore();
        } else {
            // Only lets the next closeEvent accept; nothing here closes the window.
            close_allowed_ = true;
            event->accept();
        }
        return false;
    }
    return QWidget::event(event);
}

void Ostrel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back) {
        const char *name = QMetaEnum::fromType<Qt::Key>().valueToKey(event->key());
        qDebug() << "keyPressEvent" << event->key() << (name ? name : "");
    }
    // Every key is ignored, so it goes on to the parent widget.
    event->ignore();
}

void Ostrel::closeEvent(QCloseEvent *event)
{
    // Every close is refused until close_allowed_ is set; in this file only the Back key in
    // event() sets it.
    if (close_allowed_)
        event->accept();
    else
        event->ignore();
}

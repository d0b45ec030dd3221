// Which parser exists follows the monitoring mode: the auto-detecting one at home, the product's parser in
// live monitoring and in playback. This file creates and wires it and switches the modes.

#include "app/ostrel.h"

#include <QDebug>
#include <QTimer>

#include "app/bottombar.h"
#include "app/progressdlg.h"
#include "app/slidingstackedwidget.h"
#include "control/autodefrostcontrolview.h"
#include "control/doascontrolitem.h"
#include "control/doascontrolview.h"
#include "control/iducontrol.h"
#include "control/oducontrolitem.h"
#include "control/oducontrolsingleview.h"
#include "control/oducontrolview.h"
#include "control/singlecontrolview.h"
#include "control/twosetcontrolview.h"
#include "cycleview/cycleview.h"
#include "link/iodevicemanager.h"
#include "model/headerdbhelper.h"
#include "model/modelutil.h"
#include "model/propertydbhelper.h"
#include "monitoring/detailgraphviewer.h"
#include "monitoring/monitoringviewer.h"
#include "protocol/vrf/aicontrollerprotocolparser.h"
#include "savedata/blackboxviewer.h"
#include "savedata/reportdatacontroller.h"
#include "savedata/saveddatacontroller.h"
#include "sysconfig/systemconfigdbhelper.h"

void Ostrel::onInitProtocolParser(ProtocolParserType type)
{
    // The old parser's rows are dropped before the pointer is replaced, so the old parser can no
    // longer reach the views.
    disconnectParser();
    protocol_parser_ = AbstractProtocolParser::instance(type, this);
    // When no parser is made, protocol_parser_ stays null and nothing is wired.
    if (!protocol_parser_)
        return;
    // Wiring comes before enableMenu and initialize, so anything the parser emits while it starts
    // reaches the views.
    connectParser();

    BottomBar::instance(this)->onIduControlStatusChanged(true);
    if (saved_data_controller_)
        saved_data_controller_->onUpdateSerialSaveOptionStatus(false);
    protocol_parser_->enableMenu();
    qDebug() << "[SerialOption] enableMenu finish..";
    protocol_parser_->initialize();

    // The mini graph, the two-set table and the info dialogs are rebuilt for the new parser's
    // model.
    MonitoringViewer *monitoring = MonitoringViewer::instance(this);
    monitoring->initMiniGraph();
    TwoSetControlView::instance(this)->initTable();
    monitoring->initInfoDialogs();
    if (odu_control_view_)
        odu_control_view_->setOduCheckboxStatus();
}

void Ostrel::disconnectParser()
{
    // Only the connections made here go; what other objects connected to the parser stays theirs.
    for (const QMetaObject::Connection &connection : qAsConst(parser_connections_))
        QObject::disconnect(connection);
    parser_connections_.clear();
}

void Ostrel::connectParser()
{
    // Every row below has the parser as sender or receiver, so the lambdas that capture this raw
    // pointer end when the parser is destroyed.
    AbstractProtocolParser *parser = protocol_parser_;
    MonitoringViewer *monitoring = MonitoringViewer::instance(this);
    TwoSetControlView *twoSet = TwoSetControlView::instance(this);
    DetailGraphViewer *graphs = DetailGraphViewer::instance(this);
    BottomBar *bottomBar = BottomBar::instance(this);
    QList<QMetaObject::Connection> &c = parser_connections_;

    // The views take the model in queued calls, after the parser's emitting call has returned.
    c << connect(parser, &AbstractProtocolParser::parsingComplete, monitoring, &MonitoringViewer::updateModel,
                 Qt::QueuedConnection);
    if (idu_control_)
        c << connect(parser, &AbstractProtocolParser::parsingComplete, idu_control_, &IDUControl::updateModel,
                     Qt::QueuedConnection);
    c << connect(parser, &AbstractProtocolParser::parsingComplete, twoSet, &TwoSetControlView::updateModel,
                 Qt::QueuedConnection);
    // This row is not queued. The sub-model is set on the parser first, then the indoor buttons
    // and the cycle view are refreshed.
    c << connect(parser, &AbstractProtocolParser::subModelChanged, this, [this, parser](int subModelType) {
        parser->setSubModelInfo(subModelType);
        if (idu_control_)
            idu_control_->onChangeIduModeBtnStatus();
        if (CycleView *cycle = CycleView::existingInstance())
            cycle->changeCycleViewType();
    });
    c << connect(parser, &AbstractProtocolParser::parsingComplete, graphs, &DetailGraphViewer::updateModel,
                 Qt::QueuedConnection);
    c << connect(parser, SIGNAL(parsingComplete()), cycle_view_, SLOT(onUpdate()));
    // A verdict is handled after onParsing has returned: the wizard's answer may open a modal box, and the
    // parser's own state must not change under a call that is still running. The check it belongs to is
    // noted now, so a verdict that arrives after the check ended or restarted is dropped.
    c << connect(parser, &AbstractProtocolParser::parsingError, this,
                 [this, parser](AbstractProtocolParser::ParsingError error) {
                     // The current generation is noted now. If the check has ended or restarted by
                     // the time the queued call runs, handleParsingError can tell and drop the
                     // verdict.
                     const quint64 generation = check_generation_;
                     // A parser deleted before the queued call runs becomes null here, and its
                     // verdict is dropped.
                     QPointer<AbstractProtocolParser> sender = parser;
                     QMetaObject::invokeMethod(
                         this,
                         [this, sender, error, generation] {
                             if (sender)
                                 handleParsingError(sender, int(error), generation);
                         },
                         Qt::QueuedConnection);
                 });
    // Frames the parser builds go straight to the device manager for writing.
    c << connect(parser, &AbstractProtocolParser::txData, io_device_manager_, &IODeviceManager::writeData);
    if (saved_data_controller_) {
        c << connect(parser, &AbstractProtocolParser::serialSaveOptionStatusChanged, saved_data_controller_,
                     &SavedDataController::onUpdateSerialSaveOptionStatus);
        // This row runs the other way: recorded data is fed into the parser. It is kept in the
        // list so it goes when the parser is replaced.
        c << connect(saved_data_controller_, SIGNAL(requestParsingFromReadData(QString, QByteArray)), parser,
                     SLOT(onParsingFromSavedata(QString, QByteArray)));
    }
    // The third value of the signal is ignored.
    c << connect(parser, &AbstractProtocolParser::reportDataParsingResult, this,
                 [this](int type, bool isComplete, bool) { onReportDataParsingResult(type, isComplete); });
    c << connect(parser, SIGNAL(progressDlgNextStep(QString)), progress_dlg_, SLOT(nextStep(QString)));
    c << connect(parser, &AbstractProtocolParser::recvTurnOnTimeDataEnd, monitoring,
                 &MonitoringViewer::enableTurnOnTimeUpdateBtn, Qt::QueuedConnection);
    c << connect(parser, &AbstractProtocolParser::changeIduControlStatus, bottomBar,
                 &BottomBar::onIduControlStatusChanged, Qt::QueuedConnection);
    // A finished serial-number read starts the recording.
    c << connect(parser, &AbstractProtocolParser::saveSerialNumberData, this, &Ostrel::onSerialNumbersForRecording);
    c << connect(parser, SIGNAL(closeSerialProgressDlg(bool, QString, bool)), progress_dlg_,
                 SLOT(hideDlg(bool, QString, bool)));
    c << connect(parser, &AbstractProtocolParser::showSystemConfigDlg, this, [this] {
        qDebug() << "[Brelt_LOG] showSystemConfigDlg..";
        doShowSystemConfiguration();
    });
    c << connect(parser, SIGNAL(faultDignosisModeChanged(bool)), monitoring, SLOT(onDisableFaultDignosisButton(bool)));
}

void Ostrel::connectParserIndependentRows()
{
    // These senders outlive every parser; each row exists once, however often a parser is wired.
    if (independent_rows_connected_)
        return;
    // The flag is set before any connection, so even a partly wired run is never repeated.
    independent_rows_connected_ = true;

    // The lambda reads protocol_parser_ when it fires, so requests always go to the current
    // parser. Type 1 also marks the test-run report as requested.
    connect(report_data_controller_, &ReportDataController::requestReportData, this, [this](int txType) {
        if (!protocol_parser_)
            return;
        if (txType == 1)
            protocol_parser_->setItrRequested(true);
        protocol_parser_->onRequestTxData(txType);
    });
    // The progress dialog reports every timed-out plant report as kind 1; the request still pending tells
    // which report it was, so a blackbox read that timed out never writes a test-run report.
    connect(progress_dlg_, &ProgressDlg::doReportDataParsingResult, this, [this](int type, bool isComplete) {
        // Example: with pending type 4, a timed-out kind 1 becomes kind 0. Any other pending type
        // keeps the kind.
        const int pending = Settings::instance()->requestTxType();
        if (pending == 4)
            type = 0;
        report_data_controller_->makeReportDataFile(type, isComplete);
    });
    // The defrost cross-links are made only when both windows exist.
    if (auto_defrost_view_ && odu_control_single_view_) {
        connect(auto_defrost_view_, SIGNAL(doOduControlModeForAutoDefrost(int)), odu_control_single_view_,
                SLOT(onOduControlForAutoDefrost(int)));
        connect(odu_control_single_view_, SIGNAL(doAutoDefrostControl()), auto_defrost_view_,
                SLOT(onAutoDefrostTimerOn()));
    }
    if (odu_control_single_view_)
        connect(MonitoringViewer::instance(this), SIGNAL(doFaultDiagnosisBtn(bool)), odu_control_single_view_,
                SLOT(onFaultDiagnosisOn(bool)));
    connect(progress_dlg_, &ProgressDlg::saveMenuGetSerialTimeOut, this, &Ostrel::onSerialNumbersForRecording);
}

void Ostrel::onReportDataParsingResult(int type, bool isComplete)
{
    // A result of any kind clears the test-run request flag.
    if (protocol_parser_)
        protocol_parser_->setItrRequested(false);
    BlackboxViewer *viewer = BlackboxViewer::existingInstance();
    // With the blackbox viewer open, the data goes into its table and the progress dialog is
    // closed; otherwise a report file is written.
    if (viewer && viewer->isVisible()) {
        progress_dlg_->hideDlg(true, QString(), true);
        viewer->updateTableData();
    } else {
        report_data_controller_->makeReportDataFile(type, isComplete);
    }
}

void Ostrel::onSerialNumbersForRecording()
{
    // The serial numbers read for a recording are stored, then the recording begins.
    report_data_controller_->makeModelInfoFile(false);
    saved_data_controller_->beginSave();
}

void Ostrel::onMonitoringTypeChanged()
{
    // On every mode change the device is closed and the header and property tables are cleared
    // before any view refreshes.
    io_device_manager_->closeIODevice();
    HeaderDbHelper::instance()->clear();
    PropertyDbHelper::instance()->clear();
    Settings *settings = Settings::instance();
    settings->setValidateCount(0);

    // The views are refreshed from the emptied tables, so no old values stay visible.
    MonitoringViewer::instance(this)->updateModel();
    if (idu_control_)
        idu_control_->updateModel();
    TwoSetControlView::instance(this)->updateModel();
    DetailGraphViewer::instance(this)->updateModel();

    switch (settings->monitoringType()) {
    case settings::monitoring::E_MONITORING_LIVE:
        // In live monitoring the parser is chosen from the product and pet strings. The device is
        // opened only after that parser is wired.
        onInitProtocolParser(ModelUtil::instance()->protocolTypeOf(settings->productStr(), settings->petStr()));
        io_device_manager_->openIODevice();
        break;
    case settings::monitoring::E_MONITORING_PLAYBACK:
        // Playback switches to screen 1 and uses the stored protocol type.
        settings->onToScreenIdx(1);
        main_stack_->slideInIdx(1, SlidingStackedWidget::SlideAutomatic);
        onInitProtocolParser(settings->protocolType());
        settings->setCurrentLoadRunning(true);
        break;
    // Home, and any other mode, ends up here.
    default: {
        SystemConfigDbHelper *config = SystemConfigDbHelper::instance();
        config->setRequest(0, 0, {});
        config->clearFailedItems();
        resetControlWindows();
        // The old parser's control items are cleared before it is replaced by the auto-detecting
        // parser.
        if (protocol_parser_) {
            if (ODUControlItem *odu = protocol_parser_->oduControlItem())
                odu->clear();
            if (DoasControlItem *doas = protocol_parser_->doasControlItem()) {
                doas->onOffRows.clear();
                doas->setPointRows.clear();
            }
        }
        AIControllerProtocolParser::instance()->clearSystemDataReceived();
        settings->onToScreenIdx(0);
        main_stack_->slideInIdx(0, SlidingStackedWidget::SlideAutomatic);
        // The auto-detecting parser, type 0, waits for the next connection.
        onInitProtocolParser(0);
        settings->setConnectPlace(0);
        settings->setIsExportIDU(false);
        settings->setIsNewIDUProtocol(false);
        settings->setCurrentLoadRunning(false);
        settings->setSaveSingleDarirEersion(0);
        if (saved_data_controller_)
            saved_data_controller_->onUpdateSerialSaveOptionStatus(true);
        break;
    }
    }
}

void Ostrel::onSaveDataStatusChanged()
{
    Settings *settings = Settings::instance();
    switch (settings->saveDataStatus()) {
    case settings::savedata::E_SAVEDATA_PLAYBACK:
        // Starting playback only sets the mode; the work for that mode is done where mode changes
        // are handled.
        settings->setMonitoringType(settings::monitoring::E_MONITORING_PLAYBACK);
        break;
    case settings::savedata::E_SAVEDATA_PLAYBACK_END: {
        // The mode goes home first, then playback stops and every control window is hidden.
        settings->setMonitoringType(settings::monitoring::E_MONITORING_HOME);
        if (saved_data_controller_)
            saved_data_controller_->stopPlayback();
        // Windows that were never built are null in this list and are skipped.
        const QList<QWidget *> windows{idu_control_,       odu_control_view_,  odu_control_single_view_,
                                       doas_control_view_, auto_defrost_view_, single_control_view_};
        for (QWidget *window : windows) {
            if (window)
                window->hide();
        }
        break;
    }
    default:
        break;
    }
}

/*
 * Provides one monitoring page per process, created on the first instance call and tracked by a
 * guarded pointer. existingInstance returns null before that call, or after the parent has
 * destroyed the page. Most slots have empty bodies. clearDataViewer only counts its calls, the
 * quit menu ends the application's event loop, and a trouble-shooting guide request is passed on
 * as a signal.
 */
#include "monitoring/monitoringviewer.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
QPointer<MonitoringViewer> gViewer;
}

MonitoringViewer::MonitoringViewer(QWidget *parent) : QWidget(parent) {}

MonitoringViewer *MonitoringViewer::instance(QWidget *parent)
{
    // The parent only matters on creation; later calls ignore it. Once the QPointer clears, the
    // next call builds a new view under the new parent.
    if (!gViewer)
        gViewer = new MonitoringViewer(parent);
    return gViewer;
}

MonitoringViewer *MonitoringViewer::existingInstance()
{
    return gViewer;
}

void MonitoringViewer::updateModel() {}
void MonitoringViewer::initMiniGraph() {}
void MonitoringViewer::initInfoDialogs() {}

void MonitoringViewer::clearDataViewer()
{
    ++m_clearCount;
}

void MonitoringViewer::enableTurnOnTimeUpdateBtn() {}
void MonitoringViewer::onDisableFaultDignosisButton(bool) {}

void MonitoringViewer::showTestRunInfoDlg() {}
void MonitoringViewer::showEmergencyInfoDlg() {}
void MonitoringViewer::showNoiseInfoDlg() {}
void MonitoringViewer::showSerialNumberInfoDlg() {}
void MonitoringViewer::showECUInfoDlg() {}
void MonitoringViewer::showMiscInfoDlg() {}
void MonitoringViewer::showTurnOnTimeInfoDlg() {}
void MonitoringViewer::showDoasInfoDlg() {}
void MonitoringViewer::showFaultDiagnosisDlg() {}
void MonitoringViewer::showDiagnoseInfoDlg() {}
void MonitoringViewer::showCycleDiagnoseInfoDlg() {}
void MonitoringViewer::showAIControllerODUInfoDlg() {}
void MonitoringViewer::showAIControllerIDUInfoDlg() {}

void MonitoringViewer::onClickQuitMenu()
{
    QCoreApplication::quit();
}

void MonitoringViewer::openTroubleShootingGuide(int errorNum)
{
    emit troubleShootingGuideRequested(errorNum);
}

#pragma once

#include <QString>
#include <QWidget>

// Stand-in for the monitoring view until the monitoring views and graphs land: it carries the slots and
// signals the shell and the menus connect, and shows an empty page. One object per process, parented by
// its first caller.
class MonitoringViewer : public QWidget
{
    Q_OBJECT

public:
    static MonitoringViewer *instance(QWidget *parent = nullptr);
    // The view, or null when none was made yet or it was destroyed with its parent.
    static MonitoringViewer *existingInstance();

    // How often clearDataViewer ran; lets the shell's tests see that the info dialogs were reset.
    int clearCount() const { return m_clearCount; }

public slots:
    void updateModel();
    void initMiniGraph();
    void initInfoDialogs();
    void clearDataViewer();
    void enableTurnOnTimeUpdateBtn();
    void onDisableFaultDignosisButton(bool disable);

    void showTestRunInfoDlg();
    void showEmergencyInfoDlg();
    void showNoiseInfoDlg();
    void showSerialNumberInfoDlg();
    void showECUInfoDlg();
    void showMiscInfoDlg();
    void showTurnOnTimeInfoDlg();
    void showDoasInfoDlg();
    void showFaultDiagnosisDlg();
    void showDiagnoseInfoDlg();
    void showCycleDiagnoseInfoDlg();
    void showAIControllerODUInfoDlg();
    void showAIControllerIDUInfoDlg();

    void onClickQuitMenu();
    void openTroubleShootingGuide(int errorNum);

signals:
    void doExportModelInfoDlg();
    void doShowProgressDlg(QString text, int reportType);
    void doFaultDiagnosisBtn(bool on);
    void doUpdateIduCentralAddress(int unit, QString value);
    // Emitted by openTroubleShootingGuide so callers can follow which guide page was asked for.
    void troubleShootingGuideRequested(int errorNum);

protected:
    explicit MonitoringViewer(QWidget *parent = nullptr);

private:
    int m_clearCount = 0;
};

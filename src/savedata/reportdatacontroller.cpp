/*
 * Each doStart method first asks makeFile, which returns the last value given to setFileAnswer,
 * and stops when that is false. Test-run and blackbox saves then emit a data request and a
 * progress-dialog signal. Model-info and AI FDD saves record the report at once through
 * makeReportDataFile, which also emits closeProgressDlg.
 */
#include "savedata/reportdatacontroller.h"

ReportDataController::ReportDataController(QObject *parent) : QObject(parent) {}

bool ReportDataController::makeFile(int)
{
    return m_fileAnswer;
}

void ReportDataController::makeReportDataFile(int type, bool complete)
{
    m_madeReports.append(qMakePair(type, complete));
    emit closeProgressDlg(complete);
}

void ReportDataController::makeModelInfoFile(bool)
{
    // Records a complete model-info report without emitting closeProgressDlg.
    m_madeReports.append(qMakePair(int(ModelInfoCsv), true));
}

void ReportDataController::doStartItrReport()
{
    if (!makeFile(TestRunHtml))
        return;
    emit requestReportData(1);
    emit doShowProgressDlg(tr("Saving test run data..."), 1);
}

void ReportDataController::doStartBlackboxSave()
{
    if (!makeFile(BlackboxCsv))
        return;
    emit requestReportData(4);
    emit doShowProgressDlg(tr("Saving blackbox data..."), 0);
}

void ReportDataController::doStartModelInfoSave()
{
    if (makeFile(ModelInfoCsv))
        makeReportDataFile(ModelInfoCsv, true);
}

void ReportDataController::doStartAiFddSave(QString inspectionHistory)
{
    if (!makeFile(AiFddHtml))
        return;
    m_inspectionHistory = inspectionHistory;
    makeReportDataFile(AiFddHtml, true);
}

void ReportDataController::doShowItrReport() {}

#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QString>

// Stand-in for the report writer until reports land. It has no file dialog and writes no files: makeFile
// answers what setFileAnswer last set (false at first, as if the technician cancelled), and each report
// it would write is only noted in madeReports(). The request and progress signals follow the real flow.
class ReportDataController : public QObject
{
    Q_OBJECT

public:
    // Report kinds of makeFile and makeReportDataFile.
    enum ReportType
    {
        BlackboxCsv = 0,
        TestRunHtml = 1,
        ModelInfoCsv = 2,
        AiFddHtml = 3,
    };

    explicit ReportDataController(QObject *parent = nullptr);

    bool makeFile(int type);
    void makeReportDataFile(int type, bool complete);
    void makeModelInfoFile(bool notify);

    void doStartItrReport();
    void doStartBlackboxSave();
    void doStartModelInfoSave();
    void doStartAiFddSave(QString inspectionHistory);
    void doShowItrReport();

    void setFileAnswer(bool chosen) { m_fileAnswer = chosen; }
    // (type, complete) of every report that would have been written, oldest first.
    QList<QPair<int, bool>> madeReports() const { return m_madeReports; }
    QString lastInspectionHistory() const { return m_inspectionHistory; }

signals:
    void requestReportData(int txType);
    void doShowHideLoadingDlg(bool show);
    void doShowProgressDlg(QString text, int reportType);
    void closeProgressDlg(bool complete);
    void doShowMessagePopup(QString title, QString text, QMessageBox::StandardButtons buttons);

private:
    bool m_fileAnswer = false;
    QList<QPair<int, bool>> m_madeReports;
    QString m_inspectionHistory;
};

#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QObject>
#include <QString>

// Stand-in for the recording and playback controller until recording lands: it carries the signals the
// shell wires and the recording-state step the shell relies on (a running recording is stopped), and
// writes no files.
class SavedDataController : public QObject
{
    Q_OBJECT

public:
    explicit SavedDataController(QObject *parent = nullptr);

    void showOptionView();
    // While a recording runs (states 3, 4, 5) asks it to stop (state 5); otherwise a recording would start.
    void doStartDataSave(bool isAuto);
    void beginSave();
    void doStartDataLoad();
    void stopPlayback();

    bool serialSaveOptionEnabled() const { return m_serialSaveOption; }

public slots:
    void onUpdateSerialSaveOptionStatus(bool enable);

signals:
    void requestParsingFromReadData(QString type, QByteArray data);
    void requestUpdateFromReadData();
    void doShowMessagePopup(QString title, QString text, QMessageBox::StandardButtons buttons);
    void doShowHideLoadingDlg(bool show);
    void enableAIMenu(bool enable);

private:
    bool m_serialSaveOption = true;
};

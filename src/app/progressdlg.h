#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

class QMessageBox;
class QTimer;

namespace Ui {
class ProgressDlg;
}

// The busy dialog shown while the program waits for a plant read, a report or a download: one line of
// text and a bar that moves on request or by itself. It gives up after a time-out and ends with a success
// or failure notice. The user cannot close it; it closes itself.
class ProgressDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDlg(QWidget *parent = nullptr, Qt::WindowModality modality = Qt::WindowModal);
    ~ProgressDlg() override;

    // Shows the dialog with text and the bar at 0; gives up after timeoutMs.
    void showDlg(QString text, int timeoutMs);
    // Shows the dialog with text and the bar at 0; the bar moves by 1 every stepMs and the dialog gives up
    // after 100 steps.
    void startProgressAutoStep(QString text, int stepMs);

    QString text() const;
    int value() const;
    // The success or failure notice; its informative text is non-empty while a notice is pending.
    QMessageBox *noticeBox() const { return m_noticeBox; }

public slots:
    void nextStep(QString str = QString());
    void setDialogText(QString str);
    void hideDlg(bool complete, QString text = QString(), bool showcompleteDlg = true);
    // An empty text stands for "Save success!" and "Fail".
    void showSuccessDlg(QString text = QString());
    void showFailDlg(QString text = QString());
    void stopTimer();

signals:
    void doReportDataParsingResult(int type, bool is_complete);
    void closed();
    void saveMenuGetSerialTimeOut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onShowDlgTimeout();
    void onShowTimeout();
    void stopTimers();
    // Animates the bar to 100 and calls done when it gets there.
    void animateToFull(std::function<void()> done);
    void onNoticeFinished();

    Ui::ProgressDlg *ui;
    QPointer<QTimer> m_stepTimer;
    QPointer<QTimer> m_timeoutTimer;
    QMessageBox *m_noticeBox = nullptr;
};

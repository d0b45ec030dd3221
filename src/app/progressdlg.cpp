#include "app/progressdlg.h"
#include "ui_progressdlg.h"

#include "model/settings.h"
#include "protocol/abstractprotocolparser.h"

#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QTimer>

#include <limits>

namespace {

constexpr int kFullBar = 100;
constexpr int kAutoSteps = 100;

// QTimer refuses negative intervals and would then never fire, leaving a dialog nobody can close.
int timerInterval(qint64 ms)
{
    return int(qBound<qint64>(0, ms, std::numeric_limits<int>::max()));
}

// A timer scheduled for deletion is stopped first: until the event loop deletes it, it could still fire and
// end the progress that replaced it.
void retire(QPointer<QTimer> &timer)
{
    if (!timer)
        return;
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}

} // namespace

ProgressDlg::ProgressDlg(QWidget *parent, Qt::WindowModality modality) : QDialog(parent), ui(new Ui::ProgressDlg)
{
    ui->setupUi(this);
    setWindowModality(modality);

    m_noticeBox = new QMessageBox(this);
    m_noticeBox->setWindowTitle(QStringLiteral("Ostrel"));
    m_noticeBox->setStandardButtons(QMessageBox::Ok);
    m_noticeBox->setWindowModality(Qt::WindowModal);
    connect(m_noticeBox, &QMessageBox::finished, this, &ProgressDlg::onNoticeFinished);
}

ProgressDlg::~ProgressDlg()
{
    delete ui;
}

QString ProgressDlg::text() const
{
    return ui->label->text();
}

int ProgressDlg::value() const
{
    return ui->progressBar->value();
}

void ProgressDlg::showDlg(QString text, int timeoutMs)
{
    ui->label->setText(text);
    ui->progressBar->setValue(0);

    retire(m_stepTimer);
    m_stepTimer = new QTimer(this);
    m_stepTimer->setSingleShot(true);
    m_stepTimer->setInterval(timerInterval(timeoutMs));
    connect(m_stepTimer, &QTimer::timeout, this, &ProgressDlg::onShowDlgTimeout);
    m_stepTimer->start();

    showNormal();
}

void ProgressDlg::onShowDlgTimeout()
{
    Settings *settings = Settings::instance();
    const int txType = settings->requestTxType();
    if (txType == 7 || txType == 8) {
        // A serial-number read started by a recording ends quietly; the recording decides what to do.
        AbstractProtocolParser *parser = AbstractProtocolParser::getInstance();
        if (parser && parser->isSaveSerialNumberMode())
            emit saveMenuGetSerialTimeOut();
        hideDlg(false, QString(), false);
    } else {
        hideDlg(false, QString(), true);
    }
    onShowTimeout();
}

void ProgressDlg::onShowTimeout()
{
    Settings *settings = Settings::instance();
    const int txType = settings->requestTxType();
    if (txType == 4 || txType == 5)
        emit doReportDataParsingResult(1, false);
    settings->setRequestTxType(settings::requestTx::ENUM_REQUEST_TX_TYPE(2));
}

void ProgressDlg::startProgressAutoStep(QString text, int stepMs)
{
    ui->label->setText(text);
    ui->progressBar->setValue(0);

    retire(m_stepTimer);
    retire(m_timeoutTimer);

    // A step of 0 ms would spin the event loop; the bar needs at least 1 ms per step.
    const int step = qMax(1, stepMs);

    m_stepTimer = new QTimer(this);
    m_stepTimer->setInterval(step);
    connect(m_stepTimer, &QTimer::timeout, this, [this] { nextStep(); });

    m_timeoutTimer = new QTimer(this);
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, [this] {
        qDebug() << "startProgressAutoStep";
        hideDlg(false, QString(), true);
    });
    m_timeoutTimer->start(timerInterval(qint64(step) * kAutoSteps));

    m_stepTimer->start();
    showNormal();
}

void ProgressDlg::nextStep(QString str)
{
    if (!str.isEmpty() && isVisible())
        ui->label->setText(str);
    QProgressBar *bar = ui->progressBar;
    // A bar that was reset reads below its minimum; start counting from the minimum.
    const int current = qMax(bar->value(), bar->minimum());
    bar->setValue(qMin(current + 1, qMin(kFullBar, bar->maximum())));
}

void ProgressDlg::setDialogText(QString str)
{
    if (isVisible())
        ui->label->setText(str);
}

void ProgressDlg::hideDlg(bool complete, QString text, bool showcompleteDlg)
{
    if (!isVisible())
        return;
    if (showcompleteDlg) {
        if (complete)
            showSuccessDlg(text);
        else
            showFailDlg(text);
    } else if (complete) {
        animateToFull([this] {
            stopTimers();
            hide();
        });
    } else {
        // Running timers are left alone; a later time-out finds the dialog hidden.
        hide();
    }
}

void ProgressDlg::showSuccessDlg(QString text)
{
    if (!m_noticeBox->informativeText().isEmpty())
        return;
    if (text.isEmpty())
        text = tr("Save success!");
    stopTimers();
    // Marked pending at once so a second notice during the bar animation is dropped.
    m_noticeBox->setInformativeText(text);
    animateToFull([this] { m_noticeBox->open(); });
}

void ProgressDlg::showFailDlg(QString text)
{
    if (!m_noticeBox->informativeText().isEmpty())
        return;
    if (text.isEmpty())
        text = tr("Fail");
    qDebug() << "not visible " << text;
    stopTimers();
    // Marked pending at once so a second failure before the next event-loop pass is dropped.
    m_noticeBox->setInformativeText(text);
    QTimer::singleShot(0, m_noticeBox, [box = m_noticeBox] { box->open(); });
}

void ProgressDlg::stopTimer()
{
    if (m_stepTimer)
        m_stepTimer->stop();
    hide();
}

void ProgressDlg::stopTimers()
{
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    if (m_stepTimer)
        m_stepTimer->stop();
}

void ProgressDlg::animateToFull(std::function<void()> done)
{
    auto *animation = new QPropertyAnimation(ui->progressBar, "value", this);
    animation->setStartValue(ui->progressBar->value());
    animation->setEndValue(kFullBar);
    connect(animation, &QPropertyAnimation::finished, this, std::move(done));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ProgressDlg::onNoticeFinished()
{
    qDebug() << "finished...";
    m_noticeBox->setInformativeText(QString());
    hide();
}

void ProgressDlg::keyPressEvent(QKeyEvent *event)
{
    // Escape and every other key neither close the dialog nor reach QDialog's handling.
    event->accept();
}

void ProgressDlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void ProgressDlg::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    emit closed();
}

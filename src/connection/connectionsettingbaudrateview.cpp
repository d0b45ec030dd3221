/*
 * Baud-rate page of the connection wizard. rows() pairs each rate with its row, check mark and
 * separator line. Clicking a row stores the rate in Settings and emits titleLeftClicked.
 * updateSelection shows the check mark only on the row whose rate matches the stored one, and runs
 * again whenever Settings reports a change. The constructor hides five rows for good and lets the
 * connection place choose between the 1200 and 2400 rows.
 */
#include "connection/connectionsettingbaudrateview.h"

#include "connection/wizardpagepainting.h"
#include "model/settings.h"
#include "ui_view_connection_baudrate.h"

ConnectionSettingBaudrateView::ConnectionSettingBaudrateView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_baudrate)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingBaudrateView::titleLeftClicked);

    Settings *settings = Settings::instance();
    for (const RateRow &r : rows()) {
        const int rate = r.rate;
        // rate is copied into each lambda, so every row stores its own value, written before
        // titleLeftClicked is emitted.
        connect(r.row, &MouseEventView::clicked, this, [this, settings, rate] {
            settings->setCommunicationBaudRate(rate);
            emit titleLeftClicked();
        });
    }

    // The module has settings for these rates, but no plant uses them with this tool.
    for (const RateRow &r : rows()) {
        // Only the row and its line are hidden; their click connections from above stay in place.
        if (r.rate == 4800 || r.rate == 19200 || r.rate == 38400 || r.rate == 57600 || r.rate == 115200) {
            r.row->hide();
            r.lineAbove->hide();
        }
    }

    // Runs after the hiding loop and touches only the 1200 and 2400 rows, which that loop leaves
    // alone.
    updateConnectPlace();
    updateSelection();
    connect(settings, &Settings::communicationBaudRateChanged, this, &ConnectionSettingBaudrateView::updateSelection);
}

ConnectionSettingBaudrateView::~ConnectionSettingBaudrateView()
{
    delete ui;
}

QList<ConnectionSettingBaudrateView::RateRow> ConnectionSettingBaudrateView::rows() const
{
    return {
        {-1, ui->widget_baudrate_none, ui->widget_check_baudrate_none, nullptr},
        {1200, ui->widget_baudrate_1200, ui->widget_check_baudrate_1200, ui->line_above_baudrate1200},
        {2400, ui->widget_baudrate_2400, ui->widget_check_baudrate_2400, ui->line_above_baudrate2400},
        {4800, ui->widget_baudrate_4800, ui->widget_check_baudrate_4800, ui->line_above_baudrate4800},
        {9600, ui->widget_baudrate_9600, ui->widget_check_baudrate_9600, ui->line_above_baudrate9600},
        {19200, ui->widget_baudrate_19200, ui->widget_check_baudrate_19200, ui->line_above_baudrate19200},
        {38400, ui->widget_baudrate_38400, ui->widget_check_baudrate_38400, ui->line_above_baudrate38400},
        {57600, ui->widget_baudrate_57600, ui->widget_check_baudrate_57600, ui->line_above_baudrate57600},
        {115200, ui->widget_baudrate_115200, ui->widget_check_baudrate_115200, ui->line_above_baudrate115200},
    };
}

void ConnectionSettingBaudrateView::updateConnectPlace()
{
    // Any non-zero place counts as indoor: 1200 shown, 2400 hidden, and the 9600 switch label
    // becomes "6 ON + ALL OFF". Place 0 does the opposite.
    const bool indoor = Settings::instance()->connectPlace() != 0;
    ui->widget_baudrate_1200->setVisible(indoor);
    ui->line_above_baudrate1200->setVisible(indoor);
    ui->widget_baudrate_2400->setVisible(!indoor);
    ui->line_above_baudrate2400->setVisible(!indoor);
    ui->label_baudrate_9600->setText(indoor ? QStringLiteral("6 ON + ALL OFF") : QStringLiteral("ALL OFF"));
}

void ConnectionSettingBaudrateView::updateSelection()
{
    const int rate = Settings::instance()->communicationBaudRate();
    for (const RateRow &r : rows())
        r.check->setVisible(r.rate == rate);
}

void ConnectionSettingBaudrateView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingBaudrateView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

/*
 * Page for the refrigerant type: four rows map to Settings::refrigerantType values 0 to 3, a tap
 * stores the row's value and emits titleLeftClicked so the scene goes back, and a single check
 * icon follows the stored value through refrigerantTypeChanged.
 */
#include "connection/connectionsettingrefrigerantview.h"

#include "connection/wizardpagepainting.h"
#include "model/settings.h"
#include "ui_view_connection_refrigerant.h"

#include <iterator>

ConnectionSettingRefrigerantView::ConnectionSettingRefrigerantView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_refrigerant)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingRefrigerantView::titleLeftClicked);

    // Run before the connect so the icon is right on first show, not only after a change.
    updateSelection();
    connect(Settings::instance(), &Settings::refrigerantTypeChanged, this,
            &ConnectionSettingRefrigerantView::updateSelection);
    // Row i stands for value i.
    MouseEventView *const rows[] = {ui->widget_2, ui->widget_3, ui->widget_4, ui->widget_5};
    for (int value = 0; value < int(std::size(rows)); ++value) {
        // value is captured by copy, so each lambda keeps its own row number after the loop ends.
        connect(rows[value], &MouseEventView::clicked, this, [this, value] {
            Settings::instance()->setRefrigerantType(value);
            emit titleLeftClicked();
        });
    }
}

ConnectionSettingRefrigerantView::~ConnectionSettingRefrigerantView()
{
    delete ui;
}

void ConnectionSettingRefrigerantView::updateSelection()
{
    const QList<QWidget *> icons{ui->widget_6, ui->widget_7, ui->widget_8, ui->widget_9};
    for (QWidget *icon : icons)
        icon->hide();
    const int value = Settings::instance()->refrigerantType();
    // A value outside 0..3 shows no icon, leaving all four hidden.
    if (value >= 0 && value < icons.size())
        icons.at(value)->show();
}

void ConnectionSettingRefrigerantView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingRefrigerantView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

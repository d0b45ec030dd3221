/*
 * Page for the outdoor-unit count: four rows map to Settings::odu values 0 to 3, a tap stores the
 * row's value and emits titleLeftClicked so the scene goes back, and one check icon follows
 * Settings::odu through oduChanged. Rows above the limit of the product group named by
 * Settings::petStr are disabled once, at construction.
 */
#include "connection/connectionsettingoduview.h"

#include "connection/wizardpagepainting.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "ui_view_connection_odu.h"

#include <iterator>

ConnectionSettingODUView::ConnectionSettingODUView(QWidget *parent) : QWidget(parent), ui(new Ui::view_connection_odu)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingODUView::titleLeftClicked);

    // Called before the connect so the icon matches the stored value as soon as the page is built.
    updateSelection();
    connect(Settings::instance(), &Settings::oduChanged, this, &ConnectionSettingODUView::updateSelection);
    // Row i stands for value i.
    MouseEventView *const rows[] = {ui->widget_2, ui->widget_3, ui->widget_4, ui->widget_5};
    for (int value = 0; value < int(std::size(rows)); ++value) {
        connect(rows[value], &MouseEventView::clicked, this, [this, value] {
            Settings::instance()->setOdu(value);
            emit titleLeftClicked();
        });
    }
    // Runs after the row handlers are connected; a row disabled here stays disabled when the scene
    // later enables the whole page, since Qt keeps an explicitly disabled child disabled.
    applyOduCountLimit();
}

ConnectionSettingODUView::~ConnectionSettingODUView()
{
    delete ui;
}

void ConnectionSettingODUView::updateSelection()
{
    const QList<QWidget *> icons{ui->widget_6, ui->widget_7, ui->widget_8, ui->widget_9};
    for (QWidget *icon : icons)
        icon->hide();
    const int value = Settings::instance()->odu();
    // A value outside 0..3 leaves every icon hidden.
    if (value >= 0 && value < icons.size())
        icons.at(value)->show();
}

void ConnectionSettingODUView::applyOduCountLimit()
{
    ModelTreeNode *tree = ModelUtil::instance()->currentModelTree();
    const ModelTreeNode *group = tree ? tree->findByNameAtDepth(Settings::instance()->petStr(), 2) : nullptr;
    if (!group)
        return;
    const int limit = group->oduCountLimit();
    // Limits of 4 or more, and groups recorded without one, leave every row open.
    if (limit < 1 || limit > 3)
        return;
    MouseEventView *const rows[] = {ui->widget_2, ui->widget_3, ui->widget_4, ui->widget_5};
    // Example: a limit of 2 disables rows 2 and 3, so only values 0 and 1 (counts 1 and 2) stay
    // open.
    for (int row = limit; row < 4; ++row) {
        rows[row]->setEnabled(false);
        rows[row]->setStyleSheet(QStringLiteral("background-color: #f8f8f8;"));
    }
}

void ConnectionSettingODUView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingODUView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

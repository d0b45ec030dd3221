/*
 * Lists the product families from ModelUtil as rows built by the modellistrows helpers, and marks
 * the one equal to Settings::productStr. A click goes to selectedItemChanged, which stores the
 * chosen name through modellistrows::select and leaves the page only when select reports a choice.
 */
#include "connection/connectionsettingmodeltypeview.h"

#include "connection/modellistrows.h"
#include "connection/wizardpagepainting.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "ui_view_connection_modeltype.h"

ConnectionSettingModelTypeView::ConnectionSettingModelTypeView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_modeltype)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingModelTypeView::titleLeftClicked);

    modellistrows::fill(ui->listWidget_model, ModelUtil::instance()->familyNames(), this,
                        [this](QListWidgetItem *item) { selectedItemChanged(item); });
    // Marking happens once, at construction; no change signal is connected here.
    updateSelection();
}

ConnectionSettingModelTypeView::~ConnectionSettingModelTypeView()
{
    delete ui;
}

void ConnectionSettingModelTypeView::selectedItemChanged(QListWidgetItem *item)
{
    const bool chosen = modellistrows::select(ui->listWidget_model, item,
                                              [](const QString &name) { Settings::instance()->setProductStr(name); });
    // When select returns false, the page stays open.
    if (chosen)
        emit titleLeftClicked();
}

void ConnectionSettingModelTypeView::updateSelection()
{
    modellistrows::checkMatching(ui->listWidget_model, Settings::instance()->productStr());
}

void ConnectionSettingModelTypeView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingModelTypeView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

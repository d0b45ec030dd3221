/*
 * Page listing the product groups of Settings::productStr as single-choice rows; the row equal to
 * Settings::petStr starts checked, and a tap stores its name in Settings::petStr and emits
 * titleLeftClicked so the scene goes back.
 */
#include "connection/connectionsettingpetnameview.h"

#include "connection/modellistrows.h"
#include "connection/wizardpagepainting.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "ui_view_connection_petname.h"

ConnectionSettingPetNameView::ConnectionSettingPetNameView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_petname)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingPetNameView::titleLeftClicked);

    // The names are read once, so the list reflects the family chosen before this page was built.
    petNames = ModelUtil::instance()->productGroupNames(Settings::instance()->productStr());
    modellistrows::fill(ui->listWidget_model, petNames, this,
                        [this](QListWidgetItem *item) { selectedItemChanged(item); });
    updateSelection();
}

ConnectionSettingPetNameView::~ConnectionSettingPetNameView()
{
    delete ui;
}

void ConnectionSettingPetNameView::selectedItemChanged(QListWidgetItem *item)
{
    // Unchecks every row before checking the tapped one; false, with nothing stored and the page
    // kept, when the item has no row widget.
    const bool chosen = modellistrows::select(ui->listWidget_model, item,
                                              [](const QString &name) { Settings::instance()->setPetStr(name); });
    if (chosen)
        emit titleLeftClicked();
}

void ConnectionSettingPetNameView::updateSelection()
{
    modellistrows::checkMatching(ui->listWidget_model, Settings::instance()->petStr());
}

void ConnectionSettingPetNameView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingPetNameView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}

/*
 * Builds the phone-sized home view from its form and routes its three buttons to the base class
 * signals. It also fills in the version and date labels; the form object allocated here is freed
 * in the destructor.
 */
#include "app/homeviewportrait.h"

#include "ui_homeviewportrait.h"

#include <QtDebug>

HomeViewPortrait::HomeViewPortrait(QWidget *parent) : HomeView(parent), ui(new Ui::HomeViewPortrait)
{
    ui->setupUi(this);
    qDebug() << "HomeViewPortrait";
    connect(ui->btn_monitoring, &QPushButton::clicked, this, &HomeView::clickedMonitoring);
    connect(ui->btn_data_loading, &QPushButton::clicked, this, &HomeView::onClickDataLoading);
    connect(ui->btn_troubleshooting, &QPushButton::clicked, this, &HomeView::onClickTroubleShooting);

    ui->pushButton->hide();
    ui->label_4->hide();
    ui->app_version->setText(QString::fromLatin1(kVersion));
    ui->label_update_date->setText(QString::fromLatin1(kReleaseDate));
}

HomeViewPortrait::~HomeViewPortrait()
{
    delete ui;
}

void HomeViewPortrait::paintEvent(QPaintEvent *event)
{
    // Forwards to the base class so the style sheet background is drawn for this variant too.
    HomeView::paintEvent(event);
}

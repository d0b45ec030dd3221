#include "app/homeviewlandscape.h"

#include "ui_homeviewlandscape.h"

HomeViewLandscape::HomeViewLandscape(QWidget *parent) : HomeView(parent), ui(new Ui::HomeViewLandscape)
{
    ui->setupUi(this);
    // The form's names predate the buttons' roles: btn_trouble loads data, btn_setting opens the guide.
    connect(ui->btn_monitoring, &QPushButton::clicked, this, &HomeView::clickedMonitoring);
    connect(ui->btn_trouble, &QPushButton::clicked, this, &HomeView::onClickDataLoading);
    connect(ui->btn_setting, &QPushButton::clicked, this, &HomeView::onClickTroubleShooting);
    setAttribute(Qt::WA_TranslucentBackground);

    // The update entry is not offered from the home screen.
    ui->btn_app_update->hide();
    ui->label_4->hide();
    ui->app_version->setText(QString::fromLatin1(kVersion));
    ui->label_update_date->setText(QString::fromLatin1(kReleaseDate));
}

HomeViewLandscape::~HomeViewLandscape()
{
    delete ui;
}

void HomeViewLandscape::paintEvent(QPaintEvent *event)
{
    HomeView::paintEvent(event);
}

/*
 * Hands the generated desktop widgets, including the recording file-name label, to the base bar's
 * members, then calls initialize(), which needs them set.
 */
#include "app/bottombarlandscape.h"

#include "ui_bottombarlandscape.h"

BottomBarLandscape::BottomBarLandscape(QWidget *parent) : BottomBar(parent), ui(new Ui::BottomBarLandscape)
{
    ui->setupUi(this);
    m_dataButton = ui->btn_show_data;
    m_chartButton = ui->btn_show_chart;
    m_cycleButton = ui->btn_show_cycle;
    m_iduControlButton = ui->btn_show_idu;
    m_fileNameLabel = ui->lb_FileNm;
    initialize();
}

BottomBarLandscape::~BottomBarLandscape()
{
    delete ui;
}

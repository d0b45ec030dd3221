/*
 * Does the same wiring as the desktop bar minus the file-name label, so onSaveStatusChanged
 * returns early on this bar.
 */
#include "app/bottombarportrait.h"

#include "ui_bottombarportrait.h"

BottomBarPortrait::BottomBarPortrait(QWidget *parent) : BottomBar(parent), ui(new Ui::BottomBarPortrait)
{
    ui->setupUi(this);
    m_dataButton = ui->btn_show_data;
    m_chartButton = ui->btn_show_chart;
    m_cycleButton = ui->btn_show_cycle;
    m_iduControlButton = ui->btn_show_idu;
    initialize();
}

BottomBarPortrait::~BottomBarPortrait()
{
    delete ui;
}

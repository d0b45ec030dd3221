#pragma once

#include "app/homeview.h"

namespace Ui {
class HomeViewLandscape;
}

// Desktop home view: one row of three large image buttons with the caption under each.
class HomeViewLandscape : public HomeView
{
    Q_OBJECT

public:
    explicit HomeViewLandscape(QWidget *parent = nullptr);
    ~HomeViewLandscape() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::HomeViewLandscape *ui;
};

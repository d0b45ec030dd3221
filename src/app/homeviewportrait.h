#pragma once

#include "app/homeview.h"

namespace Ui {
class HomeViewPortrait;
}

// Phone-sized home view: a column of image buttons with the caption to the right.
class HomeViewPortrait : public HomeView
{
    Q_OBJECT

public:
    explicit HomeViewPortrait(QWidget *parent = nullptr);
    ~HomeViewPortrait() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::HomeViewPortrait *ui;
};

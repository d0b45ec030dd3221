#pragma once

#include "app/bottombar.h"

namespace Ui {
// Desktop bottom bar, with the name of the file being recorded at the right.
class BottomBarLandscape;
} // namespace Ui

// Desktop bottom bar, with the name of the file being recorded at the right.
class BottomBarLandscape : public BottomBar
{
    Q_OBJECT

public:
    explicit BottomBarLandscape(QWidget *parent = nullptr);
    ~BottomBarLandscape() override;

private:
    Ui::BottomBarLandscape *ui;
};

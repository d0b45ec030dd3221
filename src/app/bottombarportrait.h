#pragma once

#include "app/bottombar.h"

namespace Ui {
// Phone-sized bottom bar: the four buttons only.
class BottomBarPortrait;
} // namespace Ui

// Phone-sized bottom bar: the four buttons only.
class BottomBarPortrait : public BottomBar
{
    Q_OBJECT

public:
    explicit BottomBarPortrait(QWidget *parent = nullptr);
    ~BottomBarPortrait() override;

private:
    Ui::BottomBarPortrait *ui;
};

/*
 * Declares the landscape title bar, which owns its generated form and supplies TitleBar's menu
 * wiring, cancel button and resize placement.
 */
#pragma once

#include "app/titlebar.h"

namespace Ui {
class TitleBarLandscape;
}

// Desktop title bar: fixed geometry, 60 pixels high.
class TitleBarLandscape : public TitleBar
{
    Q_OBJECT

public:
    explicit TitleBarLandscape(QWidget *parent = nullptr);
    ~TitleBarLandscape() override;

    void initMenus() override;
    QPushButton *cancelButton() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::TitleBarLandscape *ui;
};

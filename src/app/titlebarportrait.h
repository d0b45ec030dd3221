/*
 * Declares the portrait title bar, which owns its generated form and supplies TitleBar's menu
 * wiring, cancel button and resize placement.
 */
#pragma once

#include "app/titlebar.h"

namespace Ui {
class TitleBarPortrait;
}

// Phone-sized title bar: laid out, 42 pixels high.
class TitleBarPortrait : public TitleBar
{
    Q_OBJECT

public:
    explicit TitleBarPortrait(QWidget *parent = nullptr);
    ~TitleBarPortrait() override;

    void initMenus() override;
    QPushButton *cancelButton() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::TitleBarPortrait *ui;
};

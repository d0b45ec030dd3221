#pragma once

#include <QDialog>

namespace Ui {
class scene_notice_dialog;
}

// A one-off notice with a "do not show this again" box. OK stores the box's state in the "Notice" settings
// group; closing the window stores nothing.
class NoticeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NoticeDialog(const QString &text, QWidget *parent = nullptr);
    ~NoticeDialog() override;

private:
    void onOkClicked();

    Ui::scene_notice_dialog *ui;
};

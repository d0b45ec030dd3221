#pragma once

#include <QDialog>

class QLabel;
class QVBoxLayout;

// The small "Please wait..." dialog the main widget shows, window-modal, while it is busy.
class Dlg_Widget : public QDialog
{
    Q_OBJECT

public:
    explicit Dlg_Widget(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Form
    {
        QVBoxLayout *layout = nullptr;
        QLabel *label = nullptr;
    };
    Form m_form;
};

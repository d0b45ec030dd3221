#pragma once

#include <QWidget>

namespace Ui {
class view_connection_module;
}

// First wizard page: how the computer reaches the plant (serial port or Wi-Fi adapter). The choice lives in
// Settings::communicationIODeviceType; the page keeps the link manager's kind equal to it for as long as it
// exists, which is the life of the wizard.
class ConnectionSettingModuleView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingModuleView(QWidget *parent = nullptr);
    ~ConnectionSettingModuleView() override;

    void updateSelection();

signals:
    void titleLeftClicked();
    void titleRightClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    Ui::view_connection_module *ui;
};

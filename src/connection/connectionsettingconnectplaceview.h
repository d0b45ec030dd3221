#pragma once

#include <QWidget>

namespace Ui {
class view_connection_connectplace;
}

// Where the interface module is plugged in: at the outdoor unit, or (with the build switch) at an indoor unit. A tap on
// a row stores its value and goes back.
class ConnectionSettingConnectPlaceView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingConnectPlaceView(QWidget *parent = nullptr);
    ~ConnectionSettingConnectPlaceView() override;

signals:
    void titleLeftClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    void updateSelection();

    Ui::view_connection_connectplace *ui;
};

#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class view_connection_comport;
}

// Serial-link settings: the COM port, the interface module's DIP switch (its baud rate) and the connection
// place, each row opening a sub-page, with the DIP-switch instructions below. Everything shown follows Settings.
class ConnectionSettingComPortView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingComPortView(QWidget *parent = nullptr);
    ~ConnectionSettingComPortView() override;

    // What the DIP-switch row shows for a rate at a connection place; the same in every language.
    static QString dipSwitchText(int baudRate, int connectPlace);

signals:
    void titleLeftClicked();
    void titleRightClicked();
    void showComPortListView();
    void showBaudRateView();
    void showConnectPlaceView();

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    void updateDipSwitchText();
    void updateConnectPlace();
    void onPortRowClicked();

    Ui::view_connection_comport *ui;
};

#pragma once

#include <QWidget>

namespace Ui {
class view_connection_refrigerant;
}

// The plant's refrigerant, one row per entry of Settings::refrigerantTypeNames. A tap on a row stores
// its value and goes back.
class ConnectionSettingRefrigerantView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingRefrigerantView(QWidget *parent = nullptr);
    ~ConnectionSettingRefrigerantView() override;

signals:
    void titleLeftClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    void updateSelection();

    Ui::view_connection_refrigerant *ui;
};

#pragma once

#include <QWidget>

class MouseEventView;

namespace Ui {
class view_connection_baudrate;
}

// The interface module's DIP-switch settings, each standing for a baud rate; "None" is the automatic
// search (-1). Which settings are offered depends on the connection place at construction.
class ConnectionSettingBaudrateView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingBaudrateView(QWidget *parent = nullptr);
    ~ConnectionSettingBaudrateView() override;

signals:
    void titleLeftClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    struct RateRow
    {
        int rate;
        MouseEventView *row;
        QWidget *check;
        QWidget *lineAbove;
    };
    QList<RateRow> rows() const;
    void updateConnectPlace();
    void updateSelection();

    Ui::view_connection_baudrate *ui;
};

#pragma once

#include <QWidget>

namespace Ui {
class view_connection_odu;
}

// The number of outdoor units (Settings::odu is the count minus 1); counts above the chosen product group's
// limit cannot be chosen. A tap on a row stores
// its value and goes back.
class ConnectionSettingODUView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingODUView(QWidget *parent = nullptr);
    ~ConnectionSettingODUView() override;

signals:
    void titleLeftClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    void updateSelection();
    void applyOduCountLimit();

    Ui::view_connection_odu *ui;
};

#pragma once

#include <QWidget>

namespace Ui {
class view_connection_checkstatus;
}

// Shown after a successful protocol check: over which link the plant answered, with a status lamp. A snapshot
// taken at construction; every successful check builds a new page.
class ConnectionSettingCheckStatusView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingCheckStatusView(QWidget *parent = nullptr);
    ~ConnectionSettingCheckStatusView() override;

signals:
    void titleLeftClicked();
    void titleRightClicked();
    void showDebuggingView();

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    Ui::view_connection_checkstatus *ui;
};

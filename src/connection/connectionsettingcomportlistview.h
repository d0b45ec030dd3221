#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

namespace Ui {
class view_connection_comportlist;
}

// The serial ports the link manager reports, one row each, the current port checked. A click picks the
// port and goes back. A stored port that is not listed is replaced by the first listed one on opening.
class ConnectionSettingComPortListView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingComPortListView(QWidget *parent = nullptr);
    ~ConnectionSettingComPortListView() override;

signals:
    void titleLeftClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    void addPortRow(const QString &name);
    void updateSelection();

    Ui::view_connection_comportlist *ui;
    QStringList portNames;
    QList<QWidget *> checkWidgets;
};

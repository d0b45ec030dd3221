#pragma once

#include <QWidget>

class QListWidgetItem;

namespace Ui {
class view_connection_modeltype;
}

// The product families of the current connection place's model tree; a choice sets Settings::productStr and
// goes back to the model page.
class ConnectionSettingModelTypeView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingModelTypeView(QWidget *parent = nullptr);
    ~ConnectionSettingModelTypeView() override;

signals:
    void titleLeftClicked();

public slots:
    void selectedItemChanged(QListWidgetItem *item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    void updateSelection();

    Ui::view_connection_modeltype *ui;
};

#pragma once

#include <QStringList>
#include <QWidget>

class QListWidgetItem;

namespace Ui {
class view_connection_petname;
}

// The product groups of the family in Settings::productStr; a choice sets Settings::petStr and goes back to
// the model page.
class ConnectionSettingPetNameView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingPetNameView(QWidget *parent = nullptr);
    ~ConnectionSettingPetNameView() override;

signals:
    void titleLeftClicked();

public slots:
    void selectedItemChanged(QListWidgetItem *item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    void updateSelection();

    Ui::view_connection_petname *ui;
    QStringList petNames;
};

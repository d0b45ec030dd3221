#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

namespace Ui {
class view_connection_model;
}

// Last wizard page: product family and group, unit counts, refrigerant and the site texts. Every field writes
// Settings at once; the unit counts are kept within the limits of the chosen product group.
class ConnectionSettingModelView : public QWidget
{
    Q_OBJECT

public:
    explicit ConnectionSettingModelView(QWidget *parent = nullptr);
    ~ConnectionSettingModelView() override;

    // Current texts of the fields, read by the wizard's confirm step.
    QString iduCountText() const;
    QString hruCountText() const;
    QString distributorText() const;
    QString installerText() const;
    QString modelText() const;
    QString siteNameText() const;

signals:
    void titleLeftClicked();
    void titleRightClicked();
    void showModelTypeView();
    void showPetNameView();
    void showODUView();
    void showRefrigerantTypeView();

protected:
    void paintEvent(QPaintEvent *event) override;
    void initPainter(QPainter *painter) const override;

private:
    void updateUnitCounts();
    bool isHruSupported() const;
    int maxIduCount() const;
    int maxOduIndex() const;

    void onProductStrChanged();
    void onPetStrChanged();
    void onCountTextChanged(QLineEdit *field, void (*store)(int));
    void setIduValidator(int top);
    void showOduCount();
    void showRefrigerant();

    Ui::view_connection_model *ui;
};

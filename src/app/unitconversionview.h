#pragma once

#include <QDialog>

namespace Ui {
class scene_unit_conversion;
}

// The dialog in which the technician chooses the units of temperature, pressure, capacity and flow. It opens with
// the current choices checked; UnitConversionController applies what it returns.
class unitConversionView : public QDialog
{
    Q_OBJECT

public:
    explicit unitConversionView(QWidget *parent = nullptr);
    ~unitConversionView() override;

    // The checked buttons, as values of settings::unit::Temperature, Pressure, Calory and Flux.
    int temperatureUnit() const;
    int pressureUnit() const;
    int caloryUnit() const;
    int fluxUnit() const;

    // Registers this dialog as the one UnitConversionController::doShowDialog runs. The main widget calls it once
    // at start-up.
    static void installDialogRunner();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateButtons();

    Ui::scene_unit_conversion *ui;
};

/*
 * Unit-choice dialog. The constructor checks the radio buttons that match the stored settings, and
 * the four getters turn the checked buttons back into integer codes. installDialogRunner gives
 * UnitConversionController a function that shows a fresh dialog non-modally and waits for it in a
 * local event loop. That function copies the codes into the caller's selection only when the user
 * accepts.
 */
#include "app/unitconversionview.h"

#include "model/settings.h"
#include "model/unitconversioncontroller.h"
#include "ui_scene_unit_conversion.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>

unitConversionView::unitConversionView(QWidget *parent) : QDialog(parent), ui(new Ui::scene_unit_conversion)
{
    ui->setupUi(this);
    setModal(false);
    retranslateButtons();

    // Each stored code checks the button its getter maps back to the same code. For example,
    // calory 1 checks kW and any other value checks kBtu/h, which caloryUnit() then reads as 0.
    const Settings *settings = Settings::instance();
    (settings->temperatureUnit() == 0 ? ui->radioButtonTempUnitC : ui->radioButtonTempUnitF)->setChecked(true);
    // Code 0 is kPa and 1 is psi. Any other value falls to kgf/cm2, which pressureUnit() returns
    // as 2.
    switch (int(settings->pressureUnit())) {
    case 0:
        ui->radioButtonPressureUnitKPa->setChecked(true);
        break;
    case 1:
        ui->radioButtonPressureUnitPsi->setChecked(true);
        break;
    default:
        ui->radioButtonPressureUnitKgfcm2->setChecked(true);
        break;
    }
    (settings->caloryUnit() == 1 ? ui->radioButtonCaloryUnitKW : ui->radioButtonCaloryUnitKBtuh)->setChecked(true);
    (settings->fluxUnit() == 0 ? ui->radioButtonFluxUnitM3h : ui->radioButtonFluxUnitGalm)->setChecked(true);
}

unitConversionView::~unitConversionView()
{
    delete ui;
}

int unitConversionView::temperatureUnit() const
{
    return ui->radioButtonTempUnitC->isChecked() ? 0 : 1;
}

int unitConversionView::pressureUnit() const
{
    if (ui->radioButtonPressureUnitKPa->isChecked())
        return 0;
    // Neither kPa nor psi checked means kgf/cm2, code 2.
    return ui->radioButtonPressureUnitPsi->isChecked() ? 1 : 2;
}

int unitConversionView::caloryUnit() const
{
    return ui->radioButtonCaloryUnitKW->isChecked() ? 1 : 0;
}

int unitConversionView::fluxUnit() const
{
    return ui->radioButtonFluxUnitM3h->isChecked() ? 0 : 1;
}

void unitConversionView::retranslateButtons()
{
    // The box's standard buttons get their texts here, outside the form's translation, so
    // changeEvent calls this again after every retranslateUi.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

void unitConversionView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateButtons();
    }
    QDialog::changeEvent(event);
}

void unitConversionView::installDialogRunner()
{
    UnitConversionController::setDialogRunner([](QObject *parent, UnitConversionController::UnitSelection &choice) {
        // Non-modal and waited for in a local loop, so the live views keep updating behind it.
        QPointer<unitConversionView> dialog = new unitConversionView(qobject_cast<QWidget *>(parent));
        QEventLoop loop;
        QObject::connect(dialog.data(), &QDialog::finished, &loop, &QEventLoop::quit);
        // Quitting on destruction too keeps exec() from waiting forever when the dialog disappears
        // without finishing.
        QObject::connect(dialog.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        dialog->show();
        loop.exec();
        if (!dialog)
            return false; // its parent went away meanwhile
        const bool accepted = dialog->result() == QDialog::Accepted;
        if (accepted) {
            choice.temperature = dialog->temperatureUnit();
            choice.pressure = dialog->pressureUnit();
            choice.flux = dialog->fluxUnit();
            choice.calory = dialog->caloryUnit();
        }
        // Deleted here, so every run builds a new dialog that starts from the current settings.
        delete dialog.data();
        return accepted;
    });
}

/*
 * Holds the serial save option flag set through its slot. On a save request, it moves a recording
 * whose state lies between E_SAVEDATA_RECORD_READY and E_SAVEDATA_RECORD_STOP to the stop state
 * and leaves other states unchanged.
 */
#include "savedata/saveddatacontroller.h"

#include "model/settings.h"

SavedDataController::SavedDataController(QObject *parent) : QObject(parent) {}

void SavedDataController::showOptionView() {}

void SavedDataController::doStartDataSave(bool)
{
    Settings *settings = Settings::instance();
    const int status = settings->saveDataStatus();
    // The range test relies on the ready-to-stop states being consecutive values in that order.
    if (status >= settings::savedata::E_SAVEDATA_RECORD_READY && status <= settings::savedata::E_SAVEDATA_RECORD_STOP)
        settings->setSaveDataStatus(settings::savedata::E_SAVEDATA_RECORD_STOP);
}

void SavedDataController::beginSave() {}
void SavedDataController::doStartDataLoad() {}
void SavedDataController::stopPlayback() {}

void SavedDataController::onUpdateSerialSaveOptionStatus(bool enable)
{
    m_serialSaveOption = enable;
}

/*
 * Keeps at most one system-configuration dialog alive through a file-level pointer that instance
 * fills and the destructor clears, and collects the results handed to onUpdateConfigData.
 */
#include "sysconfig/systemconfigurationbase.h"

#include "protocol/abstractprotocolparser.h"
#include "sysconfig/systemconfigurationlandscape.h"

namespace {
SystemConfigurationBase *gDialog = nullptr;
}

SystemConfigurationBase::SystemConfigurationBase(QWidget *parent) : QDialog(parent) {}

SystemConfigurationBase::~SystemConfigurationBase()
{
    // Cleared only when this is the tracked dialog, so the probe then reports false and the next
    // instance call builds a new dialog.
    if (gDialog == this)
        gDialog = nullptr;
}

SystemConfigurationBase *SystemConfigurationBase::instance(QWidget *parent)
{
    if (!gDialog) {
        gDialog = new SystemConfigurationLandscape(parent);
        // The parser asks, after a serial-number read, whether the dialog is already open.
        AbstractProtocolParser::setSystemConfigDialogProbe([] { return gDialog != nullptr; });
    }
    return gDialog;
}

void SystemConfigurationBase::onUpdateConfigData(int result)
{
    m_configResults.append(result);
}

void SystemConfigurationBase::onUpdateIduCentralAddressValue(int, QString) {}

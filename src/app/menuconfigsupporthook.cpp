/*
 * Passes each parser support mark on to the matching set...Supported call of the menu
 * configuration. A switch picks a member-function pointer, and the call goes through that pointer.
 * install registers one function-local static object, so every call to install hands the parsers
 * the same object.
 */
#include "app/menuconfigsupporthook.h"

#include "app/menuconfig.h"

void MenuConfigSupportHook::install()
{
    static MenuConfigSupportHook hook;
    MenuSupportHook::install(&hook);
}

void MenuConfigSupportHook::setSupported(Command command, bool supported)
{
    // instance() stays null until MenuConfig::init has run, so marks that arrive earlier are
    // dropped here.
    MenuConfig *menus = MenuConfig::instance();
    if (!menus)
        return;
    using Setter = void (MenuConfig::*)(bool);
    // A Command with no case below leaves setter null and is ignored. A new command therefore
    // reaches the menus only once it gets its own case here.
    Setter setter = nullptr;
    switch (command) {
    case Command::SaveBlackBox:
        setter = &MenuConfig::setSaveBlackBoxSupported;
        break;
    case Command::ReleaseItrReport:
        setter = &MenuConfig::setReleaseItrReportSupported;
        break;
    case Command::TurnOnTimeInfo:
        setter = &MenuConfig::setTurnOnTimeInfoSupported;
        break;
    case Command::NoiseInfo:
        setter = &MenuConfig::setNoiseInfoSupported;
        break;
    case Command::AutoTestRun:
        setter = &MenuConfig::setAutoTestRunSupported;
        break;
    case Command::TestRunInfo:
        setter = &MenuConfig::setTestRunInfoSupported;
        break;
    case Command::EmergencyInfo:
        setter = &MenuConfig::setEmergencyInfoSupported;
        break;
    case Command::SerialNumberInfo:
        setter = &MenuConfig::setSerialNumberInfoSupported;
        break;
    case Command::SystemConfiguration:
        setter = &MenuConfig::setSystemConfigurationSupported;
        break;
    case Command::OduControl:
        setter = &MenuConfig::setOduControlSupported;
        break;
    case Command::IduEevControl:
        setter = &MenuConfig::setIduEevControlSupported;
        break;
    case Command::DoasInfo:
        setter = &MenuConfig::setDoasInfoSupported;
        break;
    case Command::DoasControl:
        setter = &MenuConfig::setDoasControlSupported;
        break;
    }
    if (setter)
        (menus->*setter)(supported);
}

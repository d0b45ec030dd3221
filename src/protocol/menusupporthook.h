#pragma once

// How a parser marks the menu commands its plant supports. The menu lives in the GUI, so the main widget
// installs a hook that forwards to its menu configuration; without one the marks go nowhere.
class MenuSupportHook
{
public:
    enum class Command
    {
        SaveBlackBox,
        ReleaseItrReport,
        TurnOnTimeInfo,
        NoiseInfo,
        AutoTestRun,
        TestRunInfo,
        EmergencyInfo,
        SerialNumberInfo,
        SystemConfiguration,
        OduControl,
        IduEevControl,
        DoasInfo,
        DoasControl,
    };

    virtual ~MenuSupportHook();
    virtual void setSupported(Command command, bool supported) = 0;

    // The hook is not owned; null removes it.
    static void install(MenuSupportHook *hook);
    static MenuSupportHook *installed();
    // Forwards to the installed hook, if any.
    static void mark(Command command, bool supported);
};

#pragma once

#include "protocol/menusupporthook.h"

// Forwards the parsers' support marks to the set...Supported operations of the menu configuration.
// One object per process; marks made before the menus exist are dropped, as the menus start unsupported.
class MenuConfigSupportHook : public MenuSupportHook
{
public:
    // Installs the process-wide object as the parsers' hook.
    static void install();

    void setSupported(Command command, bool supported) override;
};

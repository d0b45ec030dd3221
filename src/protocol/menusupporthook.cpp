/*
 * Keeps one process-wide MenuSupportHook pointer that parsers mark menu commands through.
 */
#include "protocol/menusupporthook.h"

namespace {
MenuSupportHook *gHook = nullptr;
}

MenuSupportHook::~MenuSupportHook()
{
    // Clearing the pointer here stops mark from reaching a destroyed hook; destroying a hook that
    // is not installed leaves the pointer alone.
    if (gHook == this)
        gHook = nullptr;
}

void MenuSupportHook::install(MenuSupportHook *hook)
{
    gHook = hook;
}

MenuSupportHook *MenuSupportHook::installed()
{
    return gHook;
}

void MenuSupportHook::mark(Command command, bool supported)
{
    if (gHook)
        gHook->setSupported(command, supported);
}

#pragma once

// What Settings needs of the shell's bottom tab bar. The core library has no widgets, so the shell
// implements this and registers it with Settings::setBottomBarHook.
class BottomBarHook
{
public:
    virtual ~BottomBarHook() = default;
    // Select tab (0 data, 1 chart, 2 cycle, 3 IDU control, 4 setting) as a click on it would.
    virtual void selectTab(int tab) = 0;
};

#pragma once

#include <QMenu>

// Popup menu of the phone-sized layout. Keys neither move the selection nor close it: the menu is driven by
// touch only.
class MobileMenu : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

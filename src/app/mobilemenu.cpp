/*
 * Takes every key press without passing it on to QMenu.
 */
#include "app/mobilemenu.h"

void MobileMenu::keyPressEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}

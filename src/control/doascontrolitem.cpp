/*
 * Default-constructs the item, leaving both row lists empty.
 */
#include "control/doascontrolitem.h"

DoasControlItem::DoasControlItem() = default;

#include "control/oducontrolitem.h"

ODUControlItem::ODUControlItem() = default;

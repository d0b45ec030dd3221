/*
 * Builds the desktop dialog variant, which adds nothing to its base.
 */
#include "sysconfig/systemconfigurationlandscape.h"

SystemConfigurationLandscape::SystemConfigurationLandscape(QWidget *parent) : SystemConfigurationBase(parent) {}

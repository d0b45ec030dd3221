#pragma once

#include "sysconfig/systemconfigurationbase.h"

// Stand-in for the desktop layout of the system-configuration dialog until the configuration tool lands.
class SystemConfigurationLandscape : public SystemConfigurationBase
{
    Q_OBJECT

public:
    explicit SystemConfigurationLandscape(QWidget *parent = nullptr);
};

/*
 * Creates the guide dialog as an empty dialog under the given parent.
 */
#include "sysconfig/troubleshootingguide.h"

troubleShootingGuide::troubleShootingGuide(QWidget *parent) : QDialog(parent) {}

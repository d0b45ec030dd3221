/*
 * Builds the test-run dialog with only its parent and no content of its own.
 */
#include "control/autotestrunview.h"

AutoTestRunView::AutoTestRunView(QWidget *parent) : QDialog(parent) {}

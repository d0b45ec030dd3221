#include "control/idueevcontrolview.h"

// A window of its own even though the main widget is its parent.
IDUEEVControlView::IDUEEVControlView(QWidget *parent) : QWidget(parent, Qt::Window) {}

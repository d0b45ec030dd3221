#include "control/singlecontrolview.h"

// A window of its own even though the main widget is its parent.
SingleControlView::SingleControlView(QWidget *parent) : QWidget(parent, Qt::Window) {}

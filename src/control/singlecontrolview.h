#pragma once

#include <QWidget>

// Stand-in for the single-package auto control dialog until the control dialogs land: an empty window.
// The main widget makes a new one for each monitoring run.
class SingleControlView : public QWidget
{
    Q_OBJECT

public:
    explicit SingleControlView(QWidget *parent = nullptr);
};

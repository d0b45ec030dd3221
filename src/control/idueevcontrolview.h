#pragma once

#include <QWidget>

// Stand-in for the IDU EEV, SC/SH target and ESP control dialog until the control dialogs land: an empty window.
// The main widget makes a new one for each monitoring run.
class IDUEEVControlView : public QWidget
{
    Q_OBJECT

public:
    explicit IDUEEVControlView(QWidget *parent = nullptr);
};

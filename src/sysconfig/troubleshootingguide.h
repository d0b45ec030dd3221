#pragma once

#include <QDialog>

// Stand-in for the trouble-shooting guide download dialog until the guide browser lands: an empty dialog;
// closing it emits finished(int), which ends the caller's run.
class troubleShootingGuide : public QDialog
{
    Q_OBJECT

public:
    explicit troubleShootingGuide(QWidget *parent = nullptr);
};

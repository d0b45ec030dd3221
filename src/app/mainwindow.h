#pragma once

#include <QMainWindow>

// The top-level window; everything lives in its central Ostrel widget.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
};

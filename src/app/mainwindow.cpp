#include "app/mainwindow.h"

#include "app/ostrel.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    // The program's name, the same in every language.
    setWindowTitle(QStringLiteral("Ostrel"));
    setCentralWidget(new Ostrel(this));
}

MainWindow::~MainWindow() = default;

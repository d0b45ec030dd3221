#include <QApplication>
#include <QStyleFactory>

#include "app/applicationfont.h"
#include "app/mainwindow.h"
#include "app/ostrel.h"
#include "link/controller.h"
#include "model/logging.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_NO_TEXT_HANDLES", "1");
    qInstallMessageHandler(messageHandler);

    // Qt reads the scale factor when the application object is created, so it is
    // set first.
    Trivak::device::Controller *device = Trivak::device::Controller::instance();
    if (device->isDesktop())
        device->applyScreenScale(1024, 768);
    else
        device->applyScreenScale(375, 667);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    applicationfont::install();

    MainWindow window;
    window.show();
    // After the show, so the window has its final size.
    Ostrel::centerOnScreen(&window);
    return app.exec();
}

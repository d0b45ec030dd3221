#include <QApplication>
#include <QLabel>

// Start-up placeholder until the application shell lands: shows that the build and the
// resources work.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Ostrel"));
    label.setWindowTitle(QStringLiteral("Ostrel"));
    label.resize(1024, 768);
    label.show();
    return app.exec();
}

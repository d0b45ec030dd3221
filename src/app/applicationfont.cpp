#include "app/applicationfont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace applicationfont {

QFont install()
{
    const int regularId = QFontDatabase::addApplicationFont(QString::fromLatin1(kRegularPath));
    // The bold cut is reached through the family; its id is not needed.
    QFontDatabase::addApplicationFont(QString::fromLatin1(kBoldPath));

    QFont font;
    const QStringList families = regularId >= 0 ? QFontDatabase::applicationFontFamilies(regularId) : QStringList();
    if (!families.isEmpty())
        font = QFont(families.first());
    font.setPixelSize(kPixelSize);
    QApplication::setFont(font);
    return font;
}

} // namespace applicationfont

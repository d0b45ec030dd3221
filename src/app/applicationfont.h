#pragma once

#include <QFont>

// The program's own font family, registered from the compiled-in font files.
namespace applicationfont {

constexpr int kPixelSize = 13;
constexpr char kRegularPath[] = ":resource/fonts/QuorinTR.ttf";
constexpr char kBoldPath[] = ":resource/fonts/QuorinTB.ttf";

// Registers the regular and the bold cut and makes a 13-pixel font of the regular cut's family the
// application default. When the regular file cannot be registered the default family is kept, still at
// 13 pixels. Returns the font that was installed. Needs the application object.
QFont install();

} // namespace applicationfont

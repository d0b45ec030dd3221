#pragma once

class QPainter;
class QWidget;

// Shared by the wizard pages: plain QWidget subclasses draw their style-sheet background only through the
// style, and every painter on a page draws antialiased.
namespace wizardpage {
void paintStyledBackground(QWidget *page);
void initAntialiasedPainter(QPainter *painter);
} // namespace wizardpage

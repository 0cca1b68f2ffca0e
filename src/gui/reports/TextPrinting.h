#pragma once
// Printing a list of text lines as the text preview and the advice window do: the printer
// dialog, a font dialog of fixed-pitch fonts, then the lines at 200 printer pixels from the
// left, one per row of the font's height, with the vertical-tab and form-feed rules.

#include <QFont>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace nv {

// Courier New (or its fixed-pitch substitute) 13 pixels high, the fonts' starting choice.
QFont TextListFont();

// The font dialog's starting choice: TextListFont in points, upright and of normal weight.
QFont TextListPrintPreset();

// The font dialog of fixed-pitch fonts; nullopt when cancelled.
std::optional<QFont> AskTextListFont(QWidget* parent);

// Asks for the printer and the font, then prints; false when a dialog was cancelled
// (nothing is printed then).
bool PrintTextListWithDialogs(QWidget* parent, const QStringList& lines);

// Prints the lines on a printer that is set up. Returns the number of pages.
int PrintTextLines(QPrinter& printer, const QFont& font, const QStringList& lines);

// The lines of a text box as printed: one per line of its text.
QStringList TextBoxLines(const QString& text);

}  // namespace nv

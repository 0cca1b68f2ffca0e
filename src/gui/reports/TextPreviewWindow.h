#pragma once
// The text preview: lines other windows print (the activity list), shown in a fixed-pitch
// text box and printed with "Till skrivare"; and the food table's price list, shown in
// the print preview.

#include <QStringList>

#include "gui/widgets/BuiltOnShow.h"

class QPlainTextEdit;
class QPushButton;

namespace nv {

class Session;

class TextPreviewWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit TextPreviewWindow(Session& session, QWidget* parent = nullptr);

  // The text box; null until the window is first shown.
  QPlainTextEdit* memo() const { return memo_; }
  // The lines as they would be printed.
  QStringList Lines() const;

 public slots:
  // Clears the text, shows the window, adds the lines in order and focuses the text.
  void ShowLines(const QStringList& lines);
  // The price list of the food table in the print preview, from which it can be printed
  // or saved as "prisllista.txt".
  void ShowPriceList();

 private:
  // The widgets are made when the window is first shown: most runs never show it.
  void Build() override;
  void ButtonSkrivareClick();

  Session& s_;
  QPlainTextEdit* memo_ = nullptr;
};

}  // namespace nv

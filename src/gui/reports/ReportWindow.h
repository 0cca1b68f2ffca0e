#pragma once
// The report window: what to print, how detailed, with which extras, and whether to the
// preview or to a PDF, RTF, Excel or HTML file. "Skriv" composes the report and shows or
// writes it.

#include <QPointer>

#include "core/reports/ReportLines.h"
#include "core/reports/ReportRun.h"
#include "gui/widgets/BuiltOnShow.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace nv {

class Session;
class ReportPreview;

class ReportWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit ReportWindow(Session& session, QWidget* parent = nullptr);

  // The choices as the print run reads them (the window's first ones until it is shown).
  PrintRequest Request();
  ReportDevice Device();
  // The preview of the last "Skriv" to the screen, while it is open.
  ReportPreview* Preview() const;

 public slots:
  void ButtonSkrivClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The window's blue and its resting texts, on the application's palette.
  void Colour();
  // The widgets are made when the window is first shown: most runs never show it.
  void Build() override;
  QGroupBox* RadioGroup(const char* name, const QString& caption, const QStringList& items,
                        QButtonGroup*& group);

  Session& s_;
  ReportState state_;  // the composed report, kept while the window lives
  QButtonGroup* scope_ = nullptr;
  QButtonGroup* detail_ = nullptr;
  QButtonGroup* fileType_ = nullptr;
  QGroupBox* fileTypeBox_ = nullptr;
  QCheckBox* bars_ = nullptr;
  QCheckBox* energy_ = nullptr;
  QCheckBox* price_ = nullptr;
  QCheckBox* toFile_ = nullptr;
  QCheckBox* pies_ = nullptr;
  QCheckBox* compressed_ = nullptr;
  QCheckBox* guidelines_ = nullptr;
  QLineEdit* heading_ = nullptr;
  QPointer<ReportPreview> preview_;
};

}  // namespace nv

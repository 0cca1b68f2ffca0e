#pragma once
// The print preview of a paged document (the report, the price list): maximised at 100 %
// zoom, with an outline of the sections beside the pages, printing through the printer
// dialog, and optionally one more action (the price list's "save as text").

#include <QPrintPreviewDialog>
#include <functional>
#include <memory>

class QListWidget;

namespace nv {

class PagedDocument;

class ReportPreview : public QPrintPreviewDialog {
  Q_OBJECT
 public:
  ReportPreview(std::shared_ptr<const PagedDocument> document, QWidget* parent = nullptr);

  // A tool button with caption that runs action.
  void AddAction(const QString& caption, std::function<void()> action);

  const PagedDocument& Document() const { return *document_; }
  QListWidget* OutlineList() const { return outline_; }

 private:
  std::shared_ptr<const PagedDocument> document_;
  QListWidget* outline_ = nullptr;
};

// Opens a preview window (not modal, deleted when closed) and returns it.
ReportPreview* ShowPreview(std::shared_ptr<const PagedDocument> document, QWidget* parent);

}  // namespace nv

/*
 * Previews a shared PagedDocument for printing. The printer is set to the report page layout on
 * the full page, and the document is painted whenever the preview asks. The preview opens at 100 %
 * zoom and maximized, with an outline of the sections docked beside the pages, or split beside
 * them when there is no dock area. AddAction adds buttons to the tool bar, and ShowPreview opens a
 * modeless preview that deletes itself when closed.
 */
#include "gui/reports/ReportPreview.h"

#include <QDockWidget>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSplitter>
#include <QToolBar>

#include "export/PagedDocument.h"

namespace nv {

ReportPreview::ReportPreview(std::shared_ptr<const PagedDocument> document, QWidget* parent)
    : QPrintPreviewDialog(parent), document_(std::move(document)) {
  setObjectName("ReportPreview");
  setWindowTitle(document_->Title());
  QPrinter* p = printer();
  p->setPageLayout(ReportPageLayout());
  // With full page on, painting is measured from the paper's corner rather than from the printable
  // area.
  p->setFullPage(true);
  p->setDocName(document_->Title());
  // The dialog holds document_, so the document outlives every repaint.
  connect(this, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { PaintDocument(*document_, *printer); });

  // When the dialog's preview widget is not found, zoom and outline are both skipped.
  auto* preview = findChild<QPrintPreviewWidget*>();
  if (preview) {
    preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview->setZoomFactor(1.0);
  }
  // The outline of the sections, beside the pages.
  const auto entries = document_->Outline();
  if (preview && !entries.empty()) {
    outline_ = new QListWidget;
    outline_->setObjectName("Outline");
    for (const auto& [title, page] : entries) {
      // Outline pages count from 0, and the preview's pages count from 1: page 0 shows as "sida 1"
      // and stores 1.
      auto* item = new QListWidgetItem(QStringLiteral("%1  (sida %2)").arg(title).arg(page + 1));
      item->setData(Qt::UserRole, page + 1);
      outline_->addItem(item);
    }
    auto go = [preview](QListWidgetItem* item) {
      preview->setCurrentPage(item->data(Qt::UserRole).toInt());
    };
    // Both activation and a single click jump to the page; with preview as the context, the
    // connections end when the preview goes.
    connect(outline_, &QListWidget::itemActivated, preview, go);
    connect(outline_, &QListWidget::itemClicked, preview, go);
    if (auto* main = findChild<QMainWindow*>()) {
      // The dialog holds its tool bar and pages in a main window: the outline docks there.
      auto* dock = new QDockWidget(QString::fromUtf8("Innehåll"), main);
      dock->setObjectName("OutlineDock");
      dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
      dock->setWidget(outline_);
      main->addDockWidget(Qt::LeftDockWidgetArea, dock);
    } else if (layout() && layout()->indexOf(preview) >= 0) {
      auto* split = new QSplitter(Qt::Horizontal);
      layout()->replaceWidget(preview, split);
      split->addWidget(outline_);
      split->addWidget(preview);
      split->setStretchFactor(1, 1);
    } else {
      // With nowhere to put it, the unparented list is deleted and no outline is shown.
      delete outline_;
      outline_ = nullptr;
    }
  }
  setWindowState(windowState() | Qt::WindowMaximized);
}

void ReportPreview::AddAction(const QString& caption, std::function<void()> action) {
  // When there is no tool bar, the action is not added.
  if (auto* bar = findChild<QToolBar*>()) {
    bar->addSeparator();
    QAction* a = bar->addAction(caption);
    connect(a, &QAction::triggered, this, [action] { action(); });
  }
}

ReportPreview* ShowPreview(std::shared_ptr<const PagedDocument> document, QWidget* parent) {
  auto* preview = new ReportPreview(std::move(document), parent);
  // The dialog deletes itself on closing, so the returned pointer is valid only until then; show
  // does not block.
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->show();
  return preview;
}

}  // namespace nv

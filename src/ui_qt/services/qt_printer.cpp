/*
 * Prints a window's client area as one page. printForm grabs the view's image. If the setup dialog
 * chose an output file, or a real printer exists, the image goes to the shared printer, which is
 * made on first use. Otherwise it goes to a new PDF with the same page layout, whose path is kept
 * and shown in the status bar.
 */
#include "ui_qt/services/qt_printer.h"

#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

#include "platform/errors.h"
#include "ui_qt/view/form_view.h"
#include "ui_qt/view/window_owner.h"

namespace cq::ui {

bool SystemHasPrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

void PaintImageOnPage(const QPixmap& image, QPrinter& printer) {
  QPainter painter;
  // A painter that cannot start on the device becomes a FrameworkError for the caller.
  if (!painter.begin(&printer)) throw FrameworkError("Printing failed: the printer could not be started");
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal screenDpi = screen ? screen->logicalDotsPerInch() : 96.0;
  const QSizeF logical = image.deviceIndependentSize();
  // The scale first maps screen dots to printer dots. At 1200 dpi with a 96 dpi screen that is
  // 12.5. A 1000-pixel-wide image on a 9000-pixel-wide page is then capped at 9.
  qreal scale = printer.resolution() / screenDpi;
  // An empty image keeps the plain screen-to-printer scale, which avoids dividing by zero.
  if (logical.width() > 0 && logical.height() > 0)
    scale = std::min({scale, page.width() / logical.width(), page.height() / logical.height()});
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The image is drawn at the page's top left. deviceIndependentSize divides out the pixmap's
  // device pixel ratio, so the printed size follows logical pixels.
  painter.drawPixmap(QRectF(QPointF(0, 0), logical * scale), image, QRectF(image.rect()));
  painter.end();
}

QtPrinter::QtPrinter(QString pdfFolder, std::function<bool()> hasPrinter)
    : pdfFolder_(std::move(pdfFolder)), hasPrinter_(std::move(hasPrinter)) {}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::printer() {
  // Made on first use: asking the print system for its printers is slow.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void QtPrinter::setupDialog() {
  QPrintDialog dialog(&printer(), DialogParent());
  KeepAboveTheProgram(dialog);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  dialog.exec();
}

QString QtPrinter::nextPdfPath() const {
  QString folder = pdfFolder_;
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // When there is no documents folder, or it cannot be made, the working directory is used.
  if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::currentPath();
  const QDir dir(folder);
  // Earlier prints stay.
  QString path = dir.filePath(QStringLiteral("Cirquet-print.pdf"));
  // Numbering starts at 2, giving Cirquet-print.pdf, then Cirquet-print-2.pdf and so on, up to the
  // first name not taken.
  for (int n = 2; QFileInfo::exists(path); ++n) path = dir.filePath(QStringLiteral("Cirquet-print-%1.pdf").arg(n));
  return path;
}

void QtPrinter::printForm(Form& form) {
  FormView* view = FormView::viewOf(form);
  // A form without a view has nothing to print.
  if (!view) return;
  // The notice of an earlier print is not this one's.
  view->showStatusNotice({});
  const QPixmap image = view->grabClientArea();
  QPrinter& chosen = printer();
  // A file chosen in the setup dialog, or a real printer, is used as it is.
  if (!chosen.outputFileName().isEmpty() || hasPrinter_()) {
    PaintImageOnPage(image, chosen);
    return;
  }
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  // The PDF takes the layout chosen in the setup dialog, so its page matches what a printer would
  // have printed.
  pdf.setPageLayout(chosen.pageLayout());
  pdf.setDocName(QString::fromStdString(form.caption()));
  pdf.setOutputFileName(nextPdfPath());
  PaintImageOnPage(image, pdf);
  // Kept for lastPdf() and for the notice below.
  lastPdf_ = pdf.outputFileName();
  // Where the page went, or the user would look for it at a printer.
  view->showStatusNotice(QStringLiteral("No printer found: the page was saved as %1").arg(QDir::toNativeSeparators(lastPdf_)));
  qInfo("Cirquet: no printer found, printed to %s", qUtf8Printable(lastPdf_));
}

}  // namespace cq::ui

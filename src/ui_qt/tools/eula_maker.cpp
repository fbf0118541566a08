// Writes the licence document the Help menu opens (EULA.pdf) at build
// time, from the licence texts and the About window's version line.
// Usage: eula_maker OUT.pdf FONT_DIR GPL LGPL DEJAVU_COPYRIGHT RELEASE_DATE
//   FONT_DIR holds DejaVuSans.ttf, DejaVuSans-Bold.ttf and DejaVuSansMono.ttf;
//   the document is dated SOURCE_DATE_EPOCH when set, else RELEASE_DATE
//   (RFC 2822).
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>
#include <exception>

#include "ui_qt/tools/document_date.h"
#include "ui_qt/tools/licence_document.h"
#include "windows/about_version.h"

namespace {

bool readText(const char* path, QString& out) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", path);
    return false;
  }
  out = QString::fromUtf8(file.readAll());
  return true;
}

// The document is set in these files, not in whatever the machine's font
// configuration would pick for the names.
bool loadFonts(const QDir& dir) {
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"}) {
    if (QFontDatabase::addApplicationFont(dir.filePath(QString::fromLatin1(name))) < 0) {
      std::fprintf(stderr, "cannot load the font %s from %s\n", name, qPrintable(dir.path()));
      return false;
    }
  }
  return true;
}

// The written file, checked and dated.
bool dateDocument(const QString& path, const QDateTime& date) {
  QFile file(path);
  QByteArray pdf;
  if (file.open(QIODevice::ReadWrite)) pdf = file.readAll();
  if (!pdf.startsWith("%PDF-")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  if (!cq::ui::SetPdfCreationDate(pdf, date)) {
    std::fprintf(stderr, "%s states no creation date of the expected form\n", qPrintable(path));
    return false;
  }
  if (!file.seek(0) || file.write(pdf) != pdf.size()) {
    std::fprintf(stderr, "cannot date %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s OUT.pdf FONT_DIR GPL LGPL DEJAVU_COPYRIGHT RELEASE_DATE\n", argv[0]);
    return 2;
  }
  // The same source gives the same bytes: Qt writes the fonts in the order
  // of a hash, and the date in local time (UTC gives it one length, which
  // dateDocument keeps).
  QHashSeed::setDeterministicGlobalSeed();
  qputenv("TZ", "UTC");
  // No display is needed to write a PDF.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!loadFonts(QDir(QString::fromLocal8Bit(argv[2])))) return 1;

  cq::ui::LicenceTexts texts;
  try {
    texts.version = QString::fromStdString(cq::AboutVersionLine());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (!readText(argv[3], texts.gpl) || !readText(argv[4], texts.lgpl) || !readText(argv[5], texts.dejavu)) return 1;
  QString dateError;
  const QDateTime date = cq::ui::DocumentDate(QString::fromLocal8Bit(argv[6]), dateError);
  if (!date.isValid()) {
    std::fprintf(stderr, "%s\n", qPrintable(dateError));
    return 1;
  }

  const QString out = QString::fromLocal8Bit(argv[1]);
  QFile::remove(out);
  {
    QPdfWriter writer(out);
    writer.setTitle(QString::fromUtf8(cq::ui::kLicenceDocumentTitle));
    writer.setCreator(QStringLiteral("Cirquet ") + texts.version);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                     QPageLayout::Millimeter));
    cq::ui::PrintLicenceDocument(writer, texts);
  }
  return dateDocument(out, date) ? 0 : 1;
}

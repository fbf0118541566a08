#include "ui_qt/fonts/embedded_fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QLatin1String>
#include <QRawFont>
#include <QtGlobal>
#include <string_view>
#include <vector>

#include "ui_qt/fonts/embedded_font_files.h"

namespace cq::ui {

namespace {

// Qt's own default size (9 points at 96 dots per inch), held in pixels so
// that the desktop's resolution setting does not change it.
constexpr int kDefaultPixelSize = 12;

// A carried face's file where the program holds it, without a copy.
QByteArray FaceBytes(std::string_view data) {
  return QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
}

}  // namespace

void RegisterEmbeddedFaces() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const auto& [name, data] : embeddedFontFiles()) {
    if (QFontDatabase::addApplicationFontFromData(FaceBytes(data)) < 0)
      qWarning("Cirquet: the font face %.*s could not be registered", static_cast<int>(name.size()), name.data());
  }
}

void UseEmbeddedFonts() {
  static bool used = false;
  if (used) return;
  used = true;
  RegisterEmbeddedFaces();
  QFont font = EmbeddedFont(QString());
  font.setPixelSize(kDefaultPixelSize);
  QApplication::setFont(font);
}

bool EmbeddedFacesDraw(char32_t character) {
  // The faces opened apart from Qt's font database, only their character
  // maps asked. Kept to the end: a face must not be let go after the
  // application object, which its font engine belongs to.
  static const auto* const faces = [] {
    auto* opened = new std::vector<QRawFont>;
    for (const auto& file : embeddedFontFiles()) opened->emplace_back(FaceBytes(file.second), kDefaultPixelSize);
    return opened;
  }();
  for (const QRawFont& face : *faces)
    if (face.supportsCharacter(character)) return true;
  return false;
}

QString EmbeddedFamily(const QString& described) {
  static const struct {
    const char* name;
    const char* carried;
  } kKnown[] = {{"DejaVu Sans", "DejaVu Sans"},          {"sans-serif", "DejaVu Sans"},
                {"DejaVu Sans Mono", "DejaVu Sans Mono"}, {"monospace", "DejaVu Sans Mono"},
                {"DejaVu Serif", "DejaVu Serif"},         {"serif", "DejaVu Serif"}};
  // A list ("Verdana, DejaVu Sans, sans-serif") goes by its first known name.
  for (QString name : described.split(QLatin1Char(','))) {
    name = name.trimmed();
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'\'') && name.back() == name.front())
      name = name.mid(1, name.size() - 2);
    for (const auto& known : kKnown)
      if (name.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0) return QString::fromLatin1(known.carried);
  }
  return QStringLiteral("DejaVu Sans");
}

QFont EmbeddedFont(const QString& described) {
  QFont font;  // the application's default, for the size
  font.setFamily(EmbeddedFamily(described));
  // Hinting moves glyph edges and advances. The layout was measured with
  // vertical-only hinting (Debian's font configuration default); a desktop
  // asking for full hinting would otherwise widen texts by a pixel here
  // and there.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

}  // namespace cq::ui

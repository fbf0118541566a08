#include "ui_qt/fonts/system_glyphs.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QWidget>
#include <algorithm>
#include <unordered_set>
#include <vector>

#ifdef CIRQUET_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "ui_qt/fonts/embedded_fonts.h"

namespace cq::ui {

#ifdef CIRQUET_FONTCONFIG

namespace {

// The carried sans face draws all of Latin-1. Controls, format marks,
// private-use and unassigned code points are not looked for: no font is
// meant to draw them.
bool Sought(char32_t c) { return c >= 0x100 && QChar::isPrint(c); }

// Only the character maps of the fonts added are asked; any size will do.
constexpr int kLookupPixelSize = 12;

// The characters already decided: drawn by a carried face or a font added
// since, or by no font of this machine. Kept in a set of our own: a
// character set of fontconfig's links its parts by offsets, which the leak
// checker cannot follow.
std::unordered_set<char32_t>& Settled() {
  static auto* const settled = new std::unordered_set<char32_t>;
  return *settled;
}

// The fonts added: Qt's id of each, for letting it go, and the font opened
// apart from Qt's font database for its character map. Kept to the end, as
// the carried faces are: a face must not be let go after the application
// object.
struct AddedFont {
  int id;
  QRawFont face;
};
std::vector<AddedFont>& AddedFonts() {
  static auto* const added = new std::vector<AddedFont>;
  return *added;
}

// The system's own configuration, read at the first text that needs it;
// its font list comes from fontconfig's cache files. Let go at exit: a
// configuration links its rules by offsets, which the leak checker cannot
// follow, so one kept to the end shows as lost.
class SystemConfiguration {
 public:
  SystemConfiguration() = default;
  SystemConfiguration(const SystemConfiguration&) = delete;
  SystemConfiguration& operator=(const SystemConfiguration&) = delete;
  ~SystemConfiguration() { forget(); }

  // Null where the machine's configuration cannot be read.
  FcConfig* get() {
    if (!read_) config_ = FcInitLoadConfigAndFonts();
    read_ = true;
    return config_;
  }
  void forget() {
    if (config_) FcConfigDestroy(config_);
    config_ = nullptr;
    read_ = false;
  }

 private:
  FcConfig* config_ = nullptr;
  bool read_ = false;
};

SystemConfiguration& System() {
  static SystemConfiguration system;
  return system;
}

bool AddedFacesDraw(char32_t c) {
  return std::any_of(AddedFonts().cbegin(), AddedFonts().cend(),
                     [c](const AddedFont& font) { return font.face.supportsCharacter(c); });
}

// Qt keeps what it worked out before the fonts came, and would go on
// drawing boxes with it: each family's list of fallback fonts, which its
// font database drops only when a font is let go (so a second registration
// of a font just added is let go), and the font engines every font in use
// holds, which go with the font cache.
void ForgetFontsMade(const QString& file) {
  QFontDatabase::removeApplicationFont(QFontDatabase::addApplicationFont(file));
  QFont::cleanup();
}

// Text typed, pasted or committed into a field or a memo is laid out as it
// arrives, before it passes here on its way back from the model; laid out
// again, it finds the fonts added.
void LayOutEditableTextsAgain() {
  for (QWidget* w : QApplication::allWidgets())
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
      QEvent changed(QEvent::FontChange);
      QApplication::sendEvent(w, &changed);
    }
}

// A font Qt draws, of a family it does not know yet. Outline fonts and
// coloured ones: the bitmap fonts of old X programs draw a few sizes only.
// A new face of a known family, a carried one above all, would change what
// that family's texts show.
bool Addable(FcPattern* font) {
  FcBool scalable = FcFalse;
  FcBool color = FcFalse;
  FcChar8* family = nullptr;
  FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
  FcPatternGetBool(font, FC_COLOR, 0, &color);
  return (scalable || color) && FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch &&
         !QFontDatabase::hasFamily(QString::fromUtf8(reinterpret_cast<const char*>(family)));
}

// Adds the machine's fonts that draw characters of `wanted`, the closest
// to a sans face first, until none is left or no font has the rest; the
// file last added, or empty.
QString AddSystemFonts(FcCharSet* wanted) {
  FcConfig* const system = System().get();
  if (!system) return {};
  // The carried families are known before a system font can join one.
  RegisterEmbeddedFaces();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(system, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Trimmed: a font that draws nothing the ones before it do not is left out.
  FcFontSet* sorted = FcFontSort(system, pattern, FcTrue, nullptr, &result);
  FcPatternDestroy(pattern);
  if (!sorted) return {};
  QString added;
  FcCharSet* left = FcCharSetCopy(wanted);
  for (int i = 0; i < sorted->nfont && FcCharSetCount(left) > 0; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* draws = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &draws) != FcResultMatch || FcCharSetIntersectCount(left, draws) == 0 ||
        FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !Addable(font))
      continue;
    // A file of several faces gives Qt all of them at once.
    const QString name = QFile::decodeName(reinterpret_cast<const char*>(file));
    const int id = QFontDatabase::addApplicationFont(name);
    if (id < 0) continue;
    added = name;
    AddedFonts().push_back({id, QRawFont(name, kLookupPixelSize)});
    FcCharSet* rest = FcCharSetSubtract(left, draws);
    FcCharSetDestroy(left);
    left = rest;
  }
  FcCharSetDestroy(left);
  FcFontSetDestroy(sorted);
  return added;
}

}  // namespace

void ProvideGlyphs(const QString& text) {
  if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; })) return;
  std::vector<char32_t> missing;
  for (const char32_t c : text.toUcs4()) {
    if (!Sought(c) || Settled().contains(c)) continue;
    if (EmbeddedFacesDraw(c) || AddedFacesDraw(c)) {
      Settled().insert(c);
      continue;
    }
    missing.push_back(c);
  }
  if (missing.empty()) return;
  FcCharSet* wanted = FcCharSetCreate();
  for (const char32_t c : missing) FcCharSetAddChar(wanted, c);
  const QString added = AddSystemFonts(wanted);
  FcCharSetDestroy(wanted);
  // Not looked for again, whether found or not.
  Settled().insert(missing.begin(), missing.end());
  if (added.isEmpty()) return;
  ForgetFontsMade(added);
  LayOutEditableTextsAgain();
}

void ForgetSystemFonts() {
  if (!AddedFonts().empty()) {
    for (const AddedFont& font : AddedFonts()) QFontDatabase::removeApplicationFont(font.id);
    QFont::cleanup();
  }
  AddedFonts().clear();
  Settled().clear();
  System().forget();
}

#else

// Elsewhere Qt draws from the system's fonts itself.
void ProvideGlyphs(const QString&) {}
void ForgetSystemFonts() {}

#endif

}  // namespace cq::ui

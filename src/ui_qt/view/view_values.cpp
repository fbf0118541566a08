/*
 * Converts model values into Qt values. Strings pass through ProvideGlyphs before any widget shows
 * them. EffectiveFont resolves a font by walking up the parent chain. LabelText drops accelerator
 * ampersands, and hints are split at their first "|".
 */
#include "ui_qt/view/view_values.h"

#include "ui_qt/fonts/described_font.h"
#include "ui_qt/fonts/system_glyphs.h"

namespace cq::ui {

QString ToQString(const std::string& s) {
  QString text = QString::fromStdString(s);
  ProvideGlyphs(text);
  return text;
}

QStringList ToQStringList(const std::vector<std::string>& items) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& s : items) out << ToQString(s);
  return out;
}

Qt::Alignment HorizontalAlignment(Alignment a) {
  switch (a) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Left: break;
  }
  // Left, and any value not listed above, maps to AlignLeft.
  return Qt::AlignLeft;
}

QFont ToQFont(const Font& f) {
  QFont q = DescribedFont(ToQString(f.name), f.height, f.bold, f.italic);
  q.setUnderline(f.underline);
  return q;
}

QString CssColor(const QColor& c) { return c.name(QColor::HexRgb); }

Font EffectiveFont(const Control& control) {
  // Recurses up to the top control, whose base is a default Font.
  const Font base = control.parent() ? EffectiveFont(*control.parent()) : Font{};
  const Font& own = control.font();
  // A control whose font equals the default inherits the base font whole, including bold, italic
  // and underline; otherwise only its empty name, zero height and default colour are filled in.
  if (own == Font{}) return base;
  Font f = own;
  if (f.name.empty()) f.name = base.name;
  if (f.height == 0) f.height = base.height;
  if (f.color.isDefault()) f.color = base.color;
  return f;
}

QString LabelText(const std::string& caption) {
  const QString in = ToQString(caption);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    // A trailing single "&" has no following character and is kept: "A&" stays "A&", while "&&B"
    // becomes "&B" and "&Save" becomes "Save".
    if (in[i] == u'&' && i + 1 < in.size()) {
      ++i;  // "&&" keeps the second "&"; "&X" keeps the X
    }
    out += in[i];
  }
  return out;
}

QString ShortHint(const std::string& hint) {
  // Only the first bar splits: "Save|Saves it|now" gives "Save" as the short hint and "Saves
  // it|now" as the long one.
  const auto bar = hint.find('|');
  return ToQString(bar == std::string::npos ? hint : hint.substr(0, bar));
}

QString LongHint(const std::string& hint) {
  const auto bar = hint.find('|');
  return ToQString(bar == std::string::npos ? hint : hint.substr(bar + 1));
}

}  // namespace cq::ui

/*
 * Holds the active theme in one process-wide value and moves model text colours in lightness until
 * their strokes read on the style's backgrounds. ContrastRatio compares relative luminances, and
 * StrokeColor blends a text colour into its background by the stroke's cover. ComputeReadableOn
 * uses both to search lightness in steps of 0.01. ReadableOn puts a cache of the last 64 answers
 * in front of that search. ReadableTextColor and TextColorOver choose the backgrounds: the
 * palette's three, or one model colour.
 */
#include "ui_qt/style/theme.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace cq::ui {

namespace {
// Built on first use; ActiveTheme hands out a reference, so whoever holds it sees every later
// SetActiveTheme.
Theme& activeTheme() {
  static Theme theme;
  return theme;
}
}  // namespace

const Theme& ActiveTheme() { return activeTheme(); }
void SetActiveTheme(Theme theme) { activeTheme() = theme; }

QColor ToQColor(Color c) {
  if (c.isDefault()) return {};
  // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x102030 gives 16, 32 and
  // 48.
  return QColor(static_cast<int>((c.value >> 16) & 0xFF), static_cast<int>((c.value >> 8) & 0xFF),
                static_cast<int>(c.value & 0xFF));
}

Color StyledBackground(Color c, const Theme& theme) {
  // Only an exact white changes, and only under a carried style.
  return theme.carried && c == colors::White ? colors::Default : c;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  // Each sRGB channel is linearised and weighted into relative luminance. The ratio puts the
  // lighter over the darker, so the order of the two does not matter: white on black gives 1.05 /
  // 0.05 = 21.
  auto channel = [](float c) { return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  auto luminance = [&](const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor StrokeColor(const QColor& text, const QColor& background, double cover) {
  // The background plus the cover's share of the difference: text 0 over 255 at cover 0.8 reads as
  // 51.
  auto mix = [cover](int t, int b) { return static_cast<int>(std::lround(b + cover * (t - b))); };
  return QColor(mix(text.red(), background.red()), mix(text.green(), background.green()),
                mix(text.blue(), background.blue()));
}

namespace {

QColor ComputeReadableOn(const QColor& text, const std::vector<QColor>& backgrounds, double minContrast,
                         double strokeCover) {
  auto readable = [&](const QColor& c) {
    return std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& bg) {
      return ContrastRatio(StrokeColor(c, bg, strokeCover), bg) >= minContrast;
    });
  };
  if (!text.isValid() || backgrounds.empty() || readable(text)) return text;
  // Away from the backgrounds' lightness, the hue kept: lighter over dark
  // ones, darker over light ones.
  double average = 0;
  for (const QColor& bg : backgrounds) average += bg.lightnessF();
  // The lightness averaged over all backgrounds decides one direction for them all.
  const bool lighten = average / static_cast<double>(backgrounds.size()) < 0.5;
  float h = 0, s = 0, l = 0, a = 0;
  text.getHslF(&h, &s, &l, &a);
  constexpr float kStep = 0.01f;
  // The first lightness that passes on every background is the smallest move from the text's own.
  for (float next = l; next >= 0.0f && next <= 1.0f; next += lighten ? kStep : -kStep) {
    const QColor c = QColor::fromHslF(h, s, next, a);
    if (readable(c)) return c;
  }
  // No lightness passed, so the end of the range in the chosen direction is used.
  return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

// The same few colours are asked for over and over (every tab of a strip,
// every field of a kind, at every paint), and each answer costs a search
// through lightnesses with a contrast for each.
struct ReadableAnswer {
  QColor text;
  std::vector<QColor> backgrounds;
  double minContrast;
  double strokeCover;
  QColor answer;
};

}  // namespace

QColor ReadableOn(const QColor& text, const std::vector<QColor>& backgrounds, double minContrast, double strokeCover) {
  // Entries match only when all four inputs are exactly equal. When 64 are kept, the oldest one
  // added is dropped, and a hit does not renew it.
  constexpr size_t kKept = 64;
  static std::vector<ReadableAnswer> answers;
  for (const ReadableAnswer& a : answers)
    if (a.minContrast == minContrast && a.strokeCover == strokeCover && a.text == text && a.backgrounds == backgrounds)
      return a.answer;
  QColor answer = ComputeReadableOn(text, backgrounds, minContrast, strokeCover);
  if (answers.size() == kKept) answers.erase(answers.begin());
  answers.push_back({text, backgrounds, minContrast, strokeCover, answer});
  return answer;
}

std::vector<QColor> StyleTextBackgrounds(const QPalette& p) {
  // The window, the fields and the read-only fields.
  return {p.color(QPalette::Window), p.color(QPalette::Base), p.color(QPalette::AlternateBase)};
}

QColor ReadableTextColor(Color font, const Theme& theme, const QPalette& palette, double strokeCover) {
  QColor c = ToQColor(font);
  if (!c.isValid()) return c;
  // Any colour of HSV value 0 is black. The invalid colour leaves the text to the palette.
  if (theme.dark && c.value() == 0) return {};  // black: the dark style's own light text
  return ReadableOn(c, StyleTextBackgrounds(palette), kMinTextContrast, strokeCover);
}

QColor TextColorOver(Color font, Color background, double strokeCover) {
  QColor bg = ToQColor(background);
  if (QColor c = ToQColor(font); c.isValid()) return bg.isValid() ? ReadableOn(c, {bg}, kMinTextContrast, strokeCover) : c;
  if (!bg.isValid()) return {};
  // With no model text colour, black or white is picked by the background's lightness against 0.5.
  return bg.lightnessF() < 0.5f ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace cq::ui

/*
 * Rewrites an SVG so that each font-family list, whether an attribute or a style property, names
 * the carried family that EmbeddedFamily picks for it. Text between the matches is copied
 * unchanged.
 */
#include "ui_qt/fonts/picture_fonts.h"

#include <QRegularExpression>
#include <QString>

#include "ui_qt/fonts/embedded_fonts.h"

namespace cq::ui {

QByteArray PictureWithEmbeddedFonts(const QByteArray& svg) {
  // A picture that names no font comes back untouched, without the trip through UTF-16.
  if (!svg.contains("font-family")) return svg;
  // font-family="list", font-family='list', or font-family: list in a style.
  static const QRegularExpression kFamily(QStringLiteral(R"re(font-family(?:\s*=\s*(?:"([^"]*)"|'([^']*)')|\s*:\s*([^;"}]*)))re"));
  const QString text = QString::fromUtf8(svg);
  QString out;
  out.reserve(text.size());
  qsizetype done = 0;
  for (auto it = kFamily.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(text).mid(done, m.capturedStart() - done);
    // Group 3 is the style form and is written back single-quoted. Otherwise only one of groups 1
    // and 2 matched, so joining them gives the list.
    if (m.hasCaptured(3))
      out += QStringLiteral("font-family:'%1'").arg(EmbeddedFamily(m.captured(3)));
    else
      out += QStringLiteral("font-family=\"%1\"").arg(EmbeddedFamily(m.captured(1) + m.captured(2)));
    done = m.capturedEnd();
  }
  out += QStringView(text).mid(done);
  return out.toUtf8();
}

}  // namespace cq::ui

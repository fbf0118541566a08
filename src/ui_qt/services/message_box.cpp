#include "ui_qt/services/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QStyle>

#include "ui_qt/fonts/embedded_fonts.h"
#include "ui_qt/fonts/system_glyphs.h"
#include "ui_qt/view/window_owner.h"

namespace cq::ui {

namespace {

// A message may quote a typed text that holds a NUL (pasted, or put there
// by another program); it shows as the replacement mark, so the quote is
// visibly not what it seems.
QString MessageText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
  return shown;
}

// A box sizes itself to its text and buttons, which a colour style may make
// narrower than the frame's title: a row of no height holds it open to the
// title's width.
void KeepTitleWidth(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  const int inside = TitleBarWidth(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(inside, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

int TitleBarWidth(const QString& title) {
  // The icon and three buttons, and one more for the gaps between and
  // around them and the frame's edges.
  constexpr int kBarSquares = 5;
  QFont face = QApplication::font("QMdiSubWindowTitleBar");
  face.setBold(true);
  const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return QFontMetrics(face).horizontalAdvance(title) + kBarSquares * bar;
}

int RunMessageBox(QMessageBox::Icon icon, const std::string& title, const std::string& text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  UseEmbeddedFonts();  // a box may open before the windows are built
  // Boxes belong to the active window, so they open over it.
  const QString shownTitle = QString::fromStdString(title);
  const QString shownText = MessageText(text);
  ProvideGlyphs(shownTitle + shownText);
  QMessageBox box(icon, shownTitle, shownText, buttons, DialogParent());
  KeepAboveTheProgram(box);
  // Messages are plain text, whatever markup they seem to hold.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  for (QAbstractButton* b : box.buttons()) b->setIcon(QIcon());
  KeepTitleWidth(box);
  return box.exec();
}

}  // namespace cq::ui

#include "ui_qt/message_box.h"

#include <QAbstractButton>
#include <QIcon>

#include "ui_qt/embedded_fonts.h"
#include "ui_qt/window_owner.h"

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

}  // namespace

int RunMessageBox(QMessageBox::Icon icon, const std::string& title, const std::string& text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  UseEmbeddedFonts();  // a box may open before the windows are built
  // Boxes belong to the active window, so they open over it.
  QMessageBox box(icon, QString::fromStdString(title), MessageText(text), buttons, DialogParent());
  KeepAboveTheProgram(box);
  // Messages are plain text, whatever markup they seem to hold.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  for (QAbstractButton* b : box.buttons()) b->setIcon(QIcon());
  return box.exec();
}

}  // namespace cq::ui

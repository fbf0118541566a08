/*
 * Turns a form's border style and box settings into Qt window flags, and centres a window on the
 * primary screen's free area.
 */
#include "ui_qt/view/form_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace cq::ui {

Qt::WindowFlags WindowFlagsFor(const Form& form) {
  Qt::WindowFlags flags = Qt::Window;
  // CustomizeWindowHint makes Qt show only the hints listed, so each style gets just the buttons
  // its case names.
  switch (form.borderStyle()) {
    case BorderStyle::None: flags |= Qt::FramelessWindowHint; break;
    case BorderStyle::Dialog:
      // Assigned, not or-ed: Dialog replaces Window as the window type.
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
      break;
    case BorderStyle::Single:
      // A fixed border can be neither resized nor maximised.
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
               Qt::MSWindowsFixedSizeDialogHint;
      if (form.minimizeBox()) flags |= Qt::WindowMinimizeButtonHint;
      break;
    case BorderStyle::Sizeable:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (form.minimizeBox()) flags |= Qt::WindowMinimizeButtonHint;
      if (form.maximizeBox()) flags |= Qt::WindowMaximizeButtonHint;
      break;
  }
  // Without a close box, the system menu and every title button go, even a minimise or maximise
  // box the form asks for.
  if (!form.closeBox())
    flags &= ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowMaximizeButtonHint);
  return flags;
}

void CentreOnScreen(QWidget& window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  window.adjustSize();
  const QRect avail = screen->availableGeometry();
  // Takes the larger of the frame and client size in each direction. For example, 800x600 on a
  // 1920x1040 area at 0,0 moves to 560,220.
  const QSize size = window.frameGeometry().size().expandedTo(window.size());
  window.move(avail.left() + (avail.width() - size.width()) / 2, avail.top() + (avail.height() - size.height()) / 2);
}

}  // namespace cq::ui

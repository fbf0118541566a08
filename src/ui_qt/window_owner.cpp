#include "ui_qt/window_owner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "ui_qt/form_view.h"

namespace cq::ui {

void KeepAbove(QWidget& window, QWidget& owner) {
  QWidget* ownerWindow = owner.window();
  if (ownerWindow == window.window() || !ownerWindow->isVisible()) return;
  // The native windows exist from here on; the relation holds whenever the
  // window shows.
  window.winId();
  window.windowHandle()->setTransientParent(ownerWindow->windowHandle());
}

QWidget* DialogParent() {
  QWidget* active = QApplication::activeWindow();
  return active && active->isEnabled() ? active : nullptr;
}

void KeepAboveTheProgram(QWidget& dialog) {
  if (dialog.parentWidget()) return;  // transient for its parent already
  if (FormView* main = FormView::mainView()) KeepAbove(dialog, *main);
}

}  // namespace cq::ui

#include "ui_qt/view/window_owner.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "ui_qt/view/form_view.h"

namespace cq::ui {

namespace {

// The windows kept above another, in the order they last showed.
std::vector<QPointer<QWidget>>& shownWindows() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

void NoteShown(QWidget& window) {
  auto& shown = shownWindows();
  std::erase_if(shown, [&window](const QPointer<QWidget>& w) { return w.isNull() || w == &window; });
  shown.emplace_back(&window);
}

}  // namespace

void KeepAbove(QWidget& window, QWidget& owner) {
  QWidget* ownerWindow = owner.window();
  if (ownerWindow == window.window() || !ownerWindow->isVisible()) return;
  NoteShown(*window.window());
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

QWidget* WindowHolding(const QWidget& main) {
  // Every box and dialog is application modal and opens over the window
  // that was active, so the latest stands above all others.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != main.window()) return modal;
  if (main.isEnabled()) return nullptr;
  const auto& shown = shownWindows();
  for (auto w = shown.rbegin(); w != shown.rend(); ++w)
    if (*w && *w != main.window() && (*w)->isVisible() && (*w)->isEnabled()) return *w;
  return nullptr;
}

void PassOnActivation(QWindow* activated) {
  FormView* main = FormView::mainView();
  if (!main || !activated || activated != main->windowHandle()) return;
  if (QWidget* holder = WindowHolding(*main)) holder->activateWindow();
}

}  // namespace cq::ui

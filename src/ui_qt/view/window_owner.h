#pragma once
// Which window another window or box of the program stays above. A window
// manager keeps a window above the one it is transient for; a window with no
// owner is transient for Qt's hidden group leader on X, which keeps it above
// nothing, so a click on the greyed main window would bury the window that
// holds it disabled. The owner is never made a Qt parent: disabling the
// parent would disable the window too.
//
// The window manager still activates the greyed main window on a click, and
// the keys would then go where nothing takes them; the activation is handed
// back to the window that holds it disabled.
class QWidget;
class QWindow;

namespace cq::ui {

// Makes window transient for owner's window; nothing while the owner is
// hidden.
void KeepAbove(QWidget& window, QWidget& owner);

// The Qt parent of a box or dialog: the active window while it takes input,
// else none (a disabled parent would disable the box).
QWidget* DialogParent();

// A box or dialog made without a parent stays above the main window, which
// every other window of the program stays above; before the main window
// shows it stands alone.
void KeepAboveTheProgram(QWidget& dialog);

// The window that keeps main from taking input: the open modal box or
// dialog, else, while main is disabled, the program's window that takes
// input and showed last. Null when main takes input.
QWidget* WindowHolding(const QWidget& main);

// Called with each newly active window: when that is the main window and
// another holds it, the other is activated instead.
void PassOnActivation(QWindow* activated);

}  // namespace cq::ui

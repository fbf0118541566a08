#pragma once
// Which window another window or box of the program stays above. A window
// manager keeps a window above the one it is transient for; a window with no
// owner is transient for Qt's hidden group leader on X, which keeps it above
// nothing, so a click on the greyed main window would bury the window that
// holds it disabled. The owner is never made a Qt parent: disabling the
// parent would disable the window too.
class QWidget;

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

}  // namespace cq::ui

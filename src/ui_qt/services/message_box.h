#pragma once
// A modal message box as the desktop framework shows one: plain text, no
// pictures on its buttons, over the active window. Returns the button
// pressed (a QMessageBox::StandardButton).
#include <QMessageBox>
#include <string>

namespace cq::ui {

// The width a frame takes to show a whole title: the title in the title
// bar's bold face and, beside it, the window's icon and its buttons to
// minimize, maximize and close, each about a title bar high, with the gaps
// around them. A window manager draws the frame in a face of its own, so
// the figure leaves room to spare.
int TitleBarWidth(const QString& title);

int RunMessageBox(QMessageBox::Icon icon, const std::string& title, const std::string& text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::Ok);

}  // namespace cq::ui

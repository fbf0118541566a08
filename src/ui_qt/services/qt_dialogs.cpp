/*
 * Turns the model's dialog calls into modal message boxes. Info and error boxes take their caption
 * from the title callback, while the other boxes use the caption they are given.
 */
#include "ui_qt/services/qt_dialogs.h"

#include <QApplication>

#include "ui_qt/services/message_box.h"

namespace cq::ui {

QtDialogs::QtDialogs(std::function<std::string()> applicationTitle) : title_(std::move(applicationTitle)) {}

std::string QtDialogs::applicationTitle() const {
  // When there is no callback, or it returns an empty string, the caption falls back to Qt's
  // application name.
  std::string title = title_ ? title_() : std::string();
  return title.empty() ? QApplication::applicationName().toStdString() : title;
}

void QtDialogs::showInfo(const std::string& text) {
  RunMessageBox(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& caption) {
  // Yes is the default button; any other result counts as no.
  return RunMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

void QtDialogs::showError(const std::string& message) {
  RunMessageBox(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok);
}

void QtDialogs::showMathError(const std::string& title, const std::string& text) {
  RunMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok);
}

}  // namespace cq::ui

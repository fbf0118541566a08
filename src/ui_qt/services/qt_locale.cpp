/*
 * The decimal separator of the system locale, as UTF-8 text.
 */
#include "ui_qt/services/qt_locale.h"

#include <QLocale>

namespace cq::ui {

std::string QtLocale::decimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace cq::ui

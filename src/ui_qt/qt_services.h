#pragma once
// Every desktop service, implemented with Qt, in one place for main().
// Needs the QApplication.
#include "platform/services.h"
#include "ui_qt/services/qt_clock.h"
#include "ui_qt/services/qt_dialogs.h"
#include "ui_qt/services/qt_event_loop.h"
#include "ui_qt/services/qt_locale.h"
#include "ui_qt/services/qt_printer.h"
#include "ui_qt/services/qt_process.h"
#include "ui_qt/services/qt_settings_store.h"
#include "ui_qt/services/qt_shell.h"
#include "ui_qt/services/qt_styles.h"

namespace cq::ui {

struct QtServices {
  QtDialogs dialogs;
  QtSettingsStore settings;
  QtShell shell;
  QtLocale locale;
  QtEventLoop loop;
  QtClock clock;
  QtPrinter printer;
  QtStyles styles;
  QtProcess process;
  Services services() { return {dialogs, settings, shell, locale, loop, clock, printer, styles, process}; }
};

}  // namespace cq::ui

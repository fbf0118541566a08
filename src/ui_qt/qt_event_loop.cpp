/*
 * Sleeps the calling thread and runs pending Qt events for the model.
 */
#include "ui_qt/qt_event_loop.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace cq::ui {

void QtEventLoop::sleep(int ms) {
  // Waits of zero or less return at once.
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void QtEventLoop::processMessages() { QCoreApplication::processEvents(); }

}  // namespace cq::ui

#pragma once
// Qt's accessibility bridge connects to the desktop's session bus when the
// first widget shows, and the program's thread waits for the bus thread
// meanwhile (a couple of milliseconds, more without a bus). Connecting on a
// helper thread while the windows are created takes that wait off the first
// frame; the bridge then finds the connection made. Where Qt has no bus
// support this does nothing.
#include <thread>

namespace cq::ui {

class SessionBusAhead {
 public:
  // After the application object exists.
  SessionBusAhead();
  // Waits for the connecting to end.
  ~SessionBusAhead() = default;

  SessionBusAhead(const SessionBusAhead&) = delete;
  SessionBusAhead& operator=(const SessionBusAhead&) = delete;

 private:
  std::jthread thread_;
};

}  // namespace cq::ui

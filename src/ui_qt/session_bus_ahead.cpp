#include "ui_qt/session_bus_ahead.h"

#include <QtGlobal>

#if defined(CIRQUET_HAS_QT_DBUS)
#include <QDBusConnection>
#endif

namespace cq::ui {

SessionBusAhead::SessionBusAhead() {
#if defined(CIRQUET_HAS_QT_DBUS)
  // The connection Qt shares: whoever asks for it later gets this one.
  thread_ = std::jthread([] { QDBusConnection::sessionBus(); });
#endif
}

}  // namespace cq::ui

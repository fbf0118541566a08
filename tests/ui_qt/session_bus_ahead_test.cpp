// The session bus connected on a helper thread: the connection Qt shares
// (the one its desktop bridge asks for at the first show) is made once the
// helper is done, whether or not a bus answers, and nothing waits forever.
#include "ui_qt/session_bus_ahead.h"

#include <gtest/gtest.h>
#include <unistd.h>

#if defined(CIRQUET_HAS_QT_DBUS)
#include <QDBusConnection>
#endif

namespace cq::ui {
namespace {

#if defined(CIRQUET_HAS_QT_DBUS)
// Qt's own name for the session connection it shares.
bool SharedSessionConnectionMade() {
  return QDBusConnection(QStringLiteral("qt_default_session_bus")).name() == QStringLiteral("qt_default_session_bus");
}

TEST(SessionBusAhead, LeavesTheSharedSessionConnectionMade) {
  // A process of its own: no earlier test has made the connection there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (SharedSessionConnectionMade()) _exit(2);
        { const SessionBusAhead ahead; }
        // Straight out: what the bus library keeps for the process is not ours.
        _exit(SharedSessionConnectionMade() ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace cq::ui

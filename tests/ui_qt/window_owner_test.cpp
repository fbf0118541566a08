// Every window and box the program opens stays above the window that opened
// it: the window manager is told so through the transient parent, without
// making it a Qt child that the opener's disabling would disable too. While
// it holds the main window disabled, an activation of the main window (a
// click on it) goes back to it.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "qt_test_support.h"
#include "ui_qt/services/qt_dialogs.h"
#include "ui_qt/services/qt_printer.h"

namespace cq::ui {
namespace {

QWindow* TransientParentOf(QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
}

// The windows made active, in turn, while it lives.
class ActivationLog {
 public:
  ActivationLog()
      : connection_(QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                     [this](QWindow* w) { seen_.push_back(w); })) {}
  ~ActivationLog() { QObject::disconnect(connection_); }
  ActivationLog(const ActivationLog&) = delete;
  ActivationLog& operator=(const ActivationLog&) = delete;

  bool saw(QWindow* window) const { return std::find(seen_.begin(), seen_.end(), window) != seen_.end(); }
  // True once first was made active and then, later, next.
  bool sawInTurn(QWindow* first, QWindow* next) const {
    auto at = std::find(seen_.begin(), seen_.end(), first);
    return at != seen_.end() && std::find(at + 1, seen_.end(), next) != seen_.end();
  }

 private:
  std::vector<QWindow*> seen_;
  QMetaObject::Connection connection_;
};

bool WaitUntilActive(QWidget& window) {
  return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

class WindowOwner : public ::testing::Test {
 protected:
  WindowOwner() {
    p.program().showMainWindow();
    EXPECT_TRUE(test::WaitUntilOnScreen(p.view()));
  }
  QWindow* mainWindow() { return p.view().windowHandle(); }

  test::ProgramWithViews p;
};

struct Opener {
  const char* how;
  std::function<void(Form& main)> open;
  const char* window;
  bool mainDisabled;
};

void PrintTo(const Opener& o, std::ostream* os) { *os << o.how; }

class WindowOpenedFromTheMainWindow : public WindowOwner, public ::testing::WithParamInterface<Opener> {};

TEST_P(WindowOpenedFromTheMainWindow, IsTransientForTheMainWindowAndNoQtChildOfIt) {
  const Opener& o = GetParam();
  o.open(p.form());
  FormView& window = p.view(o.window);
  ASSERT_TRUE(test::WaitUntilOnScreen(window));
  EXPECT_EQ(TransientParentOf(window), mainWindow());
  // Which window is disabled is as before, and the opened one takes input.
  EXPECT_EQ(p.form().enabled(), !o.mainDisabled);
  EXPECT_EQ(p.view().isEnabled(), !o.mainDisabled);
  EXPECT_EQ(window.parentWidget(), nullptr);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_TRUE(window.isWindow());

  // Shown again after a close, it still stays above.
  p.form(o.window).close();
  o.open(p.form());
  ASSERT_TRUE(test::WaitUntilOnScreen(window));
  EXPECT_EQ(TransientParentOf(window), mainWindow());
}

// As the window manager does on a click on the main window: it is made
// active, and then the window holding it disabled takes the activation back,
// while the main window that takes input keeps it.
TEST_P(WindowOpenedFromTheMainWindow, TakesBackAnActivationOfTheMainWindowItHoldsDisabled) {
  const Opener& o = GetParam();
  o.open(p.form());
  FormView& window = p.view(o.window);
  ASSERT_TRUE(test::WaitUntilOnScreen(window));
  ASSERT_TRUE(WaitUntilActive(window));

  ActivationLog log;
  p.view().activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.saw(mainWindow()); }));
  if (o.mainDisabled) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.sawInTurn(mainWindow(), window.windowHandle()); }));
    EXPECT_EQ(QApplication::activeWindow(), &window);
  } else {
    EXPECT_FALSE(QTest::qWaitFor([this] { return QApplication::activeWindow() != &p.view(); }, 100));
  }
  // Nothing else changes: which window is disabled and which stays above.
  EXPECT_EQ(p.view().isEnabled(), !o.mainDisabled);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(TransientParentOf(window), mainWindow());
}

void Choose(Form& main, const char* item) { main.menuItem(item).userChoose(); }

void ClickRegistryError(Form& main) {
  main.control("Label301").setVisible(true);  // shown when the settings are missing
  main.control("Label301").userClick();
}

void ClickOptionsButton(Form& main) {
  Choose(main, "ConductorProperties1");
  main.control("BitBtn2").setVisible(true);  // shown while solving for the width
  main.control("BitBtn2").userClick();
}

INSTANTIATE_TEST_SUITE_P(
    EveryOpener, WindowOpenedFromTheMainWindow,
    ::testing::Values(
        Opener{"ProgramOptionsFromTheToolsMenu", [](Form& m) { Choose(m, "CopperWeight1"); }, "Form6", true},
        Opener{"ProgramOptionsFromTheOptionsButton", ClickOptionsButton, "Form6", false},
        Opener{"About", [](Form& m) { Choose(m, "About1"); }, "Form2", true},
        Opener{"References", [](Form& m) { Choose(m, "References1"); }, "Form5", true},
        Opener{"InstallerFromTheHelpMenu", [](Form& m) { Choose(m, "ReinstallRegistryKeys1"); }, "Form8", false},
        Opener{"InstallerFromTheRegistryErrorLabel", ClickRegistryError, "Form8", false}),
    [](const ::testing::TestParamInfo<Opener>& opener) { return std::string(opener.param.how); });

// The main window's first showing opens the loader for the splash.
TEST(SplashOwner, TheLoaderIsTransientForTheMainWindow) {
  test::ProgramWithViews p;
  QWindow* above = nullptr;
  bool onScreen = false;
  // Looked at halfway through the splash, while the loader is shown.
  p.fakes.loop.at(2000, [&] {
    onScreen = test::WaitUntilOnScreen(p.view("Form4"));
    above = TransientParentOf(p.view("Form4"));
  });
  p.program().showMainWindow();
  ASSERT_TRUE(onScreen);
  EXPECT_EQ(above, p.view().windowHandle());
  EXPECT_EQ(p.view("Form4").parentWidget(), nullptr);
}

// The boxes and dialogs of the Qt services, shown in a given state of the
// windows: which window each stays above, and that it takes input.
class BoxOwner : public WindowOwner {
 protected:
  struct Seen {
    QWindow* above = nullptr;
    bool enabled = false;
    bool seen = false;
  };
  // Runs open, which opens a modal dialog; notes what it is and closes it.
  static Seen seeDialog(const std::function<void()>& open) {
    Seen s;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      poll.stop();
      s = {TransientParentOf(*dialog), dialog->isEnabled(), true};
      dialog->reject();
    });
    poll.start(5);
    open();
    return s;
  }
  Seen showBox() {
    return seeDialog([this] { dialogs.showInfo("Maximum temperature rise can't be greater than 200C"); });
  }
  static void activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
  }
  // As when another program's window was active and went.
  static void leaveNoWindowActive() {
    QWidget other;
    other.show();
    activate(other);
    other.hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }));
  }

  QtDialogs dialogs{[] { return std::string("Quillonex PCB Design Cirquet"); }};
};

TEST_F(BoxOwner, OverTheActiveWindowThatTakesInput) {
  p.form().menuItem("CopperWeight1").userChoose();
  ASSERT_TRUE(test::WaitUntilOnScreen(p.view("Form6")));
  activate(p.view("Form6"));
  const Seen s = showBox();
  ASSERT_TRUE(s.seen);
  EXPECT_EQ(s.above, p.view("Form6").windowHandle());
  EXPECT_TRUE(s.enabled);
}

// The active window is disabled (for a moment after a click on the greyed
// main window, until the window holding it takes the activation back): a box
// then still stays above the program's windows and takes input, though the
// window it belongs to is disabled.
TEST_F(BoxOwner, OverTheMainWindowWhenTheActiveWindowIsDisabled) {
  activate(p.view());
  p.form().setEnabled(false);  // no window holds it, so it stays active
  ASSERT_FALSE(p.view().isEnabled());
  ASSERT_EQ(QApplication::activeWindow(), &p.view());
  const Seen s = showBox();
  ASSERT_TRUE(s.seen);
  EXPECT_EQ(s.above, mainWindow());
  EXPECT_TRUE(s.enabled);
}

// A box over Program Options, which holds the main window disabled: an
// activation of the main window goes to the box, the window shown last.
TEST_F(BoxOwner, TakesBackAnActivationOfTheMainWindowBeforeTheWindowUnderIt) {
  p.form().menuItem("CopperWeight1").userChoose();
  FormView& options = p.view("Form6");
  ASSERT_TRUE(test::WaitUntilOnScreen(options));
  activate(options);
  QWidget* box = nullptr;
  QWidget* activeAfter = nullptr;
  bool wentBack = false;
  test::OnNextBox(
      [&](QMessageBox& shown) {
        box = &shown;
        if (!WaitUntilActive(shown)) return;
        ActivationLog log;
        p.view().activateWindow();
        wentBack = QTest::qWaitFor([&] { return log.sawInTurn(mainWindow(), shown.windowHandle()); });
        activeAfter = QApplication::activeWindow();
      },
      QMessageBox::Ok);
  dialogs.showInfo("Maximum temperature rise can't be greater than 200C");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(wentBack);
  EXPECT_EQ(activeAfter, box);
}

TEST_F(BoxOwner, OverTheMainWindowWhenNoWindowIsActive) {
  leaveNoWindowActive();
  const Seen s = showBox();
  ASSERT_TRUE(s.seen);
  EXPECT_EQ(s.above, mainWindow());
  EXPECT_TRUE(s.enabled);
}

// File > Printer Setup opens over the main window, and stays above it when
// no window of the program is active by then.
TEST_F(BoxOwner, ThePrinterSetupDialogStaysAboveTheMainWindow) {
  QTemporaryDir pdfFolder;
  QtPrinter printer(pdfFolder.path(), [] { return false; });
  activate(p.view());
  Seen s = seeDialog([&printer] { printer.setupDialog(); });
  ASSERT_TRUE(s.seen);
  EXPECT_EQ(s.above, mainWindow());

  leaveNoWindowActive();
  s = seeDialog([&printer] { printer.setupDialog(); });
  ASSERT_TRUE(s.seen);
  EXPECT_EQ(s.above, mainWindow());
  EXPECT_TRUE(s.enabled);
}

// Before any window is shown (a box while the windows are being created) a
// box stands alone.
TEST(BoxOwnerAtStart, StandsAloneWhileNoWindowIsShown) {
  test::ProgramWithViews p;
  QtDialogs dialogs;
  QWindow* above = nullptr;
  bool seen = false;
  test::OnNextBox(
      [&](QMessageBox& box) {
        above = TransientParentOf(box);
        seen = true;
      },
      QMessageBox::Ok);
  dialogs.showInfo("A note");
  ASSERT_TRUE(seen);
  EXPECT_EQ(above, nullptr);
}

}  // namespace
}  // namespace cq::ui

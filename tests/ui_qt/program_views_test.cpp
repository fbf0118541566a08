/*
 * Drives the whole program with its Qt views on fake services and checks what a user would see:
 * one top-level window per form, a fixed main window, which dialogs keep a close box, a rendered
 * client area, the calculator tab strip, the menu bar and the status-bar clock. Each test starts
 * from a fixture that has already shown the main window, then reaches widgets through the front
 * end's views by the model's control names. Some checks act on the model and expect the view to
 * follow; others act on a widget and expect the model to follow.
 */
#include <QApplication>
#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/calculator_id.h"
#include "program_fixture.h"
#include "qt_test_support.h"
#include "ui_qt/view/timer_driver.h"
#include "ui_qt/widgets/multi_row_tab_strip.h"
#include "ui_qt/widgets/widgets.h"

namespace cq::ui {
namespace {

class ProgramViewsTest : public ::testing::Test {
 protected:
  // Showing the main window first is why Form1 is visible while the other forms stay hidden in the
  // first test.
  ProgramViewsTest() { p.program().showMainWindow(); }
  test::ProgramWithViews p;
};

TEST_F(ProgramViewsTest, EverySevenWindowsHasItsOwnTopLevelView) {
  std::vector<std::string> names;
  for (const auto& v : p.frontEnd().views()) {
    names.push_back(v->form().name());
    // No view is a Qt child of another: disabling one disables no other.
    EXPECT_EQ(v->parentWidget(), nullptr) << v->form().name();
    EXPECT_TRUE(v->isWindow());
  }
  // The names come back in the order the front end holds its views; Form3 and Form7 have no view.
  EXPECT_EQ(names, (std::vector<std::string>{"Form1", "Form2", "Form4", "Form5", "Form6", "Form8", "Form9"}));
  EXPECT_TRUE(p.view("Form1").isVisible());
  EXPECT_FALSE(p.view("Form2").isVisible());

  // Disabling one model form must reach its own view and leave another view enabled.
  p.form("Form1").setEnabled(false);
  EXPECT_FALSE(p.view("Form1").isEnabled());
  EXPECT_TRUE(p.view("Form6").isEnabled());
  p.form("Form1").setEnabled(true);
}

TEST_F(ProgramViewsTest, MainWindowIsFixedWithoutMaximiseButton) {
  FormView& main = p.view();
  // Activating the layout first settles the geometry, so the client area is measured at its
  // laid-out size.
  main.layout()->activate();
  EXPECT_EQ(main.clientArea()->size(), QSize(963, 763));
  // Equal minimum and maximum sizes are what keep the window from being resized.
  EXPECT_EQ(main.minimumSize(), main.maximumSize());
  EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(main.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(main.windowTitle().toStdString(), p.form().caption());
}

// The settings-script installer closes through its two buttons only; the
// other dialogs keep their close box.
TEST_F(ProgramViewsTest, OnlyTheInstallerHasNoCloseButton) {
  for (const char* name : {"Form2", "Form5", "Form6", "Form8", "Form9"}) {
    const Qt::WindowFlags flags = p.view(name).windowFlags();
    // Form8 is the installer: it is the only one expected to lack both the close box and the
    // system menu, while every dialog keeps its title.
    const bool installer = std::string(name) == "Form8";
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), !installer) << name;
    EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), !installer) << name;
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << name;
  }
}

TEST_F(ProgramViewsTest, AGrabRendersTheWindow) {
  const QImage image = p.view().grabClientArea().toImage();
  // Dividing by the device pixel ratio compares logical sizes, so the check also holds on a
  // high-density screen.
  ASSERT_EQ(image.size() / image.devicePixelRatio(), QSize(963, 763));
  QSet<QRgb> colours;
  // Sampling every third pixel in each direction reads about a ninth of the pixels while still
  // crossing every part of the window.
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  // Tabs, frames, texts and fields: far more than a blank fill.
  EXPECT_GT(colours.size(), 20);
}

TEST_F(ProgramViewsTest, TabsShowTheNineteenCalculators) {
  auto* strip = p.view().widget<MultiRowTabStrip>("TabControl1");
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->count(), kCalculatorCount);
  const auto& model = p.form().get<TabControl>("TabControl1").tabs();
  for (int i = 0; i < kCalculatorCount; ++i) EXPECT_EQ(strip->tabs()[i].toStdString(), model[static_cast<size_t>(i)]);
  // The strip keeps the doubled ampersand in its text, just as the model's tab does.
  EXPECT_EQ(strip->tabs()[0], "Bandwidth && Max Conductor Length");
  EXPECT_EQ(strip->tabs()[18], "XL-XC Reactance");
  EXPECT_GT(strip->rowCount(), 1);
  // Every tab lies inside the strip, none over another.
  for (int i = 0; i < kCalculatorCount; ++i) {
    EXPECT_TRUE(strip->rect().contains(strip->tabRect(i))) << i;
    // Starting j at i + 1 compares each pair of tabs once.
    for (int j = i + 1; j < kCalculatorCount; ++j) EXPECT_FALSE(strip->tabRect(i).intersects(strip->tabRect(j))) << i << " " << j;
  }
}

TEST_F(ProgramViewsTest, ClickingATabReachesTheModel) {
  auto* strip = p.view().widget<MultiRowTabStrip>("TabControl1");
  auto& tabs = p.form().get<TabControl>("TabControl1");
  // Tab 16 is clicked at the centre of its rectangle, then tab 3, so a second change is seen to go
  // through too.
  test::ClickAt(strip, strip->tabRect(16).center());
  EXPECT_EQ(tabs.tabIndex(), 16);
  EXPECT_EQ(strip->currentIndex(), 16);
  test::ClickAt(strip, strip->tabRect(3).center());
  EXPECT_EQ(tabs.tabIndex(), 3);
}

// The menu bars are the window's own: no bar is handed to a desktop's
// global menu, and none asks the session bus whether one exists.
TEST_F(ProgramViewsTest, MenuBarsStayInTheWindow) {
  QMenuBar* bar = p.view().menuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isNativeMenuBar());
  EXPECT_TRUE(QApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
}

TEST_F(ProgramViewsTest, MenusShowTheirCaptions) {
  QMenuBar* bar = p.view().menuBar();
  ASSERT_NE(bar, nullptr);
  QStringList shown;
  for (QAction* a : bar->actions())
    if (a->isVisible()) shown << a->text();
  // Only visible actions are gathered; the "|" entry is a caption shown as a bar between the
  // menus.
  EXPECT_EQ(shown, (QStringList{"&File", "&Program Function", "&Tools", "&Help", "|",
                                "&Contact Quillonex PCB Design, Inc."}));
  // The bar between help and contact is greyed.
  EXPECT_FALSE(p.view().actionFor(p.form().menuItem("N7"))->isEnabled());
  // "&&" shows one "&".
  QAction* first = p.view().actionFor(p.form().menuItem("SignalProperties1"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->iconText(), "Bandwidth & Max Conductor Length");
  QMenu* file = bar->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  QStringList items;
  // Separators have no text, so they are listed as "-" to keep their place in the expected list.
  for (QAction* a : file->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items, (QStringList{"Printer &Setup", "&Print Form", "-", "&Exit"}));
}

TEST_F(ProgramViewsTest, TheClockReachesTheStatusBarFromTheTimer) {
  auto* status = dynamic_cast<StatusBarWidget*>(p.view().widgetFor("StatusBar1"));
  ASSERT_NE(status, nullptr);
  QTimer* timer = p.frontEnd().timers().qtTimerOf(p.form().get<Timer>("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 750);
  // The fake clock is set before pumping, so the next tick reads the new time; with a 750 ms
  // interval, 900 ms of events leaves room for at least one tick.
  p.fakes.clock.time = "11:22:33";
  test::Pump(900);
  EXPECT_NE(status->shownText(1).indexOf("11:22:33"), -1) << status->shownText(1).toStdString();
}

}  // namespace
}  // namespace cq::ui

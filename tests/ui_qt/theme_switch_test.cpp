// A theme looks the same however it was reached: fonts and sheets of every
// widget after a detour through the other styles equal those of the first
// time it was set.
#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "app/calculator_table.h"
#include "every_theme.h"
#include "program_fixture.h"
#include "ui_qt/services/qt_styles.h"

namespace cq::ui {
namespace {

using Looks = std::map<std::string, std::string>;

Looks looksOf(const FormView& view) {
  Looks looks;
  for (const Control* c : view.form().allControls())
    if (const QWidget* w = view.widgetFor(*c); w && w != view.clientArea())
      looks[c->name()] = (QFontInfo(w->font()).family() + QLatin1Char('/') + QString::number(w->font().pixelSize()) +
                          (w->font().bold() ? "/bold/" : "/normal/") + w->styleSheet())
                             .toStdString();
  return looks;
}

TEST(ThemeSwitch, EveryStyleLooksTheSameAfterADetour) {
  test::ProgramWithViews p;
  p.program().showMainWindow();
  QtStyles styles([](const std::string&) {});
  for (const std::string& theme : styles.names()) {
    SCOPED_TRACE(theme);
    ASSERT_TRUE(styles.trySetStyle(theme));
    const Looks first = looksOf(p.view());
    // Through the platform's look (or from it, through a carried one).
    styles.trySetStyle(theme == "Windows" ? "Charcoal HiRes" : "Windows");
    styles.trySetStyle(theme);
    const Looks again = looksOf(p.view());
    for (const auto& [name, look] : first) EXPECT_EQ(again.at(name), look) << name;
  }
}

TEST(ThemeSwitch, ValuesKeepTheirDescribedBoldFont) {
  test::ProgramWithViews p;
  p.program().showMainWindow();
  QtStyles styles([](const std::string&) {});
  for (const char* route : {"Charcoal HiRes", "Windows"}) {
    styles.trySetStyle(route);
    styles.trySetStyle("Charcoal HiRes");
    // A result box is bold navy in its description, a caption is not bold.
    EXPECT_TRUE(p.view().widgetFor("Edit15")->font().bold()) << route;
    EXPECT_FALSE(p.view().widgetFor("Label17")->font().bold()) << route;
  }
}

// A switch keeps the style object when only the palette and sheets
// change; the window must paint what a style set from nothing paints.
TEST(ThemeSwitch, ASwitchPaintsWhatAStyleSetAfreshPaints) {
  test::ProgramWithViews p;
  p.program().showMainWindow();
  for (const std::string theme : {"Charcoal Dark Slate", "Windows", "Slate"}) {
    SCOPED_TRACE(theme);
    QImage fresh;
    {
      QtStyles first([](const std::string&) {});
      ASSERT_TRUE(first.trySetStyle(theme));
      fresh = p.view().grabClientArea().toImage();
    }
    QtStyles styles([](const std::string&) {});
    styles.trySetStyle(theme == "Windows" ? "Charcoal HiRes" : "Windows");
    styles.trySetStyle("Windows10");
    ASSERT_TRUE(styles.trySetStyle(theme));
    EXPECT_TRUE(p.view().grabClientArea().toImage() == fresh);
  }
}

// Every calculator's page chosen in turn, as drawn, then Program Options;
// the status bar's clock shown, whenever its timer would have.
std::vector<QImage> everyPageAndOptions(test::ProgramWithViews& p) {
  p.form().get<Timer>("Timer1").tick();
  auto& tabs = p.form().get<TabControl>("TabControl1");
  std::vector<QImage> shots;
  for (const CalculatorInfo& calc : Calculators()) {
    tabs.userSelect(calc.index);
    QCoreApplication::processEvents();
    shots.push_back(p.view().grabClientArea().toImage());
  }
  p.form("Form6").show();
  QCoreApplication::processEvents();
  shots.push_back(p.view("Form6").grabClientArea().toImage());
  p.form("Form6").close();
  return shots;
}

class SwitchedTheme : public ::testing::TestWithParam<const char*> {};

// A switch restyles the page on screen at once and the others as they are
// next shown; either way each paints what a start in the theme paints.
TEST_P(SwitchedTheme, EveryPagePaintsWhatAStartInTheThemePaints) {
  const std::string theme = GetParam();
  QtStyles styles([](const std::string&) {});
  ASSERT_TRUE(styles.trySetStyle(theme));
  // The pictures' texts come out a shade apart the first time a process
  // draws them, whatever the theme: the second start is the one compared.
  std::vector<QImage> started;
  for (int start = 0; start < 2; ++start) {
    test::ProgramWithViews p;
    p.program().showMainWindow();
    started = everyPageAndOptions(p);
  }
  ASSERT_TRUE(styles.trySetStyle(theme == "Windows" ? "Charcoal Dark Slate" : "Windows"));
  test::ProgramWithViews p;
  p.program().showMainWindow();
  everyPageAndOptions(p);  // every page built in the other theme
  ASSERT_TRUE(styles.trySetStyle(theme));
  const std::vector<QImage> switched = everyPageAndOptions(p);
  ASSERT_EQ(switched.size(), started.size());
  for (size_t i = 0; i < switched.size(); ++i)
    EXPECT_TRUE(switched[i] == started[i]) << (i < Calculators().size() ? Calculators()[i].tabCaption : "Program Options");
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, SwitchedTheme, ::testing::ValuesIn(test::kEveryTheme), test::ThemeTestName);

}  // namespace
}  // namespace cq::ui

// The Ohm's Law page as a user drives it: the E-I-R panel in both decimal
// forms, the Solve For relabel, the tab change and the error boxes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/controls.h"
#include "support/page_steps.h"
#include "support/test_program.h"

namespace cq::test {
namespace {

void SelectOhmsTab(TestProgram& t, int tab) { static_cast<TabControl&>(t.control("TabControl3")).userSelect(tab); }

TEST(OhmsLawPage, TheDefaultsInPointAndCommaMode) {
  {
    TestProgram t;
    OpenCalculator(t, "OhmsLaw1");
    // 1 A x 12 ohm = 12 V; 12 V x 1 A = 12 W.
    ExpectTexts(t, {{"Edit244", "12.0000"}, {"Edit250", "12.0000"}, {"Label55", "Total Resistance"}, {"Label56", "N/A"}});
    EXPECT_EQ(t.main().currentCalculator(), 10);
    EXPECT_TRUE(t.showing("GroupBox47"));
    EXPECT_TRUE(t.showing("Panel17"));
    EXPECT_FALSE(t.enabled("RadioGroup6"));
    EXPECT_EQ(t.setting("Program"), "10");
  }
  TestProgram t(CommaStart());
  OpenCalculator(t, "OhmsLaw1");
  ExpectTexts(t, {{"Edit244", "12,0000"}, {"Edit250", "12,0000"}});
  // 2,5 A x 12 ohm = 30 V; 30 x 2.5 = 75 W.
  Enter(t, "Edit245", "2,5");
  ExpectTexts(t, {{"Edit244", "30,0000"}, {"Edit250", "75,0000"}});
}

struct RelabelCase {
  int item;
  const char *first, *second, *result;  // the captions and units
  const char *firstHint, *secondHint, *resultHint;
  int resultUnitLeft;
  const char *value, *watts;  // from the form texts 1 and 12
};

TEST(OhmsLawPage, SolveForRelabelsAndReadsTheSameTextsAnew) {
  const RelabelCase cases[] = {
      // 1 V / 12 ohm = 0.08333 A; 1 V x 0.08333 A = 0.08333 W.
      {1, "Volts", "Ohms", "Amps", "Enter the voltage.", "Enter the resistance.", "Calculated amperage based on inputs.", 486,
       "0.0833", "0.0833"},
      // 1 V / 12 A = 0.08333 ohm; 1 V x 12 A = 12 W.
      {2, "Volts", "Amps", "Ohms", "Enter the voltage.", "Enter the amperage.", "Calculated resistance based on inputs.", 486,
       "0.0833", "12.0000"},
      // Back to volts: 1 A x 12 ohm.
      {0, "Amps", "Ohms", "Volts", "Enter the amperage.", "Enter the resistance.", "Calculated voltage based on inputs.", 492,
       "12.0000", "12.0000"},
  };
  TestProgram t;
  OpenCalculator(t, "OhmsLaw1");
  for (const RelabelCase& c : cases) {
    t.selectRadio("RadioGroup13", c.item);
    const std::string where = "item " + std::to_string(c.item);
    ExpectTexts(t, {{"Label307", c.first}, {"Edit248", c.first}, {"Label308", c.second}, {"Edit247", c.second},
                    {"Label306", c.result}, {"Edit249", c.result}, {"Edit245", "1"}, {"Edit246", "12"},
                    {"Edit244", c.value}, {"Edit250", c.watts}});
    EXPECT_EQ(t.control("Edit245").hint(), c.firstHint) << where;
    EXPECT_EQ(t.control("Edit246").hint(), c.secondHint) << where;
    EXPECT_EQ(t.control("Edit244").hint(), c.resultHint) << where;
    EXPECT_EQ(t.control("Edit249").bounds().left, c.resultUnitLeft) << where;
    EXPECT_EQ(t.control("Edit248").bounds().left, 486) << where;
    EXPECT_EQ(t.control("Edit247").bounds().left, 486) << where;
    EXPECT_EQ(t.takeSolves(), 1) << where;
  }
}

TEST(OhmsLawPage, EnterInTheResultBoxSolvesToo) {
  TestProgram t;
  OpenCalculator(t, "OhmsLaw1");
  t.pressEnter("Edit244");
  EXPECT_EQ(t.takeSolves(), 1);
  ExpectTexts(t, {{"Edit244", "12.0000"}});
}

TEST(OhmsLawPage, NegativeInputsAreComputed) {
  TestProgram t;
  OpenCalculator(t, "OhmsLaw1");
  // -1 A x 12 ohm = -12 V; -12 V x -1 A = 12 W.
  Enter(t, "Edit245", "-1");
  ExpectTexts(t, {{"Edit244", "-12.0000"}, {"Edit250", "12.0000"}});
  EXPECT_TRUE(t.takeMessages().empty());
}

TEST(OhmsLawPage, DivisionByZeroKeepsThePreviousResults) {
  TestProgram t;
  OpenCalculator(t, "OhmsLaw1");
  t.selectRadio("RadioGroup13", 1);  // 1 V / 12 ohm
  t.takeMessages();
  Enter(t, "Edit246", "0");
  EXPECT_EQ(t.takeMessages(), (std::vector<Message>{ErrorBox("Floating point division by zero")}));
  ExpectTexts(t, {{"Edit244", "0.0833"}, {"Edit250", "0.0833"}});
  Enter(t, "Edit245", "0");  // 0 / 0
  EXPECT_EQ(t.takeMessages(), (std::vector<Message>{ErrorBox("Invalid floating point operation")}));
  ExpectTexts(t, {{"Edit244", "0.0833"}, {"Edit250", "0.0833"}});
}

TEST(OhmsLawPage, ANonNumberStopsTheSolve) {
  TestProgram t;
  OpenCalculator(t, "OhmsLaw1");
  Enter(t, "Edit246", "abc");
  EXPECT_EQ(t.takeMessages(), (std::vector<Message>{ErrorBox("'abc' is not a valid floating point value")}));
  ExpectTexts(t, {{"Edit244", "12.0000"}});
}

TEST(OhmsLawPage, TheActivationSolvesPerPlaneRefillAndAtItsEnd) {
  // One refill of the plane radio with a point, two with a comma, then the
  // closing solve.
  for (bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma" : "point");
    TestProgram t(DecimalStart(comma));
    t.chooseMenu("PDNImpedance1");
    t.takeSolves();
    t.chooseMenu("OhmsLaw1");
    EXPECT_EQ(t.takeSolves(), comma ? 3 : 2);
  }
}

TEST(OhmsLawPage, ABadPanelInputEndsTheActivationAtItsFirstSolve) {
  TestProgram t;
  OpenCalculator(t, "OhmsLaw1");
  t.type("Edit245", "x");
  t.chooseMenu("PDNImpedance1");
  t.takeMessages();
  t.takeSolves();
  t.chooseMenu("OhmsLaw1");
  EXPECT_EQ(t.takeMessages(), (std::vector<Message>{ErrorBox("'x' is not a valid floating point value")}));
  EXPECT_EQ(t.takeSolves(), 1);
  // The page is shown, and stored before the solve that failed.
  EXPECT_TRUE(t.showing("GroupBox47"));
  EXPECT_EQ(t.setting("Program"), "10");
}

// The activation writes "N/A" into the current row before it solves, so a
// first solve that fails leaves no current of an earlier visit beside it.
TEST(OhmsLawPage, AFailedActivationSolveLeavesNoOldCurrent) {
  // 5 V / 660 ohm and 5 V / 165 ohm (python3), as the tabs solve at start.
  const std::map<int, std::string> currents = {{1, "0.00757576 Amps"}, {2, "0.03030303 Amps"}};
  for (const auto& [tab, current] : currents) {
    SCOPED_TRACE(tab);
    TestProgram t;
    OpenCalculator(t, "OhmsLaw1");
    SelectOhmsTab(t, tab);
    ASSERT_EQ(t.text("Label320"), current);
    t.type("Edit245", "x");
    t.chooseMenu("ConversionData1");
    t.chooseMenu("OhmsLaw1");
    EXPECT_EQ(t.takeMessages().back(), ErrorBox("'x' is not a valid floating point value"));
    EXPECT_EQ(t.text("Label320"), "N/A");
  }
}

// The tab change captions the total itself: a solve that fails before the
// page's solver (here on the temperature rise typed on another page) leaves
// the new tab's caption, not the old one.
TEST(OhmsLawPage, TheTabChangeCaptionsTheTotalBeforeItSolves) {
  TestProgram t;
  OpenCalculator(t, "ConductorProperties1");
  t.type("Edit1", "x");
  t.chooseMenu("OhmsLaw1");
  t.takeMessages();
  const std::pair<int, const char*> captions[] = {
      {5, "Total Capacitance"}, {0, "Total Resistance"}, {7, "Total Inductance"}, {4, "Total Resistance"},
      {6, "Total Capacitance"}, {8, "Total Inductance"}};
  for (const auto& [tab, caption] : captions) {
    SelectOhmsTab(t, tab);
    EXPECT_EQ(t.takeMessages(), (std::vector<Message>{ErrorBox("'x' is not a valid floating point value")})) << tab;
    EXPECT_EQ(t.text("Label55"), caption) << tab;
  }
}

TEST(OhmsLawPage, ATabInputsEnterAlsoRecomputesThePanel) {
  // A new current typed but not entered counts from the next solve, which
  // a tab input's Enter runs: 3 A x 12 ohm = 36 V, 36 V x 3 A = 108 W.
  const struct {
    int tab;
    const char* field;
    const char* text;
  } cases[] = {{0, "Edit236", "12"}, {1, "Edit252", "5"}, {3, "Edit288", "3"}, {8, "Edit376", "330"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    TestProgram t;
    OpenCalculator(t, "OhmsLaw1");
    SelectOhmsTab(t, c.tab);
    t.type("Edit245", "3");
    ExpectTexts(t, {{"Edit244", "12.0000"}});
    Enter(t, c.field, c.text);
    EXPECT_TRUE(t.takeMessages().empty());
    ExpectTexts(t, {{"Edit244", "36.0000"}, {"Edit250", "108.0000"}});
  }
}

TEST(OhmsLawPage, TheTabChangeShowsOnlyTheNewTabsPanel) {
  const char* panels[] = {"Panel17", "Panel15", "Panel22", "Panel20", "Panel21", "Panel25", "Panel27", "Panel29", "Panel31"};
  TestProgram t;
  OpenCalculator(t, "OhmsLaw1");
  // The current row: 5 V / 660 ohm on R Series, 5 V / 165 ohm on R Parallel
  // (python3), "N/A" elsewhere.
  const std::map<int, std::string> currents = {{1, "0.00757576 Amps"}, {2, "0.03030303 Amps"}};
  for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
    SelectOhmsTab(t, tab);
    for (int p = 0; p < 9; ++p) EXPECT_EQ(t.showing(panels[p]), p == tab) << "tab " << tab << " " << panels[p];
    EXPECT_EQ(t.text("Label320"), currents.contains(tab) ? currents.at(tab) : "N/A") << tab;
    EXPECT_EQ(t.takeSolves(), 1) << tab;
  }
}

}  // namespace
}  // namespace cq::test

// Every correction and hand-over that writes a computed value into a field
// the user types in, and every total copper the pages show, driven past the
// double range. The arithmetic raises "Floating point overflow" before the
// write, so the field keeps its text and no field is ever given "INF" or
// "NAN", texts the program itself refuses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "support/page_steps.h"
#include "support/test_program.h"

namespace cq::test {
namespace {

struct OverflowCase {
  const char* name;
  const char* menuItem;
  bool manualCopper;
  // Radio items chosen before typing.
  std::vector<std::pair<const char*, int>> radios;
  // Typed, then Enter in the last one.
  Texts typed;
  // A hand-over pressed after the Enter; nullptr: the Enter itself is the
  // action whose correction overflows.
  const char* handOver;
  // The field the correction or hand-over writes.
  const char* field;
  // What the action shows.
  std::vector<Message> expected;
  // Radio items chosen after typing, for a box the item disables.
  std::vector<std::pair<const char*, int>> radiosAfterTyping = {};
};

const Message kOverflow = ErrorBox("Floating point overflow");
const Message kWidthNotAboveThickness = InfoBox("Conductor width can't be less than or equal to conductor thickness");

const OverflowCase kCases[] = {
    // 1.5 x the plating thickness as the corrected width.
    {"ConductorWidthFromPlating", "ConductorProperties1", true, {}, {{"Edit138", "1.5e308"}, {"Edit15", "10"}},
     nullptr, "Edit15", {kWidthNotAboveThickness, kOverflow}},
    {"ConductorWidthFromBase", "ConductorProperties1", true, {}, {{"Edit136", "1.5e308"}, {"Edit15", "10"}},
     nullptr, "Edit15", {kWidthNotAboveThickness, kOverflow}},
    // Base and plating together already pass the range: no correction starts.
    {"ConductorWidthFromTheTotal", "ConductorProperties1", true, {},
     {{"Edit136", "1e308"}, {"Edit138", "1e308"}, {"Edit15", "10"}}, nullptr, "Edit15", {kOverflow}},
    // Broadside pairs: the height corrected to 4 x copper + spacing.
    {"BroadsideShieldedHeight", "DifferentialPairs1", true, {{"RadioGroup3", 4}}, {{"Edit136", "1e308"}}, nullptr,
     "Edit27", {kOverflow}},
    {"BroadsideUnshieldedHeight", "DifferentialPairs1", true, {{"RadioGroup3", 5}}, {{"Edit136", "1e308"}},
     nullptr, "Edit27", {kOverflow}},
    // Conductor / Pad TH: the pitch corrected to the hole plus both rings.
    {"PadPitchFromRing", "Padstacks1", false, {{"RadioGroup14", 2}}, {{"Edit213", "1e308"}}, nullptr,
     "Edit33", {kOverflow}},
    // Wavelength to Er Effective: the input as its frequency in MHz.
    {"WavelengthGigahertzToErEffective", "WavelengthCalculator1", false, {{"RadioGroup22", 1}, {"RadioGroup21", 0}},
     {{"Edit103", "1e308"}}, "Button4", "Edit224", {kOverflow}},
    {"WavelengthPeriodToErEffective", "WavelengthCalculator1", false, {{"RadioGroup22", 0}},
     {{"Edit103", "4e-300"}}, "Button4", "Edit224", {kOverflow}},
    // Differential pairs to the differential vias: the pair's Zdiff, left
    // infinite by an exponential that overflowed, or not a number by the
    // logarithm of a negative number.
    {"PairZdiffInfiniteToVias", "DifferentialPairs1", false, {}, {{"Edit26", "-1.5e308"}}, "Button18", "Edit386",
     {kOverflow}},
    // The total copper of an outer conductor, base and plating.
    {"MicrostripTotalCopper", "RFImpedances1", true, {{"RadioGroup3", 0}},
     {{"Edit136", "1e308"}, {"Edit138", "1e308"}, {"Edit67", "5"}}, nullptr, "Edit67", {kOverflow}},
    {"CoplanarWaveguideTotalCopper", "RFImpedances1", true, {{"RadioGroup3", 0}},
     {{"Edit136", "1e308"}, {"Edit138", "1e308"}, {"Edit67", "5"}}, nullptr, "Edit67", {kOverflow},
     {{"RadioGroup3", 5}}},
    {"ErEffectiveTotalCopper", "ErEffective1", true, {}, {{"Edit136", "1e308"}, {"Edit138", "1e308"}, {"Edit25", "5"}},
     nullptr, "Edit25", {kOverflow}},
    {"PairZdiffNotANumberToVias", "DifferentialPairs1", false, {}, {{"Edit27", "-0.001"}}, "Button18", "Edit386",
     {ErrorBox("Invalid floating point operation")}},
};

// Not in the table, as no value reaches past the range there: the via pad and
// opening and the differential via spacing and opening add a mil or two to a
// typed value (a finite value plus a mil rounds to a finite value: the
// largest double plus one is the largest double), the BGA land pitch writes a
// typed value back, the conversion angle hands over a typed value, and Er
// Effective hands its texts over as they are. Any finite value's general
// form reads back, the largest double's too ("1.79769313486231E308"). The
// Units switch has its own test.

// Fields the user types in that hold a text of a value that is not finite.
std::vector<std::string> NonFiniteInputs(TestProgram& t) {
  std::vector<std::string> found;
  for (Control* c : t.form().allControls()) {
    auto* edit = dynamic_cast<Edit*>(c);
    if (edit && !edit->readOnly() && ShowsNonFinite(edit->text())) found.push_back(c->name() + " = " + edit->text());
  }
  return found;
}

void Start(TestProgram& t, const OverflowCase& c) {
  if (c.manualCopper) {
    // Options > Copper Weight, tick "Enter copper weight manually", Close.
    t.chooseMenu("CopperWeight1");
    t.click("Form6.CheckBox1");
    t.click("Form6.Button1");
  }
  OpenCalculator(t, c.menuItem);
  for (const auto& [radio, item] : c.radios) t.selectRadio(radio, item);
  t.takeMessages();
}

TEST(CorrectionsPastTheDoubleRange, RaiseOverflowAndLeaveTheFieldAsTyped) {
  for (bool comma : {false, true})
    for (const OverflowCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (comma ? " with ','" : " with '.'"));
      TestProgram t(DecimalStart(comma));
      Start(t, c);
      const Texts typed = InDecimalForm(c.typed, comma);
      for (const auto& [field, text] : typed) t.type(field, text);
      for (const auto& [radio, item] : c.radiosAfterTyping) t.selectRadio(radio, item);
      t.takeMessages();
      std::string before = t.text(c.field);
      if (c.handOver != nullptr) {
        t.pressEnter(typed.back().first);
        t.takeMessages();
        before = t.text(c.field);
      }
      const int calculator = t.main().currentCalculator();

      if (c.handOver != nullptr)
        t.click(c.handOver);
      else
        t.pressEnter(typed.back().first);

      EXPECT_EQ(TakeMessageTexts(t), c.expected);
      EXPECT_EQ(t.text(c.field), before);
      EXPECT_EQ(t.main().currentCalculator(), calculator) << "a refused hand-over opened its target";
      EXPECT_EQ(NonFiniteInputs(t), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace cq::test

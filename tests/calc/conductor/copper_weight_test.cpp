/*
 * Tests for the copper-weight lookups and for the thickness they feed to a solve.
 * BaseCopperThicknessOf and PlatingThicknessOf map a radio item and a unit to an optional
 * thickness, which is empty outside the table. CopperWeightThickness takes a CopperSelection and
 * writes base and plating through two references. It reads them from the radios, or from the two
 * text boxes when manual is set. Both outputs start at marker values, so each test can see which
 * ones an operation writes, skips, or leaves behind after a conversion error.
 */
#include "calc/conductor/copper_weight.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

#include "platform/errors.h"

namespace cq {
namespace {

// Expected values: the copper-weight table (base 0.25oz..5oz, plating Bare
// PCB..3oz), each unit column as stored.
struct CopperCase {
  int item;
  Units units;
  // Empty where the item has no entry; items 7 and 8 have a base but no plating.
  std::optional<double> base;
  std::optional<double> plating;
};

std::ostream& operator<<(std::ostream& os, const CopperCase& c) {
  return os << "item " << c.item << (c.units == Units::Metric ? " Metric" : " Imperial");
}

class CopperTable : public ::testing::TestWithParam<CopperCase> {};

TEST_P(CopperTable, ThicknessOfEachItem) {
  const CopperCase& c = GetParam();
  // Equality on optionals compares presence as well as value, so an empty result only matches
  // kNone.
  EXPECT_EQ(BaseCopperThicknessOf(c.item, c.units), c.base);
  EXPECT_EQ(PlatingThicknessOf(c.item, c.units), c.plating);
}

constexpr std::nullopt_t kNone = std::nullopt;

// Item 0's plating of 0.0 is a real entry for a bare board, unlike the empty plating of items 7
// and 8.
INSTANTIATE_TEST_SUITE_P(
    Imperial, CopperTable,
    ::testing::Values(CopperCase{0, Units::Imperial, 0.35, 0.0}, CopperCase{1, Units::Imperial, 0.7, 0.7},
                      CopperCase{2, Units::Imperial, 1.4, 1.4}, CopperCase{3, Units::Imperial, 2.1, 2.1},
                      CopperCase{4, Units::Imperial, 2.8, 2.8}, CopperCase{5, Units::Imperial, 3.5, 3.5},
                      CopperCase{6, Units::Imperial, 4.2, 4.2}, CopperCase{7, Units::Imperial, 5.6, kNone},
                      CopperCase{8, Units::Imperial, 7.0, kNone}));

// The Metric column is its own: 1.5oz is 0.053 mm, not 2.1 x 0.0254.
INSTANTIATE_TEST_SUITE_P(
    Metric, CopperTable,
    ::testing::Values(CopperCase{0, Units::Metric, 0.009, 0.0}, CopperCase{1, Units::Metric, 0.018, 0.018},
                      CopperCase{2, Units::Metric, 0.035, 0.035}, CopperCase{3, Units::Metric, 0.053, 0.053},
                      CopperCase{4, Units::Metric, 0.07, 0.07}, CopperCase{5, Units::Metric, 0.088, 0.088},
                      CopperCase{6, Units::Metric, 0.106, 0.106}, CopperCase{7, Units::Metric, 0.142, kNone},
                      CopperCase{8, Units::Metric, 0.178, kNone}));

// No selection (-1) and anything past either radio reads nothing.
INSTANTIATE_TEST_SUITE_P(OutsideTheTable, CopperTable,
                         ::testing::Values(CopperCase{-1, Units::Imperial, kNone, kNone},
                                           CopperCase{-1, Units::Metric, kNone, kNone},
                                           CopperCase{9, Units::Imperial, kNone, kNone},
                                           CopperCase{9, Units::Metric, kNone, kNone},
                                           CopperCase{INT_MIN, Units::Imperial, kNone, kNone},
                                           CopperCase{INT_MAX, Units::Metric, kNone, kNone}));

// The values a solve held before, to see what an operation leaves alone.
constexpr double kPreviousBase = 123.0;
// The markers lie outside both tables, so any write by the code under test shows up as a changed
// value.
constexpr double kPreviousPlating = 456.0;

struct Thickness {
  double base = kPreviousBase;
  double plating = kPreviousPlating;
};

// A fresh Thickness per call means every operation starts from the markers; whatever the function
// did not write is returned unchanged.
Thickness Select(const CopperSelection& selection) {
  Thickness t;
  CopperWeightThickness(selection, t.base, t.plating);
  return t;
}

// The radios alone; the manual boxes are off.
Thickness SelectRadios(Units units, int baseItem, int platingItem) {
  CopperSelection selection;
  selection.units = units;
  selection.baseItem = baseItem;
  selection.platingItem = platingItem;
  return Select(selection);
}

TEST(CopperWeightThickness, OneOunceBaseAndPlatingMakeTwoOunces) {
  // 1.4 + 1.4 = 2.8 mils; 0.035 + 0.035 = 0.07 mm (doubling is exact).
  Thickness imperial = SelectRadios(Units::Imperial, 2, 2);
  // 1.4 + 1.4 and 0.035 + 0.035 are compared with ==, so the sums must land on the same doubles as
  // the literals.
  EXPECT_EQ(imperial.base + imperial.plating, 2.8);
  Thickness metric = SelectRadios(Units::Metric, 2, 2);
  EXPECT_EQ(metric.base + metric.plating, 0.07);
}

TEST(CopperWeightThickness, IndexOutsideTheTableKeepsThatValueOnly) {
  // Item 8 gives a base of 7.0, but item 7 has no plating, so the plating keeps its marker 456.
  Thickness noPlating = SelectRadios(Units::Imperial, 8, 7);
  EXPECT_EQ(noPlating.base, 7.0);
  EXPECT_EQ(noPlating.plating, kPreviousPlating);

  // Item -1 has no base, so the base stays at 123; item 6 still writes 0.106.
  Thickness noBase = SelectRadios(Units::Metric, -1, 6);
  EXPECT_EQ(noBase.base, kPreviousBase);
  EXPECT_EQ(noBase.plating, 0.106);
}

// Manual boxes: mils as typed, micrometres / 1000 in Metric (18 / 1000 is
// the double nearest 0.018, division being correctly rounded).
TEST(CopperWeightThickness, ManualBoxesReplaceTheRadios) {
  // Designated initialisers must follow the member order of CopperSelection, so any reordering of
  // its fields has to be matched here.
  Thickness metric = Select(
      {.units = Units::Metric, .baseItem = 0, .platingItem = 0, .manual = true, .baseText = "18", .platingText = "35"});
  EXPECT_EQ(metric.base, 0.018);
  EXPECT_EQ(metric.plating, 0.035);

  Thickness imperial = Select({.units = Units::Imperial,
                               .baseItem = 0,
                               .platingItem = 0,
                               .manual = true,
                               .baseText = "18",
                               .platingText = "35"});
  EXPECT_EQ(imperial.base, 18.0);
  EXPECT_EQ(imperial.plating, 35.0);

  // The radios are not read: no selection does not matter, and the boxes
  // have no limits.
  Thickness unselected = Select({.units = Units::Imperial,
                                 .baseItem = -1,
                                 .platingItem = 99,
                                 .manual = true,
                                 .baseText = " 0 ",
                                 .platingText = "-2.5"});
  // The padded text " 0 " still converts, and a negative plating is taken as typed.
  EXPECT_EQ(unselected.base, 0.0);
  EXPECT_EQ(unselected.plating, -2.5);
}

TEST(CopperWeightThickness, BoxesAreNotReadWhileTheRadiosCount) {
  // "oz" and "" would not convert, so a clean result proves the boxes were never parsed.
  Thickness t = Select({.units = Units::Imperial,
                        .baseItem = 2,
                        .platingItem = 1,
                        .manual = false,
                        .baseText = "oz",
                        .platingText = ""});
  EXPECT_EQ(t.base, 1.4);
  EXPECT_EQ(t.plating, 0.7);
}

TEST(CopperWeightThickness, BoxThatIsNoNumberRaisesAfterTheEarlierWrite) {
  Thickness badBase;
  // The bad text is the base, which is read first, so the throw comes before either write and both
  // markers survive.
  EXPECT_THROW(CopperWeightThickness({.units = Units::Metric, .manual = true, .baseText = "1oz", .platingText = "35"},
                                     badBase.base, badBase.plating),
               ConvertError);
  EXPECT_EQ(badBase.base, kPreviousBase);
  EXPECT_EQ(badBase.plating, kPreviousPlating);

  // Base is written before the plating text is read.
  Thickness badPlating;
  // try/catch is used instead of EXPECT_THROW so that the message text can be checked too.
  try {
    CopperWeightThickness({.units = Units::Metric, .manual = true, .baseText = "70", .platingText = "x"},
                          badPlating.base, badPlating.plating);
    ADD_FAILURE() << "no conversion error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
  }
  // 70 micrometres / 1000 gives 0.07, which was written before the plating text failed.
  EXPECT_EQ(badPlating.base, 0.07);
  EXPECT_EQ(badPlating.plating, kPreviousPlating);
}

}  // namespace
}  // namespace cq

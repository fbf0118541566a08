// The wavelength model: input conversion to MHz, the fraction steps and the
// wavelength itself, against hand calculations (python3).
#include "calc/tline/wavelength_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/format.h"

namespace cq {
namespace {

// One row of the input table: the method (period or frequency), the radio item index, the typed
// value, the MHz it must become, and the text, left edge and width of the unit box.
struct InputCase {
  bool period;
  int unit;
  double value;
  double mhz;
  const char* unitText;
  int left, width;
};

// Lets googletest name a failing row by its method, unit and value instead of printing the raw
// bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* os) {
  *os << (c.period ? "period" : "frequency") << " unit " << c.unit << " value " << c.value;
}

// Period: f = 1 / (x / 1e9) / 1e6 (ns) or 1 / (x / 1e12) / 1e6 (ps);
// frequency: x times 1000, 1, 0.001 or 1e-6.
class WavelengthInput : public testing::TestWithParam<InputCase> {};

TEST_P(WavelengthInput, BringsTheValueToMhzAndPlacesItsUnit) {
  const InputCase& c = GetParam();
  ASSERT_TRUE(WavelengthInputToMhz(c.period, c.unit, c.value).has_value());
  // The tolerance is relative to the expected MHz, and std::abs keeps it positive for the
  // negative-period row.
  EXPECT_NEAR(*WavelengthInputToMhz(c.period, c.unit, c.value), c.mhz, std::abs(c.mhz) * 1e-12);
  const auto box = WavelengthUnitBox(c.period, c.unit);
  ASSERT_TRUE(box.has_value());
  EXPECT_STREQ(box->text, c.unitText);
  EXPECT_EQ(box->left, c.left);
  EXPECT_EQ(box->width, c.width);
}

// Period rows use items 0 (ns) and 1 (ps), frequency rows items 0 to 3. For example, 250 KHz x
// 0.001 = 0.25 MHz and 2e6 Hz x 1e-6 = 2 MHz. The last row shows that a negative period converts
// with no sign check: 1000 / -4 = -250.
INSTANTIATE_TEST_SUITE_P(Table, WavelengthInput,
                         testing::Values(InputCase{true, 0, 10, 100, "ns", 138, 23},         // 1000 / 10
                                         InputCase{true, 1, 10, 100000, "ps", 138, 23},      // 1e6 / 10
                                         InputCase{true, 0, 500, 2, "ns", 138, 23},          // 1000 / 500
                                         InputCase{false, 0, 1, 1000, "GHz", 122, 42},
                                         InputCase{false, 1, 500, 500, "MHz", 122, 42},
                                         InputCase{false, 2, 250, 0.25, "KHz", 125, 42},
                                         InputCase{false, 3, 2e6, 2, "Hz", 137, 28},
                                         InputCase{true, 0, -4, -250, "ns", 138, 23}));

// Period has two unit items and frequency has four, so period item 2 and frequency items 4 and -1
// lie outside the lists. Both functions then return an empty optional rather than throwing.
TEST(WavelengthInput, AUnitItemTheMethodDoesNotHaveGivesNothing) {
  EXPECT_FALSE(WavelengthInputToMhz(true, 2, 10).has_value());
  EXPECT_FALSE(WavelengthInputToMhz(false, 4, 10).has_value());
  EXPECT_FALSE(WavelengthInputToMhz(false, -1, 10).has_value());
  EXPECT_FALSE(WavelengthUnitBox(true, 2).has_value());
  EXPECT_FALSE(WavelengthUnitBox(false, -1).has_value());
}

// A zero period reaches the division in both ns and ps and raises ZeroDivideError, not an
// infinity.
TEST(WavelengthInput, AZeroPeriodDividesByZero) {
  EXPECT_THROW(WavelengthInputToMhz(true, 0, 0), ZeroDivideError);
  EXPECT_THROW(WavelengthInputToMhz(true, 1, 0), ZeroDivideError);
}

TEST(WavelengthFractionSteps, NineStepsFromFullToOneTwentieth) {
  // 0.06666 is compared exactly, so this literal must match the table as written, not the true
  // 1/15.
  const double fractions[] = {1, 0.75, 0.625, 0.5, 0.25, 0.1, 0.06666, 0.0625, 0.05};
  const char* texts[] = {"Full Wave Length", "3/4 Wave Length",  "5/8 Wave Length",
                         "1/2 Wave Length",  "1/4 Wave Length",  "1/10 Wave Length",
                         "1/15 Wave Length", "1/16 Wave Length", "1/20 Wave Length"};
  // The loop is bounded by kWavelengthFractionSteps, so the nine entries above must agree with
  // that constant. Asking for the index one past the end must throw std::out_of_range.
  for (int p = 0; p < kWavelengthFractionSteps; ++p) {
    EXPECT_EQ(WavelengthFractionStep(p).fraction, fractions[p]) << p;
    EXPECT_STREQ(WavelengthFractionStep(p).text, texts[p]) << p;
  }
  EXPECT_THROW(WavelengthFractionStep(kWavelengthFractionSteps), std::out_of_range);
}

struct LengthCase {
  double eeff, mhz, fraction;
  const char* inches;
  const char* cm;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << "eeff " << c.eeff << " f " << c.mhz << " x " << c.fraction;
}

// python3: c = 299792458; c / (sqrt(e) * f) * 0.0001 [/ 2.54] * fraction
class WavelengthLength : public testing::TestWithParam<LengthCase> {};

TEST_P(WavelengthLength, InInchesAndCentimetres) {
  const LengthCase& c = GetParam();
  // The result is compared as five-decimal text, the same form the page shows.
  EXPECT_EQ(Format("%.5f", Wavelength(c.eeff, c.mhz, Units::Imperial) * c.fraction), c.inches);
  EXPECT_EQ(Format("%.5f", Wavelength(c.eeff, c.mhz, Units::Metric) * c.fraction), c.cm);
}

// First row: 299792458 / (sqrt(4) x 100) x 0.0001 = 149.89623 cm, and / 2.54 = 59.01426 in. A
// negative frequency only flips the sign.
INSTANTIATE_TEST_SUITE_P(Table, WavelengthLength,
                         testing::Values(LengthCase{4, 100, 1, "59.01426", "149.89623"},
                                         LengthCase{4, 100, 0.06666, "3.93389", "9.99208"},
                                         LengthCase{4, 100, 0.0625, "3.68839", "9.36851"},
                                         LengthCase{1, 1000, 1, "11.80285", "29.97925"},
                                         LengthCase{2.9022, 500, 0.25, "3.46412", "8.79887"},
                                         LengthCase{4, 2, 1, "2950.71317", "7494.81145"},
                                         LengthCase{4, -100, 1, "-59.01426", "-149.89623"}));

TEST(WavelengthLength, ScalesAsOneOverFrequencyAndRootPermittivity) {
  // Doubling the frequency halves the length; Er Eff 9 divides it by sqrt(9) = 3; Metric is 2.54
  // times Imperial; and wavelength in air equals Er Eff 1 exactly.
  EXPECT_DOUBLE_EQ(Wavelength(1, 100, Units::Metric), 2 * Wavelength(1, 200, Units::Metric));
  EXPECT_DOUBLE_EQ(Wavelength(1, 100, Units::Imperial), 3 * Wavelength(9, 100, Units::Imperial));
  EXPECT_DOUBLE_EQ(Wavelength(4, 100, Units::Metric), 2.54 * Wavelength(4, 100, Units::Imperial));
  EXPECT_EQ(WavelengthInAir(350, Units::Imperial), Wavelength(1, 350, Units::Imperial));
}

TEST(WavelengthLength, ZeroFrequencyOrPermittivityDividesByZero) {
  // A zero in either factor of the divisor throws.
  EXPECT_THROW(Wavelength(4, 0, Units::Imperial), ZeroDivideError);
  EXPECT_THROW(Wavelength(0, 100, Units::Metric), ZeroDivideError);
}

TEST(WavelengthLength, ANegativePermittivityGivesNoNumber) {
  // sqrt of a negative Er Eff yields NaN instead of an exception.
  EXPECT_TRUE(std::isnan(Wavelength(-4, 100, Units::Imperial)));
}

}  // namespace
}  // namespace cq

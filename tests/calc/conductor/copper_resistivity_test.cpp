/*
 * Tests that tie the copper resistivity lookup to its temperature bands and check the corrected
 * value built on top of it. CopperResistivityBands returns a stored base value per band and unit.
 * CopperResistivity scales that base by the temperature coefficient around 20 degrees, as the hand
 * calculations below work out. Parameterised suites check each band edge from both sides and the
 * open-ended extremes. Single tests cover NaN passing through, the exact value at 20 degrees, and
 * a sweep showing the result never falls as the temperature rises.
 */
#include "calc/conductor/copper_resistivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace cq {
namespace {

// kInf serves both as the direction for nextafter and as an extreme input; kNaN checks that a
// missing number is passed on rather than mapped to a band.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct BandCase {
  Units units;
  double conductorTemp;
  double base;
};

// Lets a failing parameter print as unit and temperature instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const BandCase& c) {
  return os << (c.units == Units::Metric ? "Metric" : "Imperial") << " Tc " << c.conductorTemp;
}

class ResistivityBandEdges : public ::testing::TestWithParam<BandCase> {};

TEST_P(ResistivityBandEdges, BaseValueOfTheBand) {
  // Compared exactly, so the lookup must hand back the stored table constant bit for bit, not a
  // computed value.
  EXPECT_EQ(CopperResistivityBands(GetParam().conductorTemp, GetParam().units), GetParam().base);
}

// The resistivity table, upper edges inclusive: each edge belongs to the
// band below it, the next value up to the band above.
struct EdgeRow {
  double edge;
  double imperialAt, imperialAbove;
  double metricAt, metricAbove;
};

const std::vector<EdgeRow> kEdges = {
    {-40, 0.000519, 0.000572, 0.02043, 0.02252},
    {-20, 0.000572, 0.000625, 0.02252, 0.02461},
    {0, 0.000625, 0.0006787, 0.02461, 0.02672},
    {20, 0.0006787, 0.000732, 0.02672, 0.02882},
    {40, 0.000732, 0.000785, 0.02882, 0.03091},
    {60, 0.000785, 0.000839, 0.03091, 0.03303},
    // Above 80 the value stays that of the 60 to 80 band.
    {80, 0.000839, 0.000839, 0.03303, 0.03303},
};

std::vector<BandCase> EdgeCases() {
  std::vector<BandCase> cases;
  for (const EdgeRow& row : kEdges) {
    // nextafter gives the neighbouring double, so for the edge 20 this is the largest double under
    // 20. Each row yields six cases, 42 in all.
    double below = std::nextafter(row.edge, -kInf);
    double above = std::nextafter(row.edge, kInf);
    cases.push_back({Units::Imperial, below, row.imperialAt});
    // The edge itself expects the lower band's value, which makes each upper edge inclusive.
    cases.push_back({Units::Imperial, row.edge, row.imperialAt});
    cases.push_back({Units::Imperial, above, row.imperialAbove});
    cases.push_back({Units::Metric, below, row.metricAt});
    cases.push_back({Units::Metric, row.edge, row.metricAt});
    cases.push_back({Units::Metric, above, row.metricAbove});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryEdge, ResistivityBandEdges, ::testing::ValuesIn(EdgeCases()));
// -inf and -273 fall into the lowest band and 200 and +inf into the top one, so the bands have no
// lower or upper limit and raise no error.
INSTANTIATE_TEST_SUITE_P(Extremes, ResistivityBandEdges,
                         ::testing::Values(BandCase{Units::Imperial, -kInf, 0.000519},
                                           BandCase{Units::Metric, -273, 0.02043},
                                           BandCase{Units::Imperial, 200, 0.000839},
                                           BandCase{Units::Metric, kInf, 0.03303}));

TEST(CopperResistivity, NoNumberGivesNoNumber) {
  // NaN fails every edge comparison, yet the result must be NaN and not some band's base.
  EXPECT_TRUE(std::isnan(CopperResistivityBands(kNaN, Units::Imperial)));
  EXPECT_TRUE(std::isnan(CopperResistivity(kNaN, Units::Metric)));
}

TEST(CopperResistivity, AtTwentyDegreesTheBaseValueItself) {
  // (20 - 20) x 0.00393 + 1 is exactly 1.
  EXPECT_EQ(CopperResistivity(20, Units::Imperial), 0.0006787);
  EXPECT_EQ(CopperResistivity(20, Units::Metric), 0.02672);
}

struct CorrectedCase {
  const char* source;
  Units units;
  double conductorTemp;
  double resistivity;
};

std::ostream& operator<<(std::ostream& os, const CorrectedCase& c) { return os << c.source; }

class CorrectedResistivity : public ::testing::TestWithParam<CorrectedCase> {};

TEST_P(CorrectedResistivity, BaseTimesTheTemperatureCoefficient) {
  const CorrectedCase& c = GetParam();
  // The tolerance is relative to the expected value; for Tc 200 it is about 1.4e-17.
  EXPECT_NEAR(CopperResistivity(c.conductorTemp, c.units), c.resistivity, c.resistivity * 1e-14);
}

// Each case is band base x (1 + 0.00393 x (Tc - 20)). Tc 200 uses the top band's base because the
// value stays flat above 80.
INSTANTIATE_TEST_SUITE_P(HandCalculations, CorrectedResistivity,
                         ::testing::Values(
                             // 0.000839 x (1 + 0.00393 x 180) = 0.000839 x 1.7074
                             CorrectedCase{"Tc 200", Units::Imperial, 200, 0.0014325086},
                             // 0.000519 x (1 + 0.00393 x -80) = 0.000519 x 0.6856
                             CorrectedCase{"Tc -60", Units::Imperial, -60, 0.0003558264},
                             // 0.02882 x (1 + 0.00393 x 5) = 0.02882 x 1.01965
                             CorrectedCase{"Tc 25 Metric", Units::Metric, 25, 0.029386313},
                             // 0.000732 x (1 + 0.00393 x 20) = 0.000732 x 1.0786
                             CorrectedCase{"Tc 40", Units::Imperial, 40, 0.0007895352}));

// Each band starts above where the one below ends, so the corrected value
// never falls as the conductor warms.
TEST(CopperResistivity, NeverFallsAsTheConductorWarms) {
  for (Units units : {Units::Imperial, Units::Metric}) {
    double previous = -kInf;
    // Steps of 0.25 are exact in binary, so tc lands exactly on every edge (-40, -20 ... 80) and
    // checks the jump across it. Because previous starts at -inf, the first sample always passes.
    for (double tc = -300; tc <= 300; tc += 0.25) {
      double resistivity = CopperResistivity(tc, units);
      EXPECT_GE(resistivity, previous) << tc;
      previous = resistivity;
    }
  }
}

}  // namespace
}  // namespace cq

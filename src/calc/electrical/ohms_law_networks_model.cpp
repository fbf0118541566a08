/*
 * Computes the LED, series and parallel network, and attenuator pad values for the Ohm's Law tabs
 * through the checked math helpers. The pad functions share one PadTerms built by PadTermsFor, and
 * the PI shunts also take the square-root ratio from PiSqrtRatio.
 */
#include "calc/electrical/ohms_law_networks_model.h"

#include <algorithm>
#include <array>

#include "platform/checked_math.h"

namespace cq {

namespace {
constexpr double kMilliPerUnit = 1000;
}  // namespace

// Example: a 5 V supply, a 2 V forward drop and 20 mA give 3 / 0.02 = 150 ohms. LedWattsAtCurrent
// gives 3 * 0.02 = 0.06 W, and LedMilliamps with 150 ohms gives back 20.
double LedResistorOhms(double supplyVolts, double forwardVolts, double milliamps) {
  return Div(Sub(supplyVolts, forwardVolts), Div(milliamps, kMilliPerUnit));
}

double LedWattsAtCurrent(double supplyVolts, double forwardVolts, double milliamps) {
  return Mul(Sub(supplyVolts, forwardVolts), Div(milliamps, kMilliPerUnit));
}

double LedMilliamps(double supplyVolts, double forwardVolts, double ohms) {
  return Mul(Div(Sub(supplyVolts, forwardVolts), ohms), kMilliPerUnit);
}

// Item -1, or any index past the table, falls back to two; item 2 gives four.
std::size_t NetworkSize(int countItem) {
  static constexpr std::array<std::size_t, 3> kSizeOfItem = {2, 3, 4};
  if (countItem < 0 || countItem >= static_cast<int>(kSizeOfItem.size())) return kSizeOfItem[0];
  return kSizeOfItem[static_cast<std::size_t>(countItem)];
}

double SeriesSum(std::span<const double> values) {
  double sum = 0;
  for (double v : values) sum = Add(sum, v);
  return sum;
}

// Sums the conductances, then inverts the sum: 100 and 100 ohms give 1 / 0.02 = 50.
double ParallelSum(std::span<const double> values) {
  double conductance = 0;
  for (double v : values) conductance = Add(conductance, Div(1, v));
  return Div(1, conductance);
}

// k is 10^(dB/20), so 20 dB gives k = 10 and k2 = 100. A Zin of 75 and a Zout of 50 give zmax 75
// and zmin 50, whichever side each came from.
PadTerms PadTermsFor(double zin, double zout, double attenuationDb) {
  const double k = Pow(10, Div(attenuationDb, 20));
  return {k, Pow(k, 2), std::max(zin, zout), std::min(zin, zout)};
}

double PiSqrtRatio(const PadTerms& t) { return Sqrt(Div(t.zmax, t.zmin)); }

double PiShuntAtLarger(const PadTerms& t, double sqrtRatio) {
  return Div(Mul(t.zmax, Sub(t.k2, 1)), Add(Sub(t.k2, Mul(Mul(2, t.k), sqrtRatio)), 1));
}

double PiShuntAtSmaller(const PadTerms& t, double sqrtRatio) {
  return Div(Mul(t.zmin, Sub(t.k2, 1)), Add(Sub(t.k2, Div(Mul(2, t.k), sqrtRatio)), 1));
}

// With 50 ohms on both sides at 20 dB, sqrtRatio is 1, each shunt is 50 * 99 / 81 = 61.11, and the
// series resistor is 9.9 * 25 = 247.5.
double PiSeries(const PadTerms& t) { return Mul(Div(Sub(t.k2, 1), t.k), Mul(Sqrt(Mul(t.zmax, t.zmin)), 0.5)); }

// With the same inputs the shunt is 10/99 * 100 = 10.10, and each series arm is 101/99 * 50 -
// 10.10 = 40.91.
double TShunt(const PadTerms& t) { return Mul(Div(t.k, Sub(t.k2, 1)), Mul(2, Sqrt(Mul(t.zmax, t.zmin)))); }

double TSeries(const PadTerms& t, double z, double shunt) {
  return Sub(Mul(Div(Add(t.k2, 1), Sub(t.k2, 1)), z), shunt);
}

}  // namespace cq

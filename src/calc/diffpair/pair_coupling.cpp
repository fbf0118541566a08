/*
 * Computes the coupling figures one small function at a time, with the checked arithmetic helpers,
 * so a page can show each result before the next is computed.
 */
#include "calc/diffpair/pair_coupling.h"

#include "platform/unit_factors.h"
#include "platform/checked_math.h"

namespace cq {
double SaturationLength(double permittivity, double riseTimeNs, Units units) {
  const double perInch = units == Units::Metric ? kMmPerInch : kMilsPerInch;
  // Half the rise time travels at kInchesPerNs / sqrt(e) inches per ns; that distance is then
  // scaled to mils or mm.
  return Mul(Mul(Div(kInchesPerNs, Sqrt(permittivity)), riseTimeNs / 2), perInch);
}

double OddModeImpedance(double zdiff) { return zdiff / 2; }

double EvenModeImpedance(double zo, double zodd) { return Div(Mul(zo, zo), zodd); }

double BackwardCouplingTerminated(double zeven, double zodd, double zo) {
  const double cross = Div(Mul(Mul(2, zeven), zodd), zo);
  return Div(Sub(zeven, zodd), Add(Add(zeven, zodd), cross));
}

double BackwardCouplingUnterminated(double zeven, double zodd) {
  return Div(Sub(zeven, zodd), Add(zeven, zodd));
}

double CouplingDecibels(double coupling) { return Mul(20, Log10(coupling)); }

double NearEndVoltage(double coupling, double coupledLength, double lsat, double appliedVoltage) {
  // Below lsat, NEXT scales linearly with length: length 2, lsat 4, coupling 0.05 and 1 V give
  // 0.025 V. From lsat on it is the full coupling times the voltage.
  if (CheckNumber(coupledLength) < CheckNumber(lsat)) {
    return Mul(Mul(Div(coupledLength, lsat), coupling), appliedVoltage);
  }
  return Mul(appliedVoltage, coupling);
}

}  // namespace cq

/*
 * Computes the etched cross-section of one or more conductors, the copper skin depth at a
 * frequency, and a power in dBm, each step through the Sub, Mul, Div, Sqrt and Log10 helpers.
 */
#include "calc/conductor/conductor_properties_model.h"

#include "platform/unit_factors.h"
#include "platform/checked_math.h"

namespace cq {

namespace {
constexpr double kCopperResistivityOhmMetre = 1.72e-8;
constexpr double kPermeability = 1.256636e-6;  // H/m
}  // namespace

std::optional<double> EtchedCrossSection(int etchItem, double width, double thickness, bool parallel, double count) {
  // The factor order of each form decides the last digit.
  switch (etchItem) {
    case kEtchOneToOne: {
      // 1:1 takes one thickness off the width: width 10 and thickness 2 give (10 - 2) x 2 = 16.
      const double etched = Sub(width, thickness);
      return parallel ? Mul(Mul(etched, count), thickness) : Mul(etched, thickness);
    }
    case kEtchTwoToOne: {
      // 2:1 takes half a thickness off the width: width 10 and thickness 2 give (10 - 1) x 2 = 18.
      const double etched = Sub(width, Div(thickness, 2));
      return parallel ? Mul(Mul(etched, count), thickness) : Mul(etched, thickness);
    }
    case kEtchNone:
      return parallel ? Mul(Mul(width, thickness), count) : Mul(width, thickness);
    default:
      return std::nullopt;
  }
}

double SkinDepthMetres(double frequencyMHz) {
  const double hertz = Mul(frequencyMHz, kHzPerMhz);
  // The skin depth is sqrt(resistivity / (pi x permeability x f)), with f in hertz.
  return Sqrt(Div(kCopperResistivityOhmMetre, Mul(kPi * kPermeability, hertz)));
}

// Watts over 1 mW: 1 W gives 10 x log10(1000) = 30 dBm.
double PowerDbm(double watts) { return 10 * Log10(Div(watts, 0.001)); }

}  // namespace cq

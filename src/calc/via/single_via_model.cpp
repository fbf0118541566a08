/*
 * Builds each via figure from the checked helpers Add, Sub, Mul, Div, Pow, Log and Sqrt. The
 * functions keep no state, so they can be called in any order. The parasitic formulas expect
 * inches, which ViaInches supplies from mils or mm.
 */
#include "calc/via/single_via_model.h"

#include <cmath>

#include "platform/unit_factors.h"
#include "platform/checked_math.h"

namespace cq {

// This is the outer disc, of diameter hole + 2 x plating, minus the hole's disc. For example, hole
// 10 and plating 1 give pi/4 x (144 - 100), about 34.56.
double ViaBarrelArea(double hole, double plating) {
  return Sub(Mul(kPi / 4, Pow(Add(Mul(2, plating), hole), 2)), Mul(kPi / 4, Pow(hole, 2)));
}

double ViaCurrent(double tempRise, double areaSqMils, double modifiers) {
  return Mul(Mul(Mul(Pow(tempRise, 0.44), 0.024), Pow(areaSqMils, 0.725)), modifiers);
}

double ViaAspectRatio(double height, double hole) { return Div(height, hole); }

double ViaInches(double length, Units units) {
  return units == Units::Metric ? MmToInches(length) : MilsToInches(length);
}

double ViaCapacitanceMultiLayer(double er, double heightIn, double padIn, double openingIn) {
  const double c = Div(Mul(Mul(Mul(kViaCapacitanceCoefficient, er), heightIn), padIn), Sub(openingIn, padIn));
  // A negative result, as when the opening is smaller than the pad, is reported as 0.
  return c < 0 ? 0 : c;
}

double ViaInductance(double heightIn, double holeIn) {
  const double l = Mul(Mul(kViaInductanceCoefficient, heightIn), Add(Log(Div(Mul(4, heightIn), holeIn)), 1));
  return l < 0 ? 0 : l;
}

double ViaResonantFrequency(double inductanceNh, double capacitancePf) {
  // This is 1 / (2 pi sqrt(LC)), with nH and pF scaled to henries and farads so the result is in
  // hertz. Dividing by 1000000 turns hertz into MHz.
  return Div(1, Mul(Sqrt(Mul(Mul(Mul(inductanceNh, 1e-9), capacitancePf), 1e-12)), kTwoPi)) / 1000000;
}

double ViaImpedance(double inductanceNh, double capacitancePf) {
  return Sqrt(Div(inductanceNh, Mul(capacitancePf, 0.001)));
}

double ViaStepResponse(double capacitancePf, double impedance) {
  return Mul(Mul(kViaStepResponseFactor, capacitancePf), impedance / 2);
}

double ViaResistance(double resistivity, double height, double areaSqMils) {
  return Div(Mul(resistivity, height), areaSqMils);
}

double ViaThermalResistance(double heightMils, double areaSqMils) {
  return Div(heightMils, Mul(areaSqMils / 1000, kViaThermalConductivity));
}

}  // namespace cq

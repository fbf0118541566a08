/*
 * Evaluates closed-form impedance formulas for edge- and broadside-coupled pairs through the
 * checked arithmetic helpers. The off-centre stripline instead hands its lengths, converted to
 * mils, to the offset-stripline model.
 */
#include "calc/diffpair/coupled_structures.h"

#include "calc/tline/asym_stripline/asym_stripline_model.h"
#include "platform/unit_factors.h"
#include "platform/checked_math.h"

namespace cq {
namespace {
// ln(k h / (0.8 w + t)), the logarithm every structure shares.
double WidthLog(double k, double h, double w, double t) {
  return Log(Div(Mul(k, h), Add(Mul(0.8, w), t)));
}

// 2 Zo (1 - k exp(-a s / href))
double CoupledZdiff(double zo, double k, double a, double s, double href) {
  // With zero spacing this is 2 Zo (1 - k), and the coupling term fades as s / href grows.
  return Mul(Mul(2, zo), Sub(1, Mul(k, Exp(Mul(-a, Div(s, href))))));
}
}  // namespace

double MicrostripPairEffectiveEr(double er, double w, double h) {
  const double base = (er + 1) / 2 + Mul((er - 1) / 2, Pow(Add(1, Mul(12, Div(h, w))), -0.5));
  // Example, w = 5 and h = 10: narrow = 0.5, which adds 0.04 x 0.25 = 0.01.
  if (CheckNumber(w) < CheckNumber(h)) {
    const double narrow = Sub(1, Div(w, h));
    return Add(base, Mul(0.04, Mul(narrow, narrow)));
  }
  return base;
}

double EdgeMicrostripZo(double er, double w, double h, double t) {
  return Mul(Div(87, Sqrt(er + 1.41)), WidthLog(5.98, h, w, t));
}

double EdgeMicrostripZdiff(double zo, double s, double href) {
  return CoupledZdiff(zo, 0.48, 0.96, s, href);
}

double SymStriplinePairZo(double er, double w, double h, double t, Units units) {
  const double logarithm =
      units == Units::Metric ? WidthLog(1.9, h, w, t) : Log(Div(Mul(4, h), Mul(2.1048653, Add(Mul(0.8, w), t))));
  return Mul(Div(60, Sqrt(er)), logarithm);
}

double AsymStriplinePairZo(double er, double w, double h1, double h2, double t, Units units) {
  // The mode is chosen on the lengths as entered; converting first can move
  // a ratio of exactly 0.35 to just below it.
  const AsymStriplineMode mode = AsymStriplineModeOf(w, h1, h2);
  // Only Metric lengths are converted; Imperial ones go to the model as entered.
  const auto mils = [units](double v) { return units == Units::Metric ? CheckedMmToMils(v) : v; };
  return AsymStriplineDefaultModel(mils(w), mils(h1), mils(h2), mils(t), er, mode).zo;
}

double StriplinePairZdiff(double zo, double s, double href) {
  return CoupledZdiff(zo, 0.374, 2.9, s, href);
}

double EmbeddedPairEffectiveEr(double er, double h1, double h2) {
  return Mul(er, Sub(1, Exp(Mul(-1.55, Div(h2, h1)))));
}

double EmbeddedPairZo(double effectiveEr, double w, double h1, double t) {
  return Mul(Div(60, Sqrt(effectiveEr)), WidthLog(5.98, h1, w, t));
}

double BroadsideGap(double h, double t, double s) { return Sub(Sub(h, Mul(2, t)), s) / 2; }

bool BroadsideHeightTooSmall(double h, double t, double s) {
  // A height equal to 2 t + s counts as too small, since it leaves a gap of zero.
  return CheckNumber(h) <= CheckNumber(Add(Mul(2, t), s));
}

double BroadsideCorrectedHeight(double t, double s) { return Add(Mul(4, t), s); }

double BroadsideUnshieldedZdiff(double er, double w, double s, double t) {
  return Mul(Div(82.2, Sqrt(er)), WidthLog(5.98, s, w, t));
}

double BroadsideShieldedZdiff(double er, double w, double s, double t, double gapMils) {
  // The shielding factor takes the gap in mils, so a Metric caller converts it before the call.
  return Mul(BroadsideUnshieldedZdiff(er, w, s, t), Sub(1, Exp(Mul(-0.6, gapMils))));
}

}  // namespace cq

/*
 * Holds the per-structure steps that SolveDifferentialPairs picks from the layer radio; each
 * returns true when the solve reaches its end and false when it ended inside. A step sets and
 * shows the total copper, reads its heights, finds the saturation length from an effective or
 * substrate permittivity and computes impedances through the shared writers. Edge-coupled steps go
 * through WriteEdgePair with a Zdiff callback and an href. The two broadside steps share
 * SolveBroadsideCoupled, which checks the height first and writes the coupling without a Zo.
 */
#include "calc/diffpair/differential_pairs_structures.h"

#include "app/input_check.h"
#include "calc/conductor/copper_weight.h"
#include "calc/diffpair/coupled_structures.h"
#include "platform/unit_factors.h"
#include "platform/checked_math.h"
#include "platform/numbers.h"

namespace cq {
namespace {
constexpr std::string_view kBroadsideHeightMessage =
    "Conductor height can't be less than or equal to conductor thickness + spacing";

}  // namespace

bool SolveEdgeCoupledMicrostrip(PairSolve& s) {
  auto& v = s.v;
  // The only outer-layer pair: its plating counts.
  v.TotalCopperThickness = OuterCopperThickness(v.BaseCopperThickness, v.PlatingThickness);
  WriteCopper(s, v.TotalCopperThickness);
  const double h = s.read(s.c.height);
  v.ConductorHeight = h;
  // Only this step shows an effective Er on its label, and that Er, not the substrate Er, sets the
  // saturation length.
  const double er = MicrostripPairEffectiveEr(v.SubstrateEr, v.ConductorWidth, h);
  s.c.effectiveEr.setCaption(FormatGeneralFloat(er));
  const double lsat = WriteSaturationLength(s, er);
  const double zo = EdgeMicrostripZo(v.SubstrateEr, v.ConductorWidth, h, v.TotalCopperThickness);
  // The single height h serves both Zdiff and the ratios.
  WriteEdgePair(s, zo, [&] { return EdgeMicrostripZdiff(zo, v.ConductorSpacing, h); }, h, lsat);
  return true;
}

bool SolveEdgeCoupledStripline(PairSolve& s) {
  auto& v = s.v;
  // Inner layer: the total is the base copper alone, with no plating.
  v.TotalCopperThickness = v.BaseCopperThickness;
  WriteCopper(s, v.TotalCopperThickness);
  const double h = s.read(s.c.height);
  v.ConductorHeight = h;
  const double lsat = WriteSaturationLength(s, v.SubstrateEr);
  const double zo = SymStriplinePairZo(v.SubstrateEr, v.ConductorWidth, h, v.TotalCopperThickness, s.units);
  WriteEdgePair(s, zo, [&] { return StriplinePairZdiff(zo, v.ConductorSpacing, h); }, h, lsat);
  return true;
}

bool SolveEdgeCoupledAsymStripline(PairSolve& s) {
  auto& v = s.v;
  const double t = v.BaseCopperThickness;
  v.TotalCopperThickness = t;
  WriteCopper(s, t);
  const double h1 = s.read(s.c.height);
  const double h2 = s.read(s.c.height2);
  // b is the whole stripline height h1 + h2 + t; for example, 10 + 12 + 1.4 = 23.4. It is stored
  // as the conductor height and used as href for Zdiff and the ratios.
  const double b = Add(Add(h1, h2), t);
  v.ConductorHeight = b;
  // Centred, the symmetric pair is the one to use; the notice says so.
  for (Label* notice : s.c.equalHeightsNotice) notice->setVisible(h1 == h2);
  const double lsat = WriteSaturationLength(s, v.SubstrateEr);
  const double zo = AsymStriplinePairZo(v.SubstrateEr, v.ConductorWidth, h1, h2, t, s.units);
  WriteEdgePair(s, zo, [&] { return StriplinePairZdiff(zo, v.ConductorSpacing, b); }, b, lsat);
  return true;
}

bool SolveEdgeCoupledEmbedded(PairSolve& s) {
  auto& v = s.v;
  const double t = v.BaseCopperThickness;
  v.TotalCopperThickness = t;
  // The formulas work in mils in both unit systems.
  double h1, h2, tMils;
  // In Metric the heights, width, spacing and thickness are all converted; the working width and
  // spacing are overwritten in mils, so Zo, Zdiff and the ratios all see mils.
  if (s.units == Units::Metric) {
    WriteCopper(s, t);
    h1 = CheckedMmToMils(s.read(s.c.height));
    h2 = CheckedMmToMils(s.read(s.c.height2));
    v.ConductorWidth = CheckedMmToMils(s.read(s.c.width));
    v.ConductorSpacing = CheckedMmToMils(s.read(s.c.spacing));
    // The working copper thickness stays in mm; only tMils feeds the formula.
    tMils = CheckedMmToMils(t);
  } else {
    h1 = s.read(s.c.height);
    h2 = s.read(s.c.height2);
    WriteCopper(s, t);
    tMils = t;
  }
  // This effective Er, from both heights, sets the saturation length as well as Zo.
  const double er = EmbeddedPairEffectiveEr(v.SubstrateEr, h1, h2);
  const double lsat = WriteSaturationLength(s, er);
  const double zo = EmbeddedPairZo(er, v.ConductorWidth, h1, tMils);
  // The pair couples through the substrate above it: S over H2.
  WriteEdgePair(s, zo, [&] { return EdgeMicrostripZdiff(zo, v.ConductorSpacing, h2); }, h2, lsat);
  return true;
}

namespace {

// shielded only chooses the Zdiff formula; every other step is shared.
bool SolveBroadsideCoupled(PairSolve& s, bool shielded) {
  auto& v = s.v;
  const double t = v.BaseCopperThickness;
  const double spacing = v.ConductorSpacing;
  v.TotalCopperThickness = t;
  WriteCopper(s, t);
  // The gap is stored from the raw height before the height check, so it is set even when the
  // check ends the solve.
  v.ConductorHeight = BroadsideGap(s.read(s.c.height), t, spacing);

  // The height for which the gap equals the copper thickness. With no
  // copper thickness it fails the same test, so the field keeps its text and
  // the solve ends instead of solving again and again.
  const auto tooSmall = [t, spacing](double h) { return BroadsideHeightTooSmall(h, t, spacing); };
  const double h = s.read(s.c.height);
  if (tooSmall(h)) {
    // The suggested height is printed and parsed back through the same test, so the correction is
    // offered only if its printed form passes; otherwise the field keeps the user's text.
    std::string corrected = FormatGeneralFloat(BroadsideCorrectedHeight(t, spacing));
    const bool settles = !tooSmall(ParseLocaleFloat(corrected));
    if (!settles) corrected = s.c.height.text();
    // Returns false exactly when EndsSolve reports that the solve ends, which makes
    // SolveDifferentialPairs skip the target check.
    return !EndsSolve(s.page, s.c.height, h,
                      {{tooSmall, kBroadsideHeightMessage, corrected}, settles ? Ending::AfterResolve : Ending::Now},
                      s.sender);
  }

  const double lsat = WriteSaturationLength(s, v.SubstrateEr);
  // Only the shielded formula takes the gap, converted to mils in Metric; width, spacing and t go
  // in as read.
  const double gapMils = s.units == Units::Metric ? CheckedMmToMils(v.ConductorHeight) : v.ConductorHeight;
  const double zdiff = shielded ? BroadsideShieldedZdiff(v.SubstrateEr, v.ConductorWidth, spacing, t, gapMils)
                                : BroadsideUnshieldedZdiff(v.SubstrateEr, v.ConductorWidth, spacing, t);
  WriteZdiff(s, zdiff);
  // The ratios are over the height as typed, not over the gap.
  WriteRatios(s, v.ConductorWidth, spacing, h);
  // A broadside pair has no single-ended impedance of its own.
  WriteCoupling(s, std::nullopt, zdiff, lsat);
  return true;
}

}  // namespace

bool SolveBroadsideShielded(PairSolve& s) { return SolveBroadsideCoupled(s, true); }

bool SolveBroadsideUnshielded(PairSolve& s) { return SolveBroadsideCoupled(s, false); }

}  // namespace cq

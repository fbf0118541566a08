/*
 * Runs one Differential Pairs solve. SolveDifferentialPairs reads the copper, the shared inputs
 * and Er into a PairSolve, then hands it to the structure step that the layer radio picks from
 * kPairStructures. Each structure step calls the shared writers defined here (copper, saturation
 * length, Zo, Zdiff, ratios, coupling). These writers store into WorkingValues and show on the
 * page as they go. PairSolve carries the read inputs and the printed ratio texts from the writers
 * to CheckTarget, which runs only when the structure step returns true.
 */
#include "calc/diffpair/differential_pairs_solve.h"

#include "app/input_check.h"
#include "app/input_messages.h"
#include "app/text_colors.h"
#include "calc/conductor/copper_choices.h"
#include "calc/conductor/total_copper_text.h"
#include "calc/diffpair/differential_pairs_structures.h"
#include "calc/diffpair/pair_coupling.h"
#include "calc/diffpair/pair_target.h"
#include "calc/diffpair/zdiff_tolerance.h"
#include "platform/checked_math.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace cq {

// Every field of this solve is read through ParseLocaleFloat, the same parse the broadside check
// applies to its corrected height, so both readings of a text agree.
double PairSolve::read(const Edit& field) const { return ParseLocaleFloat(field.text()); }

namespace {

// Stores Zo in the working values, then prints it with three decimals; for example, 50.1234 shows
// as "50.123 Ohms".
void WriteZo(PairSolve& s, double zo) {
  s.v.CharacteristicImpedance = zo;
  s.page.show(s.c.zo, "%.3f Ohms", zo);
}

// Runs after a structure has written Zdiff. The tolerance slider gives upper and lower factors,
// TargetBounds turns the typed target into two bounds, and the indicator goes lime when the stored
// DifferentialImpedance lies within them and red otherwise.
void CheckTarget(PairSolve& s) {
  DifferentialPairsControls& c = s.c;
  const ZdiffFactors tolerance = ComputeZdiffTolerance(c.tolerance);
  const double target = s.read(c.target);
  const ZdiffBounds bounds = TargetBounds(target, tolerance.upper, tolerance.lower);
  s.page.show(c.upperBound, "%.3f Ohms", bounds.upper);
  s.page.show(c.lowerBound, "%.3f Ohms", bounds.lower);
  c.withinTarget.setBrush(ZdiffWithinTarget(s.v.DifferentialImpedance, bounds) ? colors::Lime : colors::Red);
  // Recolours and reprints each ratio from the text WriteRatios kept rather than reformatting the
  // number, so the shown digits stay the ones already printed.
  const auto mark = [&s](Label& label, double ratio, const std::string& printed) {
    const bool inRange = RatioInFormulaRange(ratio);
    label.setFontColor(inRange ? text_colors::Plain : text_colors::Warning);
    s.page.showFormatted(label, RatioText(printed, inRange));
  };
  mark(c.widthRatio, s.widthRatio, s.widthRatioText);
  mark(c.spacingRatio, s.spacingRatio, s.spacingRatioText);
}

}  // namespace

// Both via thermal captions are reset before the units check, so they read N/A after any solve of
// this page, even one that stops at once.
void SolveDifferentialPairs(const PageContext& page, DifferentialPairsControls& c, Control* sender) {
  c.viaThermal110.setCaption("N/A");
  c.viaThermal285.setCaption("N/A");
  // Without chosen units nothing else is read or written.
  if (!page.unitsChosen()) return;
  PairSolve s{page, c, page.values(), sender, page.units()};
  WorkingValues& v = s.v;
  // Base copper and plating come from the copper choice and the program options; each structure
  // decides whether plating adds to its total.
  CopperWeightThickness(CopperSelectionOf(c.copper, page.programOptions()), v.BaseCopperThickness,
                        v.PlatingThickness);

  // These three live only in PairSolve, for the saturation length and NEXT, not in the working
  // values.
  s.coupledLength = s.read(c.coupledLength);
  s.riseTime = s.read(c.riseTime);
  s.appliedVoltage = s.read(c.appliedVoltage);
  // The field is rewritten to 1 and this solve computes with what it says.
  v.SubstrateEr = CheckInput(page, c.er, {{[](double er) { return er < 1; }, kMinimumErMessage, "1"}});
  // Width and spacing are stored as typed; the embedded structure overwrites them in mils when the
  // units are Metric.
  v.ConductorWidth = s.read(c.width);
  v.ConductorSpacing = s.read(c.spacing);

  const int item = c.structure.itemIndex();
  // Without an item the radio is between a clear and its refill.
  if (item < 0 || item >= static_cast<int>(kPairStructures.size())) return;
  // A step returning false has ended the solve itself (the broadside height check), so the target
  // check is skipped.
  if (kPairStructures[static_cast<std::size_t>(item)](s)) CheckTarget(s);
}

void WriteCopper(PairSolve& s, double t) { ShowTotalCopper(s.page, s.c.totalCopper, t, s.units, UmOverflow::Raises); }

// Returns the length as well as showing it, because the structure passes it on to the NEXT
// figures; mm in Metric, mils otherwise.
double WriteSaturationLength(PairSolve& s, double permittivity) {
  const double lsat = SaturationLength(permittivity, s.riseTime, s.units);
  s.page.show(s.c.saturationLength, s.units == Units::Metric ? "%.2f mm" : "%.2f mils", lsat);
  return lsat;
}

void WriteZdiff(PairSolve& s, double zdiff) {
  s.v.DifferentialImpedance = zdiff;
  s.page.show(s.c.zdiff, "%.3f Ohms", zdiff);
}

// Both ratios are over href, the height the structure passes; width 10 and spacing 8 over href 5
// give 2.000 and 1.600. The numbers and their texts stay in PairSolve for CheckTarget.
void WriteRatios(PairSolve& s, double w, double spacing, double href) {
  s.widthRatio = Div(w, href);
  s.widthRatioText = Format("%.3f", s.widthRatio);
  s.page.showFormatted(s.c.widthRatio, s.widthRatioText);
  s.spacingRatio = Div(spacing, href);
  s.spacingRatioText = Format("%.3f", s.spacingRatio);
  s.page.showFormatted(s.c.spacingRatio, s.spacingRatioText);
}

// Zodd needs only Zdiff, so it is shown in both branches: Zdiff 100 gives Zodd 50.
void WriteCoupling(PairSolve& s, std::optional<double> zo, double zdiff, double lsat) {
  DifferentialPairsControls& c = s.c;
  const double zodd = OddModeImpedance(zdiff);
  s.page.show(c.zodd, "%.3f Ohms", zodd);
  if (!zo) {
    // Without a single-ended impedance of this pair the even mode and the
    // coupling would come from whatever pair was solved before.
    for (Edit* field :
         {&c.zeven, &c.kb, &c.kbUnterminated, &c.kbDb, &c.kbUnterminatedDb, &c.nextTerminated, &c.nextUnterminated}) {
      field->setText("N/A");
    }
    return;
  }
  // Zeven is Zo squared over Zodd: Zo 50 and Zodd 45 give 55.556.
  const double zeven = EvenModeImpedance(*zo, zodd);
  s.page.show(c.zeven, "%.3f Ohms", zeven);
  // With those values Kb = (55.556 - 45) / (55.556 + 45 + 2·55.556·45/50) = 10.556 / 200.556 ≈
  // 0.0526, and Kb' = 10.556 / 100.556 ≈ 0.1050.
  const double kb = BackwardCouplingTerminated(zeven, zodd, *zo);
  s.page.show(c.kb, "%.4f", kb);
  const double kbu = BackwardCouplingUnterminated(zeven, zodd);
  s.page.show(c.kbUnterminated, "%.4f", kbu);
  s.page.show(c.kbDb, "%.3f", CouplingDecibels(kb));
  s.page.show(c.kbUnterminatedDb, "%.3f", CouplingDecibels(kbu));
  // NEXT uses the coupled length and applied voltage read at the front and the lsat the structure
  // computed.
  const auto next = [&s, lsat](Edit& shown, double coupling) {
    s.page.show(shown, "%.4f V", NearEndVoltage(coupling, s.coupledLength, lsat, s.appliedVoltage));
  };
  next(c.nextTerminated, kb);
  next(c.nextUnterminated, kbu);
}

// Zdiff comes through a callback so it is computed only after Zo has been stored and shown; each
// structure's Zdiff formula takes that Zo. The ratios use the width and spacing in the working
// values, which the embedded step has already put in mils.
void WriteEdgePair(PairSolve& s, double zo, const std::function<double()>& zdiffOf, double href, double lsat) {
  WriteZo(s, zo);
  const double zdiff = zdiffOf();
  WriteZdiff(s, zdiff);
  WriteRatios(s, s.v.ConductorWidth, s.v.ConductorSpacing, href);
  WriteCoupling(s, zo, zdiff, lsat);
}

}  // namespace cq

/*
 * Solves the via page. SolveViaProperties runs the field checks, the two temperature validations
 * and the conductor temperature, then sharedReads, then one layout's figures, chosen by the
 * property radio's item. sharedReads leaves boardFactor_ and holeValue_ for solveSingleVia, so it
 * must run first. solveSingleVia derives the barrel area and current, then the aspect ratio, the
 * electrical figures, the resistance, power, thermal resistance and voltage drop, and writes each
 * through page_.show. read parses a box with the locale's decimal separator.
 */
#include "calc/via/via_solver.h"

#include "app/input_check.h"
#include "app/temperatures.h"
#include "app/text_colors.h"
#include "app/working_values.h"
#include "calc/conductor/copper_choices.h"
#include "calc/conductor/conductor_properties_model.h"
#include "calc/conductor/copper_resistivity.h"
#include "calc/conductor/ipc_current.h"
#include "calc/via/differential_via_solver.h"
#include "calc/via/single_via_model.h"
#include "calc/via/via_controls.h"
#include "calc/via/via_input_checks.h"
#include "calc/via/via_selection_layouts.h"
#include "platform/checked_math.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/unit_factors.h"

namespace cq {

namespace {
// The bounds readViaCount tests the typed via count against; each is paired with the text written
// into the box when refused.
constexpr double kMaximumViaCount = 999;
constexpr double kMinimumViaCount = 1;
}  // namespace

ViaSolver::ViaSolver(PageContext page, Temperatures& temperatures, const BoundControls<ViaControls>& controls,
                     DifferentialViaSolver& differential)
    : page_(page), temperatures_(temperatures), c_(controls), differential_(differential) {}

double ViaSolver::read(const Edit& edit) const { return ParseLocaleFloat(edit.text()); }

const ProgramOptionsControls& ViaSolver::options() const { return page_.programOptions(); }

// Maps a check's field to the box it was read from, so a refused value is reported on its own box.
// Er is the fall-through, so the switch needs no default.
Edit& ViaSolver::fieldOf(ViaField field) {
  switch (field) {
    case ViaField::Hole: return c_->hole;
    case ViaField::Pad: return c_->pad;
    case ViaField::Opening: return c_->opening;
    case ViaField::Height: return c_->heightOrOpeningWidth;
    case ViaField::Plating: return c_->plating;
    case ViaField::Er: break;
  }
  return c_->er;
}

void ViaSolver::runChecks(Units units, bool singleVia) {
  ViaCheckContext context{units, singleVia, c_->layerSet.itemIndex(), page_.decimalMode()};
  // The box is refused for its empty text, which has no value to test.
  if (c_->hole.text().empty())
    if (auto notice = EmptyHoleNotice(context))
      CheckValue(page_, c_->hole, 0,
                 {{[](double) { return true; }, notice->message, notice->fieldText}, FollowUp::ReadCorrected});
  // Every check compares the values as parsed here, before any rewrite.
  ViaCheckInputs in;
  // Pad, opening, height and plating are read only for the single-via layout, so the differential
  // layout's checks see only hole and Er as typed.
  in.hole = read(c_->hole);
  if (singleVia) {
    in.pad = read(c_->pad);
    in.opening = read(c_->opening);
    in.height = read(c_->heightOrOpeningWidth);
    in.plating = read(c_->plating);
  }
  in.er = read(c_->er);
  // The rewritten texts are read only after the last check. The texts are
  // written out only for a refused value.
  for (const ViaCheck& check : ViaFieldChecks(in, context)) {
    // ValueOf takes the field's value from the parsed inputs, not from the box, so a rewrite by an
    // earlier check does not change what later checks compare.
    const double value = ValueOf(in, check.field);
    if (!check.refuses(value)) continue;
    const std::string message = check.message;
    const std::string text = check.fieldText;
    CheckValue(page_, fieldOf(check.field), value, {{check.refuses, message, text}, FollowUp::KeepTyped});
  }
}

void ViaSolver::sharedReads(Units units) {
  auto& v = page_.values();
  v.PlatingThickness = read(c_->plating);
  // Parsed only so that a text that is no number ends the solve here.
  read(c_->pad);
  read(c_->opening);
  read(c_->heightOrOpeningWidth);
  v.SubstrateEr = read(c_->er);
  // Stored for solveSingleVia, which applies it only under the IPC version with modifiers and only
  // while the via height is not left out.
  boardFactor_ = BoardThicknessModifier(read(c_->heightOrOpeningWidth), units);
  holeValue_ = read(c_->hole);
}

void ViaSolver::SolveViaProperties() {
  const Units units = page_.units();
  const int layout = c_->property.itemIndex();
  // The single-via flag widens the checks to the five dimension boxes; any other layout checks
  // hole and Er only.
  runChecks(units, layout == kSingleViaLayout);
  // Both validations run before ComputeConductorTemp, which supplies v.ConductorTemp for the
  // copper resistivity below.
  temperatures_.ValidateTempRise();
  temperatures_.ValidateAmbientTemp();
  temperatures_.ComputeConductorTemp();
  sharedReads(units);
  // A layout index that is neither of these ends after sharedReads with nothing written.
  if (layout == kSingleViaLayout)
    solveSingleVia(units);
  else if (layout == kDifferentialViaLayout)
    differential_.Solve();
}

void ViaSolver::writeAspectRatio(double ratio, int layerSet) {
  // The microvia has its own limit in Program Options.
  const Edit& limitBox = layerSet == kViaMicrovia ? options().microviaLimit : options().throughHoleLimit;
  const double limit = ParseLocaleFloat(limitBox.text());
  page_.show(c_->aspectRatio, "%.2f:1", ratio);
  // A ratio of 8.5 against a limit of 8 turns the text to the warning colour and shows the
  // warning; a ratio equal to the limit stays plain.
  const bool exceeded = ratio > limit;
  c_->aspectRatio.setFontColor(exceeded ? text_colors::Warning : text_colors::Plain);
  c_->aspectWarning.setVisible(exceeded);
}

void ViaSolver::readViaCount() {
  // Both limits test the typed count.
  const double count = read(c_->viaCount);
  // Both calls test the one count read here. A typed 0 passes the first test and is refused by the
  // second, which offers "1".
  CheckValue(page_, c_->viaCount, count,
             {{[](double n) { return n > kMaximumViaCount; }, "Via count cannot be greater than 999", "999"},
              FollowUp::KeepTyped});
  CheckValue(page_, c_->viaCount, count,
             {{[](double n) { return n < kMinimumViaCount; }, "Via count cannot be less than 1", "1"},
              FollowUp::KeepTyped});
}

void ViaSolver::solveSingleVia(Units units) {
  auto& v = page_.values();
  const double d = holeValue_;
  const int layerSet = c_->layerSet.itemIndex();

  // The area is in the page's units: square mm in Metric, square mils in Imperial.
  v.CrossSectionArea = ViaBarrelArea(d, v.PlatingThickness);
  page_.show(c_->crossSectionOrDifferential, units == Units::Metric ? "%.4f Sq.mm" : "%.2f Sq.mils",
             v.CrossSectionArea);
  // The current, resistance and thermal formulas take square mils in both systems, so a Metric
  // area is converted here.
  const double areaSqMils = units == Units::Metric ? v.CrossSectionArea * kSqMilsPerSqMm : v.CrossSectionArea;

  // An area modifier that has no band keeps the previous one.
  auto areaModifier = units == Units::Metric ? CalcAreaModifierSqMm(v.CrossSectionArea, v.TempRise)
                                             : CalcAreaModifierSqMils(v.CrossSectionArea, v.TempRise);
  if (areaModifier) v.AreaModifier = *areaModifier;

  // Stays 1 unless the IPC version with modifiers is chosen; with the via height left out the
  // board factor counts as 1.
  double modifiers = 1;
  if (options().ipcVersion.itemIndex() == kIpcWithModifiers) {
    const bool heightLeftOut = options().viaHeight.checked();
    modifiers = v.AreaModifier * (heightLeftOut ? 1 : boardFactor_) * v.SubstrateModifier;
  }
  const double amps = ViaCurrent(v.TempRise, areaSqMils, modifiers);
  page_.show(c_->currentOrEffectiveEr, "%.4f Amps", amps);

  writeAspectRatio(ViaAspectRatio(read(c_->heightOrOpeningWidth), read(c_->hole)), layerSet);

  // The electrical formulas take inches, so every dimension is converted whatever the page's
  // units.
  const double padIn = ViaInches(read(c_->pad), units);
  const double openingIn = ViaInches(read(c_->opening), units);
  const double heightIn = ViaInches(read(c_->heightOrOpeningWidth), units);
  const double holeIn = ViaInches(d, units);
  // A microvia writes the inductance only; the capacitance, step response, resonance and impedance
  // boxes keep their earlier texts.
  if (layerSet == kViaMicrovia) {
    page_.show(c_->inductance, "%.4f nH", ViaInductance(heightIn, holeIn));
  } else {
    // Only the multi-layer via derives its capacitance from Er, height, pad and opening; the
    // two-layer via uses a fixed value.
    const double c = layerSet == kViaMultiLayer ? ViaCapacitanceMultiLayer(v.SubstrateEr, heightIn, padIn, openingIn)
                                                : kVia2LayerCapacitance;
    const double l = ViaInductance(heightIn, holeIn);
    const double f = ViaResonantFrequency(l, c);
    const double z = ViaImpedance(l, c);
    const double t = ViaStepResponse(c, z);
    page_.show(c_->capacitance, "%.4f pF", c);
    page_.show(c_->inductance, "%.4f nH", l);
    page_.show(c_->stepResponseOrInsertionLoss, "%.4f ps", t);
    page_.show(c_->resonance, "%.3f MHz", f);
    page_.show(c_->impedance, "%.3f Ohms", z);
  }

  v.CopperResistivity = CopperResistivity(v.ConductorTemp, units);
  const double height = read(c_->heightOrOpeningWidth);
  const double ohms = ViaResistance(v.CopperResistivity, height, areaSqMils);
  page_.show(c_->resistanceOrMaxStub, "%.5f Ohms", ohms);
  const double watts = amps * amps * ohms;
  page_.show(c_->powerOrOddMode, "%.5f Watts", watts);
  page_.show(c_->powerDbm, "%.4f dBm", PowerDbm(watts));

  // The thermal formula takes mils, matching areaSqMils.
  const double heightMils = units == Units::Metric ? MmToMils(height) : height;
  const double theta = ViaThermalResistance(heightMils, areaSqMils);
  page_.show(c_->thermal, "%.1f °C/W", theta);

  // The count is checked before it divides theta, so a refused count is reported before the
  // per-via figure is written.
  readViaCount();
  page_.show(c_->thermalCount, "%.1f °C/W per via", Div(theta, read(c_->viaCount)));
  // Amps times ohms gives volts; times 1000 gives mV: 2 A times 0.001 Ohms is 0.002 V, or 2 mV.
  page_.show(c_->voltageDrop, "%.4f mV", amps * ohms * 1000);
}

}  // namespace cq

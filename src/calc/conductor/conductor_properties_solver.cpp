/*
 * Solves the Conductor Properties page. SolveConductorProperties bounds the temperatures, reads
 * and limit-checks the lengths, copper thickness and plane, then writes cross-section, current or
 * width, resistance, power, drop, skin depth and dBm in that order. Intermediate values live in v_
 * and in the shared working values, so each step reads what the earlier ones left. A width not
 * greater than the copper thickness is replaced and solved again through a nested page solve;
 * FlagScope marks that solve so that a second failure ends both instead of recursing. Limit
 * notices rewrite a field for the next solve while the current solve goes on with the value it
 * read.
 */
#include "calc/conductor/conductor_properties_solver.h"

#include "app/input_check.h"
#include "app/program_options_controls.h"
#include "app/temperatures.h"
#include "app/text_colors.h"
#include "app/working_values.h"
#include "calc/conductor/conductor_properties_controls.h"
#include "calc/conductor/conductor_properties_limits.h"
#include "calc/conductor/conductor_properties_model.h"
#include "calc/conductor/copper_choices.h"
#include "calc/conductor/copper_resistivity.h"
#include "calc/conductor/cross_section_text.h"
#include "calc/conductor/copper_weight.h"
#include "calc/conductor/ipc_current.h"
#include "calc/conductor/total_copper_text.h"
#include "platform/checked_math.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/unit_factors.h"

namespace cq {

namespace {
// Items of the layer radio (RadioGroup3).
constexpr int kInternalLayer = 0;
constexpr int kExternalLayer = 1;

constexpr int kMinimumParallelCount = 2;

// Clears the correction flag however the nested solve ends.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};
}  // namespace

ConductorPropertiesSolver::ConductorPropertiesSolver(PageContext page, Temperatures& temperatures,
                                                     const BoundControls<ConductorPropertiesControls>& controls)
    : page_(page), temperatures_(temperatures), c_(controls) {}

double ConductorPropertiesSolver::read(const Edit& edit) const { return ParseLocaleFloat(edit.text()); }

// At or above the unit's minimum nothing happens. Below it, the notice is shown and the field
// rewritten only when MinimumLengthNotice gives one; value itself is left as is. Example: Imperial
// 0.5 shows "...1mil" and writes "1".
void ConductorPropertiesSolver::noticeBelowMinimum(double value, Edit& field, const char* subject, Units units) {
  if (value >= MinimumLength(units)) return;
  if (auto notice = MinimumLengthNotice(subject, units, page_.decimalMode())) {
    page_.dialogs().showInfo(notice->message);
    field.setText(notice->fieldText);
  }
}

void ConductorPropertiesSolver::readLengths(Units units) {
  auto& w = page_.values();
  auto& dialogs = page_.dialogs();
  // Each check rewrites its field for the next solve; this one goes on with
  // the value as typed.
  v_.length = read(c_->length);
  // The maximum and the minimum are checked independently; a length over the maximum is still
  // shown its notice and kept for this solve.
  if (v_.length > MaximumConductorLength(units)) {
    LimitNotice notice = MaximumConductorLengthNotice(units);
    dialogs.showInfo(notice.message);
    c_->length.setText(notice.fieldText);
  }
  noticeBelowMinimum(v_.length, c_->length, "Minimum conductor length can't be less than ", units);

  // Fills BaseCopperThickness and PlatingThickness of the working values from the main radios or,
  // with manual copper, from the manual boxes.
  CopperWeightThickness(CopperSelectionOf(c_->copper, page_.programOptions()), w.BaseCopperThickness,
                        w.PlatingThickness);

  // Checked on every solve, also while the fields are disabled or hidden.
  v_.pcbThickness = read(c_->pcbThickness);
  noticeBelowMinimum(v_.pcbThickness, c_->pcbThickness, "PCB Thickness can't be less than ", units);
  v_.count = read(c_->count);
  CheckValue(page_, c_->count, v_.count,
             {{[](double count) { return count < kMinimumParallelCount; },
               "Parallel conductor count can't be less than 2", "2"},
              FollowUp::KeepTyped});
}

void ConductorPropertiesSolver::readPlane(Units units) {
  // No plane: a factor of 1 leaves the modifier current unchanged.
  if (c_->planePresent.itemIndex() == kNo) {
    v_.planeFactor = 1.0;
    return;
  }
  const int weight = c_->planeWeight.itemIndex();
  // Any other plane or weight item returns with planeDistance and planeFactor as an earlier solve
  // left them.
  if (c_->planePresent.itemIndex() != kYes || (weight != kPlaneHalfOrOneOunce && weight != kPlaneTwoOunce)) return;
  v_.planeDistance = read(c_->planeDistance);
  noticeBelowMinimum(v_.planeDistance, c_->planeDistance, "Plane distance can't be less than ", units);
  // When PlaneProximityModifier gives no factor, planeFactor keeps its earlier value.
  if (auto factor = PlaneProximityModifier(true, weight, v_.planeDistance, units)) v_.planeFactor = *factor;
}

bool ConductorPropertiesSolver::checkWidth(Control* sender) {
  auto& w = page_.values();
  // Only the amperage solve checks the width, and it passes only when the width is strictly
  // greater than the total copper thickness.
  if (c_->solveFor.itemIndex() != kAmperage || w.ConductorWidth > w.TotalCopperThickness) return true;
  // A thickness of zero or less fails the corrected width as well: the
  // nested solve then ends at once, and so does this one.
  if (correctingWidth_) {
    correctedWidthFailed_ = true;
    return false;
  }
  page_.dialogs().showInfo("Conductor width can't be less than or equal to conductor thickness");
  // A width past the double range raises here, before the field is written.
  c_->widthOrCurrent.setText(FormatGeneralFloat(Add(Mul(0.5, w.TotalCopperThickness), w.TotalCopperThickness)));
  // Reset before the nested solve, so that afterwards it reports only that solve's outcome.
  correctedWidthFailed_ = false;
  {
    FlagScope correcting(correctingWidth_);
    // The nested solve runs from the top, reads the corrected Edit15 and writes every result
    // before control comes back here.
    page_.solve(sender);
  }
  // true lets the outer solve go on and write the results again.
  return !correctedWidthFailed_;
}

void ConductorPropertiesSolver::writeCopperThickness(Units units) {
  const double t = page_.values().TotalCopperThickness;
  ShowTotalCopper(page_, c_->copperThickness, t, units);
  // Both information captions are reset to "N/A" on each copper thickness write.
  c_->information1.setCaption("N/A");
  c_->information2.setCaption("N/A");
}

void ConductorPropertiesSolver::writeCrossSection(Units units) {
  auto& w = page_.values();
  const bool parallel = c_->parallel.itemIndex() == kYes;
  // Every later step divides by the count or by the area of no conductors.
  if (parallel && v_.count == 0) throw ZeroDivideError();
  auto area = EtchedCrossSection(page_.programOptions().etchFactor.itemIndex(), w.ConductorWidth,
                                 w.TotalCopperThickness, parallel, v_.count);
  // An etch item outside the three leaves CrossSectionArea and areaSqMils as an earlier solve set
  // them.
  if (!area) return;
  w.CrossSectionArea = *area;
  // The IPC formulas take square mils, so a metric area is converted; the field shows the area in
  // the page's own unit.
  v_.areaSqMils = units == Units::Metric ? Mul(w.CrossSectionArea, kSqMilsPerSqMm) : w.CrossSectionArea;
  page_.showFormatted(c_->crossSection, CrossSectionText(w.CrossSectionArea, units));
}

void ConductorPropertiesSolver::solveCurrentOrWidth(Units units) {
  auto& w = page_.values();
  const int mode = page_.programOptions().ipcVersion.itemIndex();
  if (mode == kIpcWithModifiers) {
    // With modifiers: the base current x area modifier x board factor, shared by the parallel
    // conductors, then x plane factor x substrate modifier.
    double current = IpcCurrentFormula(v_.areaSqMils, w.TempRise, kIpcK, 1);
    current = Mul(Mul(current, w.AreaModifier), v_.boardFactor);
    // The current is split evenly over the conductors: 3 conductors each carry a third.
    if (c_->parallel.itemIndex() == kYes) current = Div(current, v_.count);
    v_.current = Mul(Mul(current, v_.planeFactor), w.SubstrateModifier);
    page_.show(c_->currentOrWidth, "%.4f Amps", v_.current);
    return;
  }
  // Any other mode leaves v_.current as it was, and the resistance, power and drop below still use
  // it.
  if (mode != kIpcWithoutModifiers && mode != kIpc2221) return;
  // The external-layer constant applies only to IPC-2221 on the external layer; every other case
  // uses kIpcK.
  const double k = mode == kIpc2221 && c_->layer.itemIndex() == kExternalLayer ? kIpcKExternal2221A : kIpcK;
  if (c_->solveFor.itemIndex() == kAmperage) {
    v_.current = IpcCurrentFormula(v_.areaSqMils, w.TempRise, k, 1);
    page_.show(c_->currentOrWidth, "%.4f Amps", v_.current);
  } else if (c_->solveFor.itemIndex() == kConductorWidth) {
    // The etch factor is None in this state: the width is area over thickness.
    v_.current = read(c_->widthOrCurrent);
    // The inverse formula gives the area the current needs; the width is that area over the total
    // thickness, so 100 square mils over 2.8 mils gives about 35.7 mils.
    v_.areaSqMils = IpcCurrentFormulaInverse(v_.current, w.TempRise, k);
    w.CrossSectionArea = units == Units::Metric ? Div(v_.areaSqMils, kSqMilsPerSqMm) : v_.areaSqMils;
    page_.showFormatted(c_->crossSection, CrossSectionText(w.CrossSectionArea, units));
    w.ConductorWidth = Div(w.CrossSectionArea, w.TotalCopperThickness);
    page_.show(c_->currentOrWidth, units == Units::Metric ? "%.4f mm" : "%.4f mils", w.ConductorWidth);
    if (w.ConductorWidth < w.TotalCopperThickness)
      page_.dialogs().showInfo("Conductor width is less than conductor thickess");
  }
}

void ConductorPropertiesSolver::writeResistancePowerVoltage(Units units) {
  auto& w = page_.values();
  // ConductorTemp was set by ComputeConductorTemp at the start of this solve.
  w.CopperResistivity = CopperResistivity(w.ConductorTemp, units);
  // With parallel conductors: the resistance, power and drop of one.
  double area = v_.areaSqMils;
  if (c_->parallel.itemIndex() == kYes) area = Div(area, v_.count);
  // Resistance = resistivity x length / area. At 20 degrees in Imperial: 0.0006787 x 1000 mils /
  // 100 square mils = 0.006787 ohms.
  v_.resistance = Div(Mul(w.CopperResistivity, v_.length), area);
  page_.show(c_->resistance, "%.5f Ohms", v_.resistance);
  v_.power = Mul(Mul(v_.current, v_.current), v_.resistance);
  page_.show(c_->power, "%.5f Watts", v_.power);
  v_.voltage = Mul(v_.current, v_.resistance);
  page_.show(c_->voltage, "%.4f Volts", v_.voltage);
}

void ConductorPropertiesSolver::writeSkinDepth(Units units) {
  const double metres = SkinDepthMetres(read(c_->frequency));
  // Metres go to micrometres, and for Imperial on to mils, so the depth and the half thickness
  // share one unit.
  const double depth = units == Units::Metric ? metres * kUmPerMetre : metres * kUmPerMetre * kMilsPerUm;
  // A metric thickness is in millimetres and goes to micrometres; an imperial one is in mils
  // already.
  const double half = units == Units::Metric ? v_.halfThickness * kUmPerMm : v_.halfThickness;
  page_.show(c_->skinDepth, units == Units::Metric ? "%.5f um" : "%.5f mils", depth);
  // Depth as a percentage of half the copper, capped in the text at 100%: a depth of 20 against a
  // half of 17.5 is about 114 and shows "100%".
  const double percent = Mul(Div(depth, half), 100);
  if (percent >= 100)
    c_->skinPercent.setText("100%");
  else
    page_.show(c_->skinPercent, "%.2f %%", percent);
  // Red when the depth is under half the thickness, that is, below 100%; the result colour
  // otherwise.
  c_->skinPercent.setFontColor(depth < half ? text_colors::Warning : text_colors::Result);
}

void ConductorPropertiesSolver::SolveConductorProperties(Control* sender) {
  // With no units chosen nothing is read or written.
  if (!page_.unitsChosen()) return;
  const Units units = page_.units();
  auto& w = page_.values();
  // The solve operation has run these already; their fields are corrected,
  // so nothing is shown twice.
  temperatures_.ValidateTempRise();
  temperatures_.ValidateAmbientTemp();
  temperatures_.ComputeConductorTemp();

  readLengths(units);
  v_.boardFactor = BoardThicknessModifier(v_.pcbThickness, units);
  readPlane(units);
  // An internal layer carries no plating: the plating just read is zeroed, so the total is the
  // base copper alone.
  if (c_->layer.itemIndex() == kInternalLayer) w.PlatingThickness = 0;
  w.TotalCopperThickness = OuterCopperThickness(w.BaseCopperThickness, w.PlatingThickness);
  // Half the total thickness is the reference the skin depth is measured against.
  v_.halfThickness = w.TotalCopperThickness / 2;
  if (units == Units::Imperial) writeCopperThickness(Units::Imperial);

  // Edit15 is read as a width also when it holds a current; checkWidth then skips the check, and
  // solveCurrentOrWidth sets the width from the current.
  w.ConductorWidth = read(c_->widthOrCurrent);
  if (!checkWidth(sender)) return;
  // From here on the values are those a width correction's nested solve left.
  writeCrossSection(units);
  if (units == Units::Metric) writeCopperThickness(Units::Metric);
  // A zero-area power law with a negative exponent divides by zero.
  if (v_.areaSqMils == 0) throw ZeroDivideError();
  auto modifier = units == Units::Metric ? CalcAreaModifierSqMm(w.CrossSectionArea, w.TempRise)
                                         : CalcAreaModifierSqMils(w.CrossSectionArea, w.TempRise);
  // With no modifier given, AreaModifier keeps its earlier value.
  if (modifier) w.AreaModifier = *modifier;

  solveCurrentOrWidth(units);
  writeResistancePowerVoltage(units);
  // With DC the skin-depth fields are not written; they are hidden by the DC box.
  if (!c_->dc.checked()) writeSkinDepth(units);
  // dBm comes from the power written just above.
  page_.show(c_->powerDbm, "%.4f dBm", PowerDbm(v_.power));
}

}  // namespace cq

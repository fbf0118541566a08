/*
 * Drives the bandwidth page in two modes chosen in RadioGroup12. In rise-time mode it reads the
 * rise time and Er. It shows bandwidth, the wavelength at that bandwidth, the rise distance scaled
 * by the Sr divisor, propagation speed and the lambda-scaled length. In frequency mode it shows
 * only the wavelength in air and its lambda-scaled length. The radio and track bar handlers first
 * update captions, unit boxes and visibility, then ask the page to solve, which lands in
 * SolveBandwidth.
 */
#include "calc/tline/bandwidth_page.h"

#include "app/input_check.h"
#include "app/input_messages.h"
#include "app/working_values.h"
#include "calc/tline/bandwidth_model.h"
#include "calc/tline/unit_box.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/units.h"

namespace cq {

// Bound once, when the window is built.
struct BandwidthPage::Controls {
  Form& f;
  RadioGroup& layer = f.radio("RadioGroup3");
  Edit& er = f.edit("Edit7");
  RadioGroup& inputMethod = f.radio("RadioGroup12");
  Label& inputCaption = f.label("Label30");
  Edit& input = f.edit("Edit19");
  Edit& inputUnit = f.edit("Edit279");
  RadioGroup& frequencyUnit = f.radio("RadioGroup20");
  GroupBox& riseMethod = f.groupBox("GroupBox41");
  Edit& bandwidth = f.edit("Edit22");
  Edit& speed = f.edit("Edit43");
  TrackBar& srDivisor = f.trackBar("TrackBar2");
  Edit& srCaption = f.edit("Edit44");
  Edit& riseLength = f.edit("Edit24");
  Edit& wavelength = f.edit("Edit23");
  TrackBar& lambdaDivisor = f.trackBar("TrackBar3");
  Edit& lambdaCaption = f.edit("Edit47");
  Edit& wavelengthLength = f.edit("Edit45");
};

namespace {
// These are the item indexes tested in RadioGroup12, RadioGroup20 and RadioGroup3 respectively;
// every other item takes the opposite branch.
constexpr int kRiseTime = 0;
constexpr int kMhz = 1;
constexpr int kStripline = 1;
}  // namespace

void BandwidthPage::registerHandlers(HandlerRegistry& handlers) {
  handlers.add("TForm1.RadioGroup12Click", this, &BandwidthPage::RadioGroup12Click);
  handlers.add("TForm1.RadioGroup20Click", this, &BandwidthPage::RadioGroup20Click);
  handlers.add("TForm1.TrackBar2Change", this, &BandwidthPage::TrackBar2Change);
  handlers.add("TForm1.TrackBar3Change", this, &BandwidthPage::TrackBar3Change);
}

void BandwidthPage::solve(Control* sender) { SolveBandwidth(sender); }

void BandwidthPage::attach(Form& form) { c_.bind(form); }

void BandwidthPage::RadioGroup12Click(Control* sender) {
  // A switch always starts the new mode from its default value.
  const bool riseTime = c_->inputMethod.itemIndex() == kRiseTime;
  if (riseTime) {
    c_->input.setText("1");
    c_->inputCaption.setCaption("Signal Risetime");
    PlaceUnitBox(c_->inputUnit, kRiseTimeUnitBox);
    // Rise time has the single ns unit, so the frequency unit radio is hidden.
    c_->frequencyUnit.setVisible(false);
  } else {
    c_->input.setText("100");
    c_->frequencyUnit.setVisible(true);
    // Moving the unit to MHz runs its click, which solves once.
    c_->frequencyUnit.setItemIndex(kMhz);
    c_->inputCaption.setCaption("Frequency");
    PlaceUnitBox(c_->inputUnit, kFrequencyModeUnitBox);
  }
  c_->riseMethod.setVisible(riseTime);
  // The layer is read only when computing the rise distance, so it is enabled only in rise-time
  // mode.
  c_->layer.setEnabled(riseTime);
  c_->input.setHint(riseTime ? "Enter the signal risetime." : "Enter the signal frequency.");
  page().solve(sender);
}

void BandwidthPage::RadioGroup20Click(Control* sender) {
  // An item with no box leaves the unit box where it was, but the solve still runs.
  if (auto place = BandwidthFrequencyUnitBox(c_->frequencyUnit.itemIndex())) PlaceUnitBox(c_->inputUnit, *place);
  page().solve(sender);
}

void BandwidthPage::TrackBar2Change(Control* sender) {
  const SrDivisorStep& step = SrDivisorStepAt(c_->srDivisor.position());
  c_->srCaption.setText(step.pointCaption);
  // The point caption is written first and is then overwritten with the comma form when the page
  // uses a decimal comma.
  if (page().decimalComma()) c_->srCaption.setText(step.commaCaption);
  page().solve(sender);
}

void BandwidthPage::TrackBar3Change(Control* sender) {
  c_->lambdaCaption.setText(LambdaDivisorStepAt(c_->lambdaDivisor.position()).caption);
  page().solve(sender);
}

void BandwidthPage::SolveBandwidth(Control* sender) {
  // Nothing is computed until a unit system has been chosen.
  if (!page().unitsChosen()) return;
  const Units units = page().units();
  const char* lengthFormat = units == Units::Metric ? "%.5f cm" : "%.5f Inches";
  // Both factors are read before the mode branch, so an out-of-range track bar position throws
  // even in frequency mode.
  const double srFactor = SrDivisorStepAt(c_->srDivisor.position()).factor;
  const double lambdaFactor = LambdaDivisorStepAt(c_->lambdaDivisor.position()).factor;

  if (c_->inputMethod.itemIndex() != kRiseTime) {
    // Er plays no part in a wavelength in air; the rise-time group keeps
    // its last results, hidden.
    const auto scale = FrequencyUnitScale(c_->frequencyUnit.itemIndex());
    // An unknown unit item ends the solve, leaving both wavelength fields unchanged.
    if (!scale) return;
    const double lambda = WavelengthInAir(ParseLocaleFloat(c_->input.text()) * *scale, units);
    page().show(c_->wavelength, lengthFormat, lambda);
    page().show(c_->wavelengthLength, lengthFormat, lambda * lambdaFactor);
    return;
  }

  const double riseNs = ParseLocaleFloat(c_->input.text());
  auto& values = page().values();
  // Er is stored in the shared working values first, so that CheckValue can test it and replace it
  // there.
  values.SubstrateEr = ParseLocaleFloat(c_->er.text());
  // The nested solve reads Er 1 and writes every result; this one then
  // finishes with the Er it left.
  CheckValue(page(), c_->er, values.SubstrateEr,
             {{[](double value) { return value < 1; }, kMinimumErMessage, "1"}, FollowUp::Resolve}, sender);
  // This read must come after CheckValue; reading earlier would compute with a refused Er below 1.
  const double er = values.SubstrateEr;

  // The wavelength below is taken at this bandwidth, not at a typed frequency.
  const double bandwidthMhz = SignalBandwidthMhz(riseNs);
  page().show(c_->bandwidth, "%.5f MHz", bandwidthMhz);
  const double lambda = WavelengthInAir(bandwidthMhz, units);
  page().show(c_->wavelength, lengthFormat, lambda);
  // Stripline uses Er as it is, and every other layer item uses MicrostripRiseEr; the propagation
  // speed below always uses the raw Er.
  const double riseEr = c_->layer.itemIndex() == kStripline ? er : MicrostripRiseEr(er);
  const double riseDistance = RiseDistanceMetres(riseNs, riseEr);
  page().show(c_->riseLength, lengthFormat, RiseDistanceLength(riseDistance, srFactor, units));
  page().show(c_->speed, "%.3f m/s", PropagationSpeed(er));
  page().show(c_->wavelengthLength, lengthFormat, lambda * lambdaFactor);
}

}  // namespace cq

/*
 * Keeps the temperature rise and the ambient temperature in the working values. Each field is
 * validated on exit and before every solve, shown on a progress bar and a Fahrenheit label, and
 * both are added into the conductor temperature of the Information group. A timer compares rise
 * plus ambient with the material Tg field. It then shows either the clock or a warning in the
 * status bar and recolours the calculators' material-warning results.
 */
#include "app/temperatures.h"

#include <algorithm>
#include <cmath>

#include "app/calculator_table.h"
#include "app/input_check.h"
#include "app/page_context.h"
#include "app/text_colors.h"
#include "app/working_values.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/unit_factors.h"

namespace cq {

namespace {
// Truncated toward zero, after clamping to the bar's range so that a huge
// value never overflows the integer.
int barPosition(const ProgressBar& bar, double value) {
  // For a bar of 0 .. 200, 250.7 gives 200 and -5.3 gives 0; then 37.9 truncates to 37.
  double clamped = std::clamp(value, static_cast<double>(bar.min()), static_cast<double>(bar.max()));
  return static_cast<int>(std::trunc(clamped));
}
}  // namespace

void Temperatures::registerHandlers(HandlerRegistry& handlers) {
  handlers.add("TForm1.Edit1Exit", [this](Control*) { ValidateTempRise(); });
  handlers.add("TForm1.Edit2Exit", [this](Control*) { ValidateAmbientTemp(); });
  handlers.add("TForm1.UpDown2Exit", [this](Control*) { ValidateAmbientTemp(); });
  handlers.add("TForm1.Timer1Timer", this, &Temperatures::Timer1Timer);
  // Rise and ambient are checked before the conductor temperature, because it reads both.
  main_.addPreSolveStep([this] {
    ValidateTempRise();
    ValidateAmbientTemp();
    ComputeConductorTemp();
  });
}

void Temperatures::attach(Form& form) {
  rise_ = &form.edit("Edit1");
  ambient_ = &form.edit("Edit2");
  tg_ = &form.edit("Edit66");
  riseBar_ = &form.get<ProgressBar>("ProgressBar1");
  ambientBar_ = &form.get<ProgressBar>("ProgressBar2");
  riseF_ = &form.label("Label2");
  ambientF_ = &form.label("Label4");
  information_.bind(form);
  status_ = &form.get<StatusBar>("StatusBar1");
  tabs_ = &form.get<TabControl>("TabControl1");
  // These are the result fields of every calculator that names one; the timer recolours them.
  for (const CalculatorInfo& c : Calculators())
    if (!c.materialWarningResult.empty()) warnedResults_.push_back(&form.edit(std::string(c.materialWarningResult)));
}

void Temperatures::ValidateTempRise() {
  auto& v = main_.values();
  const PageContext page = main_.pageContext();
  // With the default follow-up, the rewritten text is read back, so 250 becomes 200. The second
  // rule then turns -3 or 0 into 1.
  v.TempRise = CheckInput(
      page, *rise_,
      {{[](double rise) { return rise > 200; }, "Maximum temperature rise can't be greater than 200C", "200"}});
  v.TempRise = CheckValue(
      page, *rise_, v.TempRise,
      {{[](double rise) { return rise <= 0; }, "Minimum temperature rise can't be less than 0C", "1"}});
  // The bar is set from the value after both checks.
  riseBar_->setPosition(barPosition(*riseBar_, v.TempRise));
  // A rise is a difference, so only the scale applies and no offset, unlike the absolute
  // temperatures below.
  v.TempRiseF = v.TempRise * kFahrenheitPerCelsius;
  page.show(*riseF_, "%0.1f", v.TempRiseF);
}

void Temperatures::ValidateAmbientTemp() {
  auto& v = main_.values();
  const PageContext page = main_.pageContext();
  v.AmbientTemp = CheckInput(
      page, *ambient_,
      {{[](double t) { return t > 200; }, "Maximum ambient temperature can't be greater than 200C", "200"}});
  // barPosition clamps to the bar's range, so the still-unchecked value cannot overflow the
  // position.
  ambientBar_->setPosition(barPosition(*ambientBar_, v.AmbientTemp));
  v.AmbientTemp = CheckValue(
      page, *ambient_, v.AmbientTemp,
      {{[](double t) { return t < -80; }, "Minimum ambient temperature can't be less than -80C", "-80"}});
  v.AmbientTempF = CelsiusAsFahrenheit(v.AmbientTemp);
  page.show(*ambientF_, "%0.1f", v.AmbientTempF);
}

void Temperatures::ComputeConductorTemp() {
  auto& v = main_.values();
  // For example, 25 C ambient plus a 10 C rise gives 35 C.
  v.ConductorTemp = v.AmbientTemp + v.TempRise;
  v.ConductorTempF = CelsiusAsFahrenheit(v.ConductorTemp);
  // The tab, not the active calculator, decides.
  const CalculatorInfo* tab = CalculatorOfTab(tabs_->tabIndex());
  // A tab with no calculator, or one whose Information row does not write this temperature, gets
  // "N/A".
  if (tab != nullptr && Writes(tab->information.written, Written::ConductorTemperature)) {
    const PageContext page = main_.pageContext();
    page.show(information_->conductorTemperatureC, "%0.1f", v.ConductorTemp);
    page.show(information_->conductorTemperatureF, "%0.1f", v.ConductorTempF);
  } else {
    clearConductorTemperature();
  }
}

void Temperatures::clearConductorTemperature() { information_->clearConductorTemperature(); }

std::string Temperatures::clockText() {
  auto& clock = main_.app().services().clock;
  return clock.timeText() + "  " + clock.dateText();
}

void Temperatures::Timer1Timer(Control*) {
  auto& v = main_.values();
  const std::string tg = tg_->text();
  auto colourResults = [&](Color c) {
    for (Control* result : warnedResults_) result->setFontColor(c);
  };
  auto showClock = [&] {
    // Panel 1 holds the clock or the warning, each with its own alignment.
    status_->setPanelAlignment(1, Alignment::Right);
    status_->setPanelText(1, clockText());
  };
  // An empty Tg shows the clock and leaves the colours as they are.
  if (tg.empty()) {
    showClock();
    return;
  }
  // "N/A" shows the clock and puts the normal result colour back.
  if (tg == "N/A") {
    showClock();
    colourResults(text_colors::Result);
    return;
  }
  // The user may be typing; a Tg that is no number yet is not compared.
  auto parsed = TryParseLocaleFloat(tg);
  if (!parsed) {
    showClock();
    return;
  }
  // The parsed Tg is stored in the working values before it is compared.
  v.MaterialTg = *parsed;
  // The sum uses the last validated values, not the fields' current text. Rise 30 plus ambient 120
  // makes 150, which exceeds a Tg of 140 and warns; a sum equal to Tg does not warn.
  if (v.TempRise + v.AmbientTemp > v.MaterialTg) {
    status_->setPanelAlignment(1, Alignment::Left);
    status_->setPanelText(1, "WARNING! Material temperature exceeded!");
    colourResults(text_colors::Warning);
  } else {
    showClock();
    colourResults(text_colors::Result);
  }
}

}  // namespace cq

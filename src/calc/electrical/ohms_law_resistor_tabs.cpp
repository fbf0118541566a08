/*
 * Drives the LED bias, series, parallel, PI pad and T pad tabs of the Ohm's Law page. Controls
 * binds the LED fields directly and builds a Network for each resistor network and a Pad for each
 * pad from constant name tables. The CheckBox6 and count-radio handlers change labels or visible
 * rows, then ask the page to solve. The solve methods parse the inputs, compute through the
 * networks model one value at a time and show each value as soon as it is known. The network and
 * pad tabs also write the page's shared Information rows.
 */
#include "calc/electrical/ohms_law_resistor_tabs.h"

#include <array>
#include <span>
#include <string>

#include "calc/electrical/ohms_law_counted_rows.h"
#include "calc/electrical/ohms_law_networks_model.h"
#include "platform/checked_math.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace cq {

namespace {

// One resistor row: the input with its caption and unit box, then the
// result caption, the voltage drop or current and the power with theirs.
struct RowNames {
  const char* caption;
  const char* input;
  const char* inputUnit;
  const char* resultCaption;
  const char* amount;
  const char* amountUnit;
  const char* power;
  const char* powerUnit;
};
// The voltage input, the count radio and the names of four rows, ordered top to bottom.
struct NetworkNames {
  const char* voltage;
  const char* count;
  std::array<RowNames, kNetworkRows> rows;
};

constexpr NetworkNames kSeriesNames = {
    "Edit252",
    "RadioGroup16",
    {{{"Label311", "Edit253", "Edit260", "Label315", "Edit262", "Edit266", "Edit301", "Edit305"},
      {"Label312", "Edit254", "Edit259", "Label316", "Edit263", "Edit267", "Edit302", "Edit306"},
      {"Label313", "Edit255", "Edit258", "Label317", "Edit264", "Edit268", "Edit303", "Edit307"},
      {"Label314", "Edit256", "Edit257", "Label318", "Edit265", "Edit269", "Edit304", "Edit308"}}}};
constexpr NetworkNames kParallelNames = {
    "Edit309",
    "RadioGroup23",
    {{{"Label283", "Edit310", "Edit317", "Label345", "Edit319", "Edit323", "Edit327", "Edit331"},
      {"Label342", "Edit311", "Edit316", "Label346", "Edit320", "Edit324", "Edit328", "Edit332"},
      {"Label343", "Edit312", "Edit315", "Label347", "Edit321", "Edit325", "Edit329", "Edit333"},
      {"Label344", "Edit313", "Edit314", "Label348", "Edit322", "Edit326", "Edit330", "Edit334"}}}};

struct Row {
  Form& f;
  const RowNames& n;
  Label& caption = f.label(n.caption);
  Edit& input = f.edit(n.input);
  Edit& inputUnit = f.edit(n.inputUnit);
  Label& resultCaption = f.label(n.resultCaption);
  Edit& amount = f.edit(n.amount);
  Edit& amountUnit = f.edit(n.amountUnit);
  Edit& power = f.edit(n.power);
  Edit& powerUnit = f.edit(n.powerUnit);
  std::array<Control*, 8> parts() const {
    return {&caption, &input, &inputUnit, &resultCaption, &amount, &amountUnit, &power, &powerUnit};
  }
};

// ohms holds all four parsed inputs. count comes from NetworkSize and is at most four, so
// first(count) stays within the array.
struct NetworkInputs {
  double volts;
  std::array<double, kNetworkRows> ohms;
  std::size_t count;  // the rows the count radio shows
  std::span<const double> used() const { return std::span(ohms).first(count); }
};

struct Network {
  Form& f;
  const NetworkNames& n;
  Edit& voltage = f.edit(n.voltage);
  CountedRows<Row> rows{f.radio(n.count), BindRows<Row>(f, n.rows)};

  // Labels the result unit boxes, then reads the voltage and every row's
  // input, also those the count hides.
  NetworkInputs read(const char* amountUnit) const {
    // The label is "V" for the series drops and "A" for the parallel branch currents. All four
    // rows are relabelled, hidden or not.
    for (const Row& row : rows) row.amountUnit.setText(amountUnit);
    return {ParseLocaleFloat(voltage.text()), rows.inputs(), rows.used()};
  }
};

// A pad's inputs, its two movable result boxes and the third one.
struct PadNames {
  const char* attenuation;
  const char* zin;
  const char* zout;
  const char* larger;
  const char* smaller;
  const char* third;
};
// Fields in PadNames order: attenuation, Zin, Zout, the larger and smaller movable boxes, and the
// third box.
constexpr PadNames kPiNames = {"Edit288", "Edit281", "Edit282", "Edit283", "Edit284", "Edit285"};
constexpr PadNames kTNames = {"Edit290", "Edit292", "Edit294", "Edit295", "Edit296", "Edit297"};

struct Pad {
  Form& f;
  const PadNames& n;
  Edit& attenuation = f.edit(n.attenuation);
  Edit& zin = f.edit(n.zin);
  Edit& zout = f.edit(n.zout);
  Edit& larger = f.edit(n.larger);
  Edit& smaller = f.edit(n.smaller);
  Edit& third = f.edit(n.third);
};

// The rows "R1" (the Zin side) and "R2" (the Zout side) of a pad.
constexpr int kZinRowTop = 40;
constexpr int kZoutRowTop = 96;
constexpr const char* kZinRowHint = "R1 value based on inputs.";
constexpr const char* kZoutRowHint = "R2 value based on inputs.";

// Moves a result box vertically into a row and gives it that row's hint.
void PlaceInRow(Edit& box, int top, const char* hint) {
  box.setTop(top);
  box.setHint(hint);
}

// What CheckBox6 makes of the LED tab.
struct LedLabels {
  const char* thirdCaption;  // Label305
  const char* thirdText;     // Edit239
  const char* thirdHint;
  int thirdUnitWidth, thirdUnitLeft;
  const char* thirdUnit;      // Edit243
  const char* resultCaption;  // Label303
  const char* resultHint;     // Edit237
  int resultUnitWidth, resultUnitLeft;
  const char* resultUnit;  // Edit240
};
// Index 0 applies while CheckBox6 is clear: the third input is the LED current in mA and the
// result is in ohms. Index 1, while checked, swaps the two. thirdText is written back on every
// toggle, so toggling replaces a typed value with 10 or 1000.
constexpr std::array<LedLabels, 2> kLedLabels = {{
    {"LED Current", "10", "Enter the desired LED current.", 33, 106, "mA", "Resistor Value",
     "Calculated resistor value based on inputs.", 57, 262, "Ohms"},
    {"Resistor Value", "1000", "Enter the desired LED resistor value.", 57, 86, "Ohms", "LED Current",
     "Calculated LED current based on inputs.", 33, 282, "mA"},
}};

void PlaceUnit(Edit& box, int width, int left, const char* text) {
  // The bounds are read first so the top and height stay as they were; only the width and left
  // change.
  Bounds bounds = box.bounds();
  bounds.width = width;
  bounds.left = left;
  box.setBounds(bounds);
  box.setText(text);
}

}  // namespace

struct OhmsLawResistorTabs::Controls {
  Form& f;
  Edit& supply = f.edit("Edit236");
  Edit& forward = f.edit("Edit238");
  Edit& third = f.edit("Edit239");
  Label& thirdCaption = f.label("Label305");
  Edit& thirdUnit = f.edit("Edit243");
  Edit& ledResult = f.edit("Edit237");
  Label& ledResultCaption = f.label("Label303");
  Edit& ledResultUnit = f.edit("Edit240");
  Edit& ledPower = f.edit("Edit299");
  CheckBox& solveForCurrent = f.checkBox("CheckBox6");
  // Each network and pad binds its own controls from its name table when Controls is bound.
  Network series{f, kSeriesNames};
  Network parallel{f, kParallelNames};
  Pad pi{f, kPiNames};
  Pad t{f, kTNames};
};

void OhmsLawResistorTabs::registerHandlers(HandlerRegistry& handlers) {
  // Each handler re-lays out its tab and then asks the page to solve.
  handlers.add("TForm1.CheckBox6Click", this, &OhmsLawResistorTabs::CheckBox6Click);
  handlers.add("TForm1.RadioGroup16Click", this, &OhmsLawResistorTabs::RadioGroup16Click);
  handlers.add("TForm1.RadioGroup23Click", this, &OhmsLawResistorTabs::RadioGroup23Click);
}

void OhmsLawResistorTabs::attach(Form& form, OhmsLawInformation& information) {
  c_.bind(form);
  information_ = &information;
}

void OhmsLawResistorTabs::CheckBox6Click(Control* sender) {
  const LedLabels& l = kLedLabels[c_->solveForCurrent.checked() ? 1 : 0];
  c_->thirdCaption.setCaption(l.thirdCaption);
  c_->third.setText(l.thirdText);
  c_->third.setHint(l.thirdHint);
  PlaceUnit(c_->thirdUnit, l.thirdUnitWidth, l.thirdUnitLeft, l.thirdUnit);
  c_->ledResultCaption.setCaption(l.resultCaption);
  c_->ledResult.setHint(l.resultHint);
  PlaceUnit(c_->ledResultUnit, l.resultUnitWidth, l.resultUnitLeft, l.resultUnit);
  page_.solve(sender);
}

void OhmsLawResistorTabs::RadioGroup16Click(Control* sender) {
  // Rows hidden here keep the results of earlier solves, since the solve writes only the shown
  // rows.
  c_->series.rows.showUsed();
  page_.solve(sender);
}

void OhmsLawResistorTabs::RadioGroup23Click(Control* sender) {
  c_->parallel.rows.showUsed();
  page_.solve(sender);
}

void OhmsLawResistorTabs::solveLedBias() {
  const double supply = ParseLocaleFloat(c_->supply.text());
  const double forward = ParseLocaleFloat(c_->forward.text());
  const double third = ParseLocaleFloat(c_->third.text());
  // Checked, the third input is in ohms. For example, 5 V, 2 V and 150 ohms give 20.0 mA and
  // 0.0600 W. The watts use the computed current, so both modes share LedWattsAtCurrent.
  if (c_->solveForCurrent.checked()) {
    const double milliamps = LedMilliamps(supply, forward, third);
    page_.show(c_->ledResult, "%.1f", milliamps);
    page_.show(c_->ledPower, "%.4f", LedWattsAtCurrent(supply, forward, milliamps));
  } else {
    // Clear, the third input is already the current in mA, so it feeds both the resistor and the
    // watts directly.
    page_.show(c_->ledResult, "%.1f", LedResistorOhms(supply, forward, third));
    page_.show(c_->ledPower, "%.4f", LedWattsAtCurrent(supply, forward, third));
  }
}

void OhmsLawResistorTabs::solveSeries() {
  Network& n = c_->series;
  information_->currentCaption.setCaption("Series Current");
  information_->totalCaption.setCaption("Total Resistance");
  // Example: 12 V across 100 and 200 ohms gives a total of 300.000, a current of 0.04 A, drops of
  // 4 and 8 V, and powers of 0.16 and 0.32 W.
  const NetworkInputs in = n.read("V");
  const double total = SeriesSum(in.used());
  page_.show(information_->total, "%.3f Ohm's", total);
  // A zero total raises here, after the total has been shown.
  const double amps = Div(in.volts, total);
  page_.show(information_->current, "%.8f Amps", amps);
  // Only the shown rows get results; hidden rows keep what earlier solves wrote.
  for (std::size_t k = 0; k < in.count; ++k) {
    const double drop = Mul(in.ohms[k], amps);
    page_.show(n.rows[k].amount, "%.4f", drop);
    page_.show(n.rows[k].power, "%.4f", Mul(drop, amps));
  }
}

void OhmsLawResistorTabs::solveParallel() {
  Network& n = c_->parallel;
  information_->currentCaption.setCaption("Total Current");
  information_->totalCaption.setCaption("Total Resistance");
  const NetworkInputs in = n.read("A");
  // Example: 12 V across 100 and 200 ohms gives a total of 66.6667 ohms and a current of 0.18 A.
  // The branches carry 0.12 A at 1.44 W and 0.06 A at 0.72 W.
  const double total = ParallelSum(in.used());
  page_.show(information_->total, "%.4f Ohm's", total);
  page_.show(information_->current, "%.8f Amps", Div(in.volts, total));
  for (std::size_t k = 0; k < in.count; ++k) {
    // Each branch sees the full supply voltage.
    const double amps = Div(in.volts, in.ohms[k]);
    page_.show(n.rows[k].amount, "%.4f", amps);
    page_.show(n.rows[k].power, "%.4f", Mul(in.volts, amps));
  }
}

namespace {
// The resistor at the larger impedance stands in the row of the side that
// has it: "R1" for Zin, "R2" for Zout.
void PlacePadRows(const Pad& pad, bool zinLarger) {
  // Example: with Zin 75 and Zout 50, the larger box goes to top 40 with the R1 hint and the
  // smaller box to top 96 with the R2 hint.
  PlaceInRow(pad.larger, zinLarger ? kZinRowTop : kZoutRowTop, zinLarger ? kZinRowHint : kZoutRowHint);
  PlaceInRow(pad.smaller, zinLarger ? kZoutRowTop : kZinRowTop, zinLarger ? kZoutRowHint : kZinRowHint);
}

struct PadInputs {
  PadTerms terms;
  bool zinLarger;
};
// Zin, Zout and the attenuation, read in this order.
PadInputs ReadPad(const Pad& pad) {
  const double zin = ParseLocaleFloat(pad.zin.text());
  const double zout = ParseLocaleFloat(pad.zout.text());
  // The >= makes equal impedances count as Zin larger, so the larger box sits in the R1 row.
  return {PadTermsFor(zin, zout, ParseLocaleFloat(pad.attenuation.text())), zin >= zout};
}
}  // namespace

void OhmsLawResistorTabs::solvePiPad() {
  const Pad& pad = c_->pi;
  // The pad tabs set only the total caption; the total and current rows keep what the page last
  // wrote.
  information_->totalCaption.setCaption("Total Resistance");
  const PadInputs in = ReadPad(pad);
  const PadTerms& t = in.terms;
  const double s = PiSqrtRatio(t);
  page_.show(pad.larger, "%.2f Ohms", PiShuntAtLarger(t, s));
  page_.show(pad.smaller, "%.2f Ohms", PiShuntAtSmaller(t, s));
  // The rows are placed only after both shunts are computed and shown, so if either one raises,
  // the boxes keep their previous rows.
  PlacePadRows(pad, in.zinLarger);
  page_.show(pad.third, "%.2f Ohms", PiSeries(t));
}

void OhmsLawResistorTabs::solveTPad() {
  const Pad& pad = c_->t;
  information_->totalCaption.setCaption("Total Resistance");
  const PadInputs in = ReadPad(pad);
  const PadTerms& t = in.terms;
  const double shunt = TShunt(t);
  page_.show(pad.third, "%.2f Ohms", shunt);
  // TSeries on zmax goes to the larger box and on zmin to the smaller one. PlacePadRows then moves
  // each box to the Zin or Zout row.
  page_.show(pad.larger, "%.2f Ohms", TSeries(t, t.zmax, shunt));
  page_.show(pad.smaller, "%.2f Ohms", TSeries(t, t.zmin, shunt));
  PlacePadRows(pad, in.zinLarger);
}

}  // namespace cq

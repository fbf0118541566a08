/*
 * Holds the shared result writers for the impedance structure blocks. WriteImpedanceResults stores
 * and shows Zo, then derives delay, capacitance and inductance per length. The range writers
 * colour a row and append a warning when a value falls outside its bounds. Values pass through
 * CheckNumber before any guard or range comparison.
 */
#include "calc/tline/impedance/impedance_output.h"

#include <string>

#include "app/text_colors.h"
#include "calc/conductor/total_copper_text.h"
#include "platform/unit_factors.h"
#include "platform/checked_math.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace cq {

namespace {

// These are the Zo bounds of the impedance row, inclusive at both ends.
constexpr double kZoLow = 40;
constexpr double kZoHigh = 90;

void WriteGuarded(ImpedanceSolve& s, Edit& field, double value, std::string_view format, ResultGuard guard) {
  // The guard compares, and comparing a value that is no number traps.
  if (guard == ResultGuard::ErrorIfNotPositive && CheckNumber(value) <= 0) {
    field.setText("Error");
    return;
  }
  s.page.show(field, format, value);
}

void WriteRow(ImpedanceSolve& s, Label& row, bool inRange, const std::string& value) {
  row.setFontColor(inRange ? text_colors::Plain : text_colors::Warning);
  s.page.showFormatted(row, inRange ? value : Format("%s Warning!", value));
}

}  // namespace

void WriteCopperText(ImpedanceSolve& s, double thickness) {
  ShowTotalCopper(s.page, s.c.totalCopper, thickness, s.units);
}

void WriteImpedanceResults(ImpedanceSolve& s, double zo, std::string_view zoFormat, double tpdPerInch,
                           ResultGuard guard) {
  s.v.CharacteristicImpedance = zo;
  s.page.show(s.c.zo, zoFormat, zo);

  // Delay arrives per inch; Metric divides by kCmPerInch to get per cm, and the capacitance and
  // inductance then use that per-cm delay.
  const double tpd = s.units == Units::Metric ? Div(tpdPerInch, kCmPerInch) : tpdPerInch;
  WriteGuarded(s, s.c.tpd, tpd, s.units == Units::Metric ? "%.4f ps/cm" : "%.4f ps/in", guard);
  // Capacitance is delay over Zo: 150 ps/in at 50 Ohms gives 3 pF/in.
  const double co = Div(tpd, zo);
  WriteGuarded(s, s.c.co, co, s.units == Units::Metric ? "%.4f pF/cm" : "%.4f pF/in", guard);
  // Inductance is Zo squared times capacitance, in pH, divided by 1000 to give nH: 50 Ohms and 3
  // pF/in give 7500/1000 = 7.5 nH/in.
  const double lo = Mul(Mul(zo, zo), co) / 1000;
  WriteGuarded(s, s.c.lo, lo, s.units == Units::Metric ? "%.4f nH/cm" : "%.4f nH/in", guard);
}

void WriteRestriction(ImpedanceSolve& s, Label& line, std::string_view text) {
  line.setCaption(LocalizeDecimalPoints(std::string(text), s.page.decimalComma()));
}

void WriteRangeRow(ImpedanceSolve& s, Label& row, double value, double lo, double hi) {
  const bool inRange = lo <= CheckNumber(value) && value <= hi;
  // In-range values use the general format, and out-of-range ones use one decimal, so 4.2 mils
  // shows "4.2 Warning!".
  WriteRow(s, row, inRange, inRange ? FormatGeneralFloat(value) : Format("%.1f", value));
}

void WriteImpedanceRow(ImpedanceSolve& s, double zo) {
  WriteRow(s, s.c.impedanceRow, kZoLow <= CheckNumber(zo) && zo <= kZoHigh, Format("%.4f", zo));
}

}  // namespace cq

/*
 * Solves the dual stripline structure. Base copper, width, conductor spacing and height are
 * converted to mils and stored in the working values. They are passed with Er to
 * DualStriplineImpedance, and the resulting Zo is written with the stripline delay, guarded
 * against non-positive results.
 */
#include "calc/tline/dual_stripline_model.h"
#include "calc/tline/impedance/impedance_blocks.h"
#include "calc/tline/impedance/impedance_output.h"
#include "calc/tline/stripline_model.h"
#include "platform/unit_factors.h"
#include "platform/numbers.h"

namespace cq {

namespace {

constexpr std::string_view kSpacingMessage = "Conductor spacing cannot be less than or equal to zero.";

}  // namespace

void SolveDualStriplineBlock(ImpedanceSolve& s) {
  WorkingValues& v = s.v;
  // An inner conductor: base copper only. The formula takes mils.
  const auto mils = [&s](double length) { return s.units == Units::Metric ? MmToMils(length) : length; };
  // The copper text gets the thickness in the page's own unit before conversion, while the working
  // value holds mils.
  WriteCopperText(s, v.BaseCopperThickness);
  const double t = mils(v.BaseCopperThickness);
  v.TotalCopperThickness = t;

  const double w = mils(ParseLocaleFloat(s.c.width.text()));
  v.ConductorWidth = w;
  const double c = mils(ReadStructureLength(s, s.c.second, kSpacingMessage));
  v.ConductorSpacing = c;
  const double h = mils(ParseLocaleFloat(s.c.height.text()));
  v.ConductorHeight = h;

  const double er = v.SubstrateEr;
  WriteImpedanceResults(s, DualStriplineImpedance(w, h, c, t, er), "%.3f Ohms", StriplineDelayPsPerInch(er),
                        ResultGuard::ErrorIfNotPositive);
}

}  // namespace cq

/*
 * Shows a total copper thickness on a label: the value as mils in Imperial, or mm times 1000 in
 * Metric, multiplied with or without the overflow check.
 */
#include "calc/conductor/total_copper_text.h"

#include "platform/checked_math.h"

namespace cq {

void ShowTotalCopper(const PageContext& page, Label& label, double thickness, Units units, UmOverflow overflow,
                     const char* umFormat) {
  if (units == Units::Imperial) {
    page.show(label, "%.2f mils", thickness);
    return;
  }
  const double um = overflow == UmOverflow::Raises ? Mul(thickness, 1000) : thickness * 1000;
  page.show(label, umFormat, um);
}

}  // namespace cq

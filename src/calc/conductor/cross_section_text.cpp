/*
 * Turns a cross-section area into text: square mm to four decimals, square mils to two.
 */
#include "calc/conductor/cross_section_text.h"

#include "platform/format.h"

namespace cq {

std::string CrossSectionText(double area, Units units) {
  return units == Units::Metric ? Format("%.4f Sq.mm", area) : Format("%.2f Sq.mils", area);
}

}  // namespace cq

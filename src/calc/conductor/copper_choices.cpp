/*
 * Gathers the copper radios, the manual boxes and the manual flag of the Program Options into one
 * CopperSelection; a units item that maps to no unit system counts as Imperial.
 */
#include "calc/conductor/copper_choices.h"

#include "platform/units.h"

namespace cq {

CopperSelection CopperSelectionOf(const CopperControls& main, const ProgramOptionsControls& options) {
  CopperSelection s;
  s.units = UnitsOfItem(main.units.itemIndex()).value_or(Units::Imperial);
  s.baseItem = main.baseCopper.itemIndex();
  s.platingItem = main.plating.itemIndex();
  s.manual = options.manualCopper.checked();
  s.baseText = main.manualBase.text();
  s.platingText = main.manualPlating.text();
  return s;
}

}  // namespace cq

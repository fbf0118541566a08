/*
 * Switches the Options panel between the copper-weight radios and the manual thickness boxes. The
 * constructor looks up every control once on the main form. useManualBoxes asks the active page
 * which boxes to enable for the layer radio's current item, then writes the defaults through
 * WriteManualCopperDefaults, which the splash also calls.
 */
#include "settings/manual_copper_boxes.h"

#include <array>

#include "app/calculator_page.h"
#include "platform/control_group.h"
#include "platform/numbers.h"

namespace cq {

void WriteManualCopperDefaults(Edit& base, Edit& plating, Units units, DecimalMode mode) {
  // The Metric defaults have no decimal point, so they are written in every decimal mode,
  // including Unknown.
  if (units == Units::Metric) {
    base.setText("18");
    plating.setText("35");
    return;
  }
  if (mode == DecimalMode::Unknown) return;
  const bool comma = mode == DecimalMode::Comma;
  base.setText(LocalizeDecimalPoint("0.7", comma));
  plating.setText(LocalizeDecimalPoint("1.4", comma));
}

ManualCopperBoxes::ManualCopperBoxes(Frame main)
    : main_(main),
      baseRadio_(main.form().radio("RadioGroup4")),
      platingRadio_(main.form().radio("RadioGroup1")),
      baseBox_(main.form().groupBox("GroupBox31")),
      platingBox_(main.form().groupBox("GroupBox32")),
      base_(main.form().edit("Edit136")),
      plating_(main.form().edit("Edit138")),
      platingUnit_(main.form().edit("Edit139")),
      layer_(main.form().radio("RadioGroup3")) {}

void ManualCopperBoxes::useRadios() const {
  baseRadio_.setVisible(true);
  platingRadio_.setVisible(true);
  baseBox_.setVisible(false);
  platingBox_.setVisible(false);
}

void ManualCopperBoxes::useManualBoxes() const {
  baseRadio_.setVisible(false);
  platingRadio_.setVisible(false);
  baseBox_.setVisible(true);
  platingBox_.setVisible(true);
  const CalculatorPage* page = main_.activePage();
  // With no active page the boxes take a default-constructed ManualCopperEnabled.
  const ManualCopperEnabled enabled = page != nullptr ? page->manualCopperEnabled(layer_.itemIndex()) : ManualCopperEnabled{};
  baseBox_.setEnabled(enabled.base);
  // The plating box, its edit and its unit box are enabled or disabled together.
  SetEnabled(std::array<Control*, 3>{&platingBox_, &plating_, &platingUnit_}, enabled.plating);
  // With neither system chosen the boxes get the Metric defaults.
  const Units units = main_.chosenUnits() == Units::Imperial ? Units::Imperial : Units::Metric;
  // The defaults overwrite whatever the boxes held each time they are shown.
  WriteManualCopperDefaults(base_, plating_, units, main_.decimalMode());
}

}  // namespace cq

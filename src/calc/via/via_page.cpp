/*
 * Runs the Via Properties page. It binds the controls, sends every solve to solver_, and supplies
 * the plane selection and the layout table. After a layer-set layout it writes that set's
 * defaults, and it arranges the single-via and differential layouts. CheckBox5 changes only which
 * opening picture is shown and then asks for a solve.
 */
#include "calc/via/via_page.h"

#include <string>

#include "app/program_options_controls.h"
#include "calc/via/single_via_model.h"
#include "calc/via/via_controls.h"
#include "calc/via/via_defaults.h"
#include "calc/via/via_layouts.h"
#include "calc/via/via_selection_layouts.h"
#include "platform/units.h"

namespace cq {

ViaPage::ViaPage(PageContext context, Temperatures& temperatures)
    : PageOf(context), temperatures_(temperatures) {}

ViaPage::~ViaPage() = default;

void ViaPage::registerHandlers(HandlerRegistry& handlers) {
  handlers.add("TForm1.CheckBox5Click", this, &ViaPage::CheckBox5Click);
}

void ViaPage::attach(Form& form) { c_.bind(form); }

void ViaPage::solve(Control*) { SolveViaProperties(); }

void ViaPage::SolveViaProperties() { solver_.SolveViaProperties(); }

// The selection is a function-local static, built on the first call and returned by address on
// every later call.
const PlaneSelection* ViaPage::planeSelection() const {
  static const PlaneSelection selection{" Property Selection ",
                                        "Select between single via properties and differential via properties.",
                                        {"Via Properties", "Differential Vias"}};
  return &selection;
}

const LayoutTable* ViaPage::structureLayouts() const { return &ViaLayouts(); }

void ViaPage::afterStructureLayout(int item) {
  const Units units = page().units();
  // The plating unit caption is written even when ViaDefaults returns nothing, so it still follows
  // the unit system in Unknown decimal mode.
  c_->platingUnit.setText(units == Units::Metric ? "mm" : "mils");
  // A new layer set starts from its own defaults, replacing what was typed.
  if (auto defaults = ViaDefaults(item, units, page().decimalMode())) {
    c_->heightOrOpeningWidth.setText(defaults->height);
    c_->hole.setText(defaults->hole);
    c_->plating.setText(defaults->plating);
  }
}

// Height, hole and plating are the same texts ViaDefaults gives for an Imperial 2 Layer or Multi
// Layer via. Pad and opening have no per-layer-set default and start here at 20 and 40.
void ViaPage::writeStartingTexts() {
  c_->hole.setText("10");
  c_->pad.setText("20");
  c_->opening.setText("40");
  c_->heightOrOpeningWidth.setText("62");
  c_->plating.setText("1");
}

void ViaPage::showOpeningPicture() {
  const bool full = c_->fullPlane.checked();
  c_->fullOpening.setVisible(full);
  c_->ownOpenings.setVisible(!full);
}

void ViaPage::showIpcMode() {
  ShowIpcMode(c_->ipcMode, page().programOptions().ipcVersion.itemIndex());
}

void ViaPage::layOut(int item) {
  if (item == kSingleViaLayout) {
    // The height row is enabled only when the program options choose the IPC version with
    // modifiers.
    const bool withModifiers = page().programOptions().ipcVersion.itemIndex() == kIpcWithModifiers;
    for (Control* c : c_->heightRow) c->setEnabled(withModifiers);
    c_->fullPlane.setChecked(false);
    // Laid out before the layer set moves: its solve then sees the page whole.
    c_->selection.apply(item);
    // Runs the Multi Layer layout when the item changes.
    c_->layerSet.setItemIndex(kViaMultiLayer);
  }
  // The differential layout moves the layer set first and then applies the selection, the reverse
  // of the single-via order. After that it shows the opening picture that matches the full-plane
  // box.
  if (item == kDifferentialViaLayout) {
    c_->layerSet.setItemIndex(kViaMultiLayer);
    c_->selection.apply(item);
    showOpeningPicture();
  }
}

void ViaPage::CheckBox5Click(Control* sender) {
  // The box chooses the picture only; no formula reads it.
  showOpeningPicture();
  page().solve(sender);
}

}  // namespace cq

/*
 * Wires the click handlers of the Conductor Properties page and the hooks the page framework calls
 * on layout, activation and option changes. Each handler first sets captions, visible rows and
 * enabled states on the shared controls bound in attach. It then asks the page to solve, which
 * reaches the solver through solve. " Solve For " swaps the meaning of Edit15 and Edit17 between
 * width and current and forces the etch factor to None while solving for width. The DC box hides
 * the skin-depth row and solves only when it is unticked.
 */
#include "calc/conductor/conductor_properties_page.h"

#include <optional>
#include <string>

#include "calc/conductor/conductor_properties_controls.h"
#include "calc/conductor/conductor_properties_layouts.h"
#include "calc/conductor/conductor_properties_model.h"
#include "calc/conductor/copper_choices.h"
#include "platform/control_group.h"
#include "platform/units.h"
#include "settings/etch_factor_display.h"

namespace cq {

ConductorPropertiesPage::ConductorPropertiesPage(PageContext context, Temperatures& temperatures)
    : PageOf(context), temperatures_(temperatures) {}

ConductorPropertiesPage::~ConductorPropertiesPage() = default;

void ConductorPropertiesPage::registerHandlers(HandlerRegistry& handlers) {
  handlers.add("TForm1.RadioGroup8Click", this, &ConductorPropertiesPage::RadioGroup8Click);
  handlers.add("TForm1.RadioGroup15Click", this, &ConductorPropertiesPage::RadioGroup15Click);
  handlers.add("TForm1.RadioGroup2Click", this, &ConductorPropertiesPage::RadioGroup2Click);
  handlers.add("TForm1.CheckBox1Click", this, &ConductorPropertiesPage::CheckBox1Click);
}

void ConductorPropertiesPage::solve(Control* sender) { solver_.SolveConductorProperties(sender); }

const LayoutTable* ConductorPropertiesPage::structureLayouts() const { return &ConductorPropertiesLayouts(); }

// The cross-section picture is redrawn after each structure layout, from the current layer,
// parallel and plane items.
void ConductorPropertiesPage::afterStructureLayout(int) { c_->crossSectionPicture.show(); }

// Binds the shared controls that every handler and hook here reaches through c_.
void ConductorPropertiesPage::attach(Form& form) { c_.bind(form); }

void ConductorPropertiesPage::activationExtras() {
  const ProgramOptionsControls& options = page().programOptions();
  // On each activation the IPC mode label and the etch pictures are reset from the Program
  // Options, which may have changed while the page was hidden.
  ShowIpcMode(c_->ipcMode, options.ipcVersion.itemIndex());
  c_->etchFactor.show(options.etchFactor.itemIndex());
  const int plane = c_->planePresent.itemIndex();
  // A plane item other than No or Yes leaves the plane weight radio enabled or disabled as it was.
  if (plane == kNo) c_->planeWeight.setEnabled(false);
  if (plane == kYes) c_->planeWeight.setEnabled(true);
}

void ConductorPropertiesPage::etchFactorChanged(int item) { c_->etchFactor.show(item); }

void ConductorPropertiesPage::swap_current_width_labels(Control* sender) {
  const int solveFor = c_->solveFor.itemIndex();
  const std::optional<Units> units = page().chosenUnits();
  Edit& unit = c_->widthOrCurrentUnit;
  // Amperage needs the units for the width's unit text. With no units chosen neither branch runs
  // and the captions stay, but the page still solves.
  if (solveFor == kAmperage && units) {
    c_->resultCaption.setCaption("Conductor Current");
    c_->widthOrCurrentCaption.setCaption("Conductor Width");
    c_->widthOrCurrent.setHint("Enter the width of the conductor.");
    unit.setText(units == Units::Metric ? "mm" : "mils");
    unit.setLeft(508);
    unit.setWidth(41);
    // The etch note is shown only while solving for width, the state in which the etch factor is
    // held at None.
    SetVisible(c_->etchNote, false);
  } else if (solveFor == kConductorWidth) {
    c_->resultCaption.setCaption("Conductor Width");
    c_->widthOrCurrentCaption.setCaption("Conductor Current");
    c_->widthOrCurrent.setHint("Enter the desired amperage of the conductor.");
    unit.setText("Amps");
    unit.setLeft(493);
    unit.setWidth(50);
    SetVisible(c_->etchNote, true);
  }
  // The number in Edit15 stays: a width becomes a current and the reverse.
  page().solve(sender);
}

void ConductorPropertiesPage::RadioGroup8Click(Control* sender) {
  // Captions and the solve come first; the etch radio is changed only afterwards.
  swap_current_width_labels(sender);
  RadioGroup& etch = page().programOptions().etchFactor;
  const int solveFor = c_->solveFor.itemIndex();
  if (solveFor == kAmperage) {
    // Going back to amperage only re-enables the etch radio; the None set earlier stays until the
    // user picks another item.
    etch.setEnabled(true);
  } else if (solveFor == kConductorWidth) {
    // The width is area over thickness only without an etch factor; the
    // etch radio's own click stores "None" and solves again.
    etch.setItemIndex(kEtchNone);
    etch.setEnabled(false);
    // The notice comes on every switch to width, also when the etch factor was None already.
    page().dialogs().showInfo("Solving for conductor width only works with etch factor set to none");
  }
}

void ConductorPropertiesPage::RadioGroup15Click(Control* sender) {
  c_->crossSectionPicture.show();
  const int parallel = c_->parallel.itemIndex();
  // With parallel conductors the count row appears and the area shown is the total over all
  // conductors.
  if (parallel == kNo) {
    SetVisible(c_->countRow, false);
    c_->crossSectionCaption.setCaption("Conductor Cross Section");
  } else if (parallel == kYes) {
    SetVisible(c_->countRow, true);
    c_->crossSectionCaption.setCaption("Total Cross Section");
  }
  page().solve(sender);
}

void ConductorPropertiesPage::RadioGroup2Click(Control* sender) {
  c_->crossSectionPicture.show();
  const int plane = c_->planePresent.itemIndex();
  if (plane == kNo) {
    SetVisible(c_->planeRow, false);
    // Without a plane, its weight radio is disabled as well as its distance row hidden.
    c_->planeWeight.setEnabled(false);
  } else if (plane == kYes) {
    SetVisible(c_->planeRow, true);
    c_->planeWeight.setEnabled(true);
  }
  page().solve(sender);
}

void ConductorPropertiesPage::CheckBox1Click(Control* sender) {
  const bool dc = c_->dc.checked();
  SetVisible(c_->skinDepthRow, !dc);
  // The frequency typed before is not restored.
  c_->frequency.setText(dc ? "DC" : "1");
  c_->frequency.setEnabled(!dc);
  // DC empties the frequency's unit box; unticking puts back "MHz" along with the "1".
  c_->frequencyUnit.setText(dc ? "" : "MHz");
  c_->frequencyUnit.setEnabled(!dc);
  // Ticking does not solve: the results other than the skin depth stay.
  if (!dc) page().solve(sender);
}

}  // namespace cq

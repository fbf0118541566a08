/*
 * Runs the Embedded Resistors page. The type radio picks an additive, subtractive or annular
 * resistor, and RadioGroup11Click lays the shared controls out for that type, then solves. For the
 * rectangular types the two input fields are length and width and the result is ohms; for the ring
 * they are inside diameter and target resistance and the result is the outer diameter.
 * SolveEmbeddedResistors does nothing until units are chosen, then dispatches on the same radio
 * index.
 */
#include "calc/electrical/embedded_resistors_page.h"

#include "calc/electrical/embedded_resistor_model.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace cq {

// Bound once, when the window is built.
struct EmbeddedResistorsPage::Controls {
  Form& f;
  RadioGroup& type = f.radio("RadioGroup11");
  Image& additivePicture = f.image("Image25");
  Image& subtractivePicture = f.image("Image26");
  Image& annularPicture = f.image("Image27");
  // The contact area's key never changes; bound so that a missing one fails at start.
  Control& contactShape = f.control("Shape3");
  Label& contactCaption = f.label("Label247");
  Control& overlapShape = f.control("Shape4");
  Label& overlapCaption = f.label("Label248");
  Control& resistorShape = f.control("Shape5");
  Label& resistorCaption = f.label("Label249");
  Edit& sheetResistance = f.edit("Edit154");
  Label& firstInputCaption = f.label("Label251");
  Edit& firstInput = f.edit("Edit157");
  Label& secondInputCaption = f.label("Label252");
  Edit& secondInput = f.edit("Edit158");
  Edit& secondInputUnit = f.edit("Edit165");
  Edit& area = f.edit("Edit161");
  Label& thicknessCaption = f.label("Label254");
  Edit& thickness = f.edit("Edit162");
  Label& resultCaption = f.label("Label255");
  Edit& result = f.edit("Edit163");
};

namespace {
// Item indexes of the type radio; the layout and the solve both dispatch on them.
constexpr int kAdditive = 0;
constexpr int kSubtractive = 1;
constexpr int kAnnular = 2;
}  // namespace

void EmbeddedResistorsPage::registerHandlers(HandlerRegistry& handlers) {
  handlers.add("TForm1.RadioGroup11Click", this, &EmbeddedResistorsPage::RadioGroup11Click);
}

void EmbeddedResistorsPage::solve(Control* sender) { SolveEmbeddedResistors(sender); }

void EmbeddedResistorsPage::attach(Form& form) { c_.bind(form); }

// An index outside 0..2 lays nothing out but still solves, and the solve then writes nothing.
void EmbeddedResistorsPage::RadioGroup11Click(Control* sender) {
  const int type = c_->type.itemIndex();
  if (type == kAdditive || type == kSubtractive) layOutRectangular(type);
  if (type == kAnnular) layOutAnnular();
  page().solve(sender);
}

// Shows only the passed picture and hides the other two.
void EmbeddedResistorsPage::showPicture(Image& picture) {
  for (Image* each : {&c_->additivePicture, &c_->subtractivePicture, &c_->annularPicture})
    each->setVisible(each == &picture);
}

void EmbeddedResistorsPage::layOutRectangular(int type) {
  // The rectangular types hide the thickness row, since only the ring writes a thickness.
  c_->thickness.setVisible(false);
  c_->thicknessCaption.setVisible(false);
  showPicture(type == kAdditive ? c_->additivePicture : c_->subtractivePicture);
  c_->overlapCaption.setCaption(type == kAdditive ? "Material overlap area" : "Soldermask overlap area");
  c_->overlapCaption.setVisible(true);
  c_->overlapShape.setVisible(true);
  // The resistor shape and caption sit at 96 and 104 here, and move to 64 and 72 in the ring
  // layout, where the overlap shape is hidden.
  c_->resistorShape.setTop(96);
  c_->resistorCaption.setTop(104);
  c_->firstInputCaption.setCaption("Length (L)");
  c_->secondInputCaption.setCaption("Width (W)");
  c_->thicknessCaption.setCaption("Power");
  c_->resultCaption.setCaption("Ohms");
  // The unit text is chosen from the units at layout time.
  c_->secondInputUnit.setText(page().units() == Units::Metric ? "mm" : "mils");
  c_->secondInputUnit.setLeft(140);
  c_->secondInputUnit.setWidth(37);
  c_->secondInput.setHint("Enter the width of the resistive material.");
}

void EmbeddedResistorsPage::layOutAnnular() {
  c_->thickness.setVisible(true);
  c_->thicknessCaption.setVisible(true);
  showPicture(c_->annularPicture);
  c_->overlapCaption.setVisible(false);
  c_->overlapShape.setVisible(false);
  c_->resistorShape.setTop(64);
  c_->resistorCaption.setTop(72);
  c_->firstInputCaption.setCaption("Inside Diameter");
  c_->secondInputCaption.setCaption("Target Resistance");
  c_->resultCaption.setCaption("Outer Diameter");
  c_->thicknessCaption.setCaption("Resistor Thickness");
  c_->secondInputUnit.setText("Ohms");
  c_->secondInputUnit.setLeft(124);
  c_->secondInputUnit.setWidth(53);
  // Every choice of the ring starts from its own example.
  c_->firstInput.setText("20");
  c_->secondInput.setText("10");
  c_->secondInput.setHint("Enter the target resistor value in ohms.");
}

void EmbeddedResistorsPage::SolveEmbeddedResistors(Control* /*sender*/) {
  if (!page().unitsChosen()) return;
  const Units units = page().units();
  const int type = c_->type.itemIndex();
  if (type == kAdditive || type == kSubtractive) solveRectangular(units);
  if (type == kAnnular) solveAnnular(units);
}

// The model returns both area and resistance; the area format follows the units (three decimals in
// Sq.mm, two in Sq.mils), while ohms always show three decimals.
void EmbeddedResistorsPage::solveRectangular(Units units) {
  const double length = ParseLocaleFloat(c_->firstInput.text());
  const double width = ParseLocaleFloat(c_->secondInput.text());
  const double sheet = ParseLocaleFloat(c_->sheetResistance.text());
  if (units == Units::Metric) {
    const RectangularResistor r = RectangularResistorMetric(length, width, sheet);
    page().show(c_->area, "%.3f Sq.mm", r.area);
    page().show(c_->result, "%.3f Ohms", r.ohms);
  } else {
    const RectangularResistor r = RectangularResistorImperial(length, width, sheet);
    page().show(c_->area, "%.2f Sq.mils", r.area);
    page().show(c_->result, "%.3f Ohms", r.ohms);
  }
}

// The outer diameter comes from the sheet resistance, the inside diameter and the target;
// thickness and area are then derived from the two diameters. In this layout the thickness field
// is therefore an output.
void EmbeddedResistorsPage::solveAnnular(Units units) {
  const double sheet = ParseLocaleFloat(c_->sheetResistance.text());
  const double inside = ParseLocaleFloat(c_->firstInput.text());
  const double target = ParseLocaleFloat(c_->secondInput.text());
  const double outer = units == Units::Metric ? AnnularOuterDiameterMetric(sheet, inside, target)
                                              : AnnularOuterDiameterImperial(sheet, inside, target);
  page().show(c_->result, units == Units::Metric ? "%.4f mm" : "%.2f mils", outer);
  page().show(c_->thickness, units == Units::Metric ? "%.4f mm" : "%.2f mils", RingThickness(outer, inside));
  page().show(c_->area, units == Units::Metric ? "%.4f Sq.mm" : "%.2f Sq.mils", RingArea(outer, inside));
}

}  // namespace cq

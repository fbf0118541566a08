/*
 * Solves the planar inductor page. It reads the turn count, trace width, spacing and outer
 * diameter. In Imperial it scales the three lengths by kUmPerMil. It then derives the inner
 * diameter and fill factor and shows them along with the inductance, using the coefficients of the
 * shape chosen in RadioGroup3. attach binds Controls to the form once, and both solve and
 * SolvePlanarInductors end here.
 */
#include "calc/electrical/planar_inductors_page.h"

#include "calc/electrical/planar_inductor_layouts.h"
#include "calc/electrical/planar_inductor_model.h"
#include "platform/unit_factors.h"
#include "platform/checked_math.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/units.h"

namespace cq {

// Bound once, when the window is built.
struct PlanarInductorsPage::Controls {
  Form& f;
  RadioGroup& shape = f.radio("RadioGroup3");
  Edit& turns = f.edit("Edit88");
  Edit& width = f.edit("Edit89");
  Edit& spacing = f.edit("Edit91");
  Edit& outer = f.edit("Edit92");
  Edit& inner = f.edit("Edit94");
  Edit& fill = f.edit("Edit93");
  Edit& inductance = f.edit("Edit90");
};

void PlanarInductorsPage::solve(Control* sender) { SolvePlanarInductors(sender); }

const LayoutTable* PlanarInductorsPage::structureLayouts() const { return &InductorLayouts(); }

void PlanarInductorsPage::attach(Form& form) { c_.bind(form); }

void PlanarInductorsPage::SolvePlanarInductors(Control* /*sender*/) {
  // Without a shape item there are no coefficients to compute with.
  const auto shape = InductorShapeCoefficients(c_->shape.itemIndex());
  // An item index with no coefficients ends the solve before any field is read or written, so
  // every output keeps its previous text.
  if (!shape) return;
  const double turns = NormalizeDecimalInput(c_->turns.text());
  double width = NormalizeDecimalInput(c_->width.text());
  double spacing = NormalizeDecimalInput(c_->spacing.text());
  double outer = NormalizeDecimalInput(c_->outer.text());
  const Units units = page().units();
  // Turns are a count and stay unscaled; only width, spacing and outer diameter are converted.
  if (units == Units::Imperial) {
    width = Mul(width, kUmPerMil);
    spacing = Mul(spacing, kUmPerMil);
    outer = Mul(outer, kUmPerMil);
  }
  const double inner = InnerDiameter(turns, width, spacing, outer);
  // A non-positive inner diameter only raises a notice: the solve goes on and writes the inner
  // diameter, fill factor and inductance from it.
  if (inner <= 0) page().dialogs().showInfo("Inner diameter too small");
  // Metric shows the computed value as is, while Imperial divides by kUmPerMil, undoing the
  // scaling done on the inputs.
  page().show(c_->inner, "%.3f", units == Units::Metric ? inner : inner / kUmPerMil);
  const double fill = FillFactor(outer, inner);
  page().show(c_->fill, "%.4f", fill);
  page().show(c_->inductance, "%.4f", PlanarInductance(*shape, turns, outer, inner, fill));
}

}  // namespace cq

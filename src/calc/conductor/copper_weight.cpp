/*
 * Turns a CopperSelection into base and plating thicknesses, either from the manual boxes or from
 * the rows behind the base and plating radios, in mils or millimetres. An item outside its rows
 * leaves that output as the caller had it, so the caller's earlier value stays.
 */
#include "calc/conductor/copper_weight.h"

#include "options/copper_items.h"
#include "platform/checked_math.h"
#include "platform/numbers.h"

namespace cq {

namespace {

std::optional<double> lookUp(CopperRadio radio, int item, Units units) {
  const std::span<const CopperRow> rows = CopperRows(radio);
  // A negative item, or one at or past the row count, gives no value.
  if (item < 0 || static_cast<std::size_t>(item) >= rows.size()) return std::nullopt;
  const CopperRow& row = rows[static_cast<std::size_t>(item)];
  return units == Units::Metric ? row.mm : row.mils;
}

}  // namespace

std::optional<double> BaseCopperThicknessOf(int item, Units units) { return lookUp(CopperRadio::Base, item, units); }

std::optional<double> PlatingThicknessOf(int item, Units units) { return lookUp(CopperRadio::Plating, item, units); }

double ManualCopperThickness(double boxValue, Units units) {
  // Metric box values are divided by 1000: 35 in the box gives 0.035; imperial values pass through
  // unchanged.
  return units == Units::Metric ? boxValue / 1000 : boxValue;
}

void CopperWeightThickness(const CopperSelection& selection, double& base, double& plating) {
  if (selection.manual) {
    base = ManualCopperThickness(ParseLocaleFloat(selection.baseText), selection.units);
    plating = ManualCopperThickness(ParseLocaleFloat(selection.platingText), selection.units);
    return;
  }
  if (auto value = BaseCopperThicknessOf(selection.baseItem, selection.units)) base = *value;
  if (auto value = PlatingThicknessOf(selection.platingItem, selection.units)) plating = *value;
}

// The total copper is the plating added to the base: 1.4 and 1.4 give 2.8.
double OuterCopperThickness(double base, double plating) { return Add(plating, base); }

}  // namespace cq

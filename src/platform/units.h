#pragma once
// The two unit systems of the Units switch, numbered as its radio's items,
// carried from the page context into the models.
#include <optional>

namespace cq {

enum class Units { Imperial, Metric };

// The unit system of a Units radio item; none for no selection or any other item.
constexpr std::optional<Units> UnitsOfItem(int item) {
  if (item == static_cast<int>(Units::Imperial)) return Units::Imperial;
  if (item == static_cast<int>(Units::Metric)) return Units::Metric;
  return std::nullopt;
}

constexpr int ItemOfUnits(Units units) { return static_cast<int>(units); }

}  // namespace cq

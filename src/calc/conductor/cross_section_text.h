#pragma once
// The cross-section as the conductor pages show it, before the decimal
// point is localized: square mils with two decimals, square mm with four.
#include <string>

#include "platform/units.h"

namespace cq {

std::string CrossSectionText(double area, Units units);

}  // namespace cq

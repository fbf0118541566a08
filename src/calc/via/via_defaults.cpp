/*
 * Chooses the default texts of a layer set. Each text is first written with a point, and the point
 * becomes a comma when the decimal mode is Comma. A layer set outside 0 to 2 gets nothing.
 */
#include "calc/via/via_defaults.h"

#include "calc/via/single_via_model.h"
#include "platform/numbers.h"

namespace cq {

std::optional<ViaDefaultTexts> ViaDefaults(int layerSet, Units units, DecimalMode decimalMode) {
  if (layerSet < kVia2Layer || layerSet > kViaMicrovia) return std::nullopt;
  bool microvia = layerSet == kViaMicrovia;
  // Whole mils read the same in either decimal mode, so they are written in any.
  if (units == Units::Imperial && !microvia) return ViaDefaultTexts{"62", "10", "1"};
  if (decimalMode == DecimalMode::Unknown) return std::nullopt;
  // Only Microvia has separate Imperial and Metric texts. Metric 2 Layer and Multi Layer share one
  // set, and the Imperial 2 Layer and Multi Layer case returned above.
  ViaDefaultTexts point = microvia ? (units == Units::Metric ? ViaDefaultTexts{"0.127", "0.127", "0.01778"}
                                                             : ViaDefaultTexts{"5", "5", "0.7"})
                                   : ViaDefaultTexts{"1.575", "0.254", "0.0254"};
  bool comma = decimalMode == DecimalMode::Comma;
  return ViaDefaultTexts{LocalizeDecimalPoint(point.height, comma), LocalizeDecimalPoint(point.hole, comma),
                         LocalizeDecimalPoint(point.plating, comma)};
}

}  // namespace cq

/*
 * Picks the conductor length limits and their notices by unit system. Imperial limits are whole
 * mils and metric ones millimetres, and only the texts of the metric minimum depend on the decimal
 * separator.
 */
#include "calc/conductor/conductor_properties_limits.h"

#include "platform/unit_factors.h"

namespace cq {

double MinimumLength(Units units) { return units == Units::Metric ? kMmPerMil : 1; }

double MaximumConductorLength(Units units) { return units == Units::Metric ? 30480 : 1200000; }

std::optional<LimitNotice> MinimumLengthNotice(std::string_view subject, Units units, DecimalMode decimalMode) {
  std::string start(subject);
  if (units == Units::Imperial) return LimitNotice{start + "1mil", "1"};
  if (decimalMode == DecimalMode::Point) return LimitNotice{start + "0.0254mm", "0.0254"};
  if (decimalMode == DecimalMode::Comma) return LimitNotice{start + "0,0254mm", "0,0254"};
  // Metric with the decimal mode not yet known gives no notice, so the caller neither shows a
  // message nor rewrites the field.
  return std::nullopt;
}

LimitNotice MaximumConductorLengthNotice(Units units) {
  if (units == Units::Metric) return {"Max conductor length can't be greater than 30480mm", "30480"};
  return {"Max conductor length can't be greater than 1200000mils", "1200000"};
}

}  // namespace cq

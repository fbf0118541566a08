/*
 * Builds the ordered list of the Via Properties input checks from the unit system, the layout, the
 * layer set and the decimal mode. It also builds the notice for an empty hole. Checks collects the
 * entries. Any entry whose text would need a decimal separator is left out while the decimal mode
 * is Unknown, so the list can be shorter. ViaLimit decides whether a value is refused, and ValueOf
 * picks the parsed input that a check's field refers to.
 */
#include "calc/via/via_input_checks.h"

#include "app/input_messages.h"
#include "calc/via/single_via_model.h"
#include "platform/unit_factors.h"

namespace cq {

namespace {

// Whether a limit is written in comma form; nothing at all is written
// while the decimal mode is not known.
std::optional<bool> CommaIn(DecimalMode decimalMode) {
  if (decimalMode == DecimalMode::Point) return false;
  if (decimalMode == DecimalMode::Comma) return true;
  return std::nullopt;
}

// The longest via, one inch in each unit system.
constexpr double kLongestViaMils = 1000;
constexpr double kLongestViaMm = 25.4;
// The widest plane opening; 39.37 is the Metric table's own number, not a conversion.
constexpr double kWidestOpeningMils = 1000;
constexpr double kWidestOpeningMm = 39.37;

ViaLimit Above(double limit) { return {ViaLimit::Kind::Above, limit}; }

ViaLimit Below(double limit) { return {ViaLimit::Kind::Below, limit}; }

class Checks {
 public:
  // kMost is the longest list: 2 hole, 3 pad, 3 opening, 2 height, 2 plating and 2 Er checks of an
  // Imperial Multi Layer single via.
  explicit Checks(const ViaCheckContext& context) : c_(context) { list.reserve(kMost); }

  // A Metric limit whose message and field follow the decimal mode; an
  // Imperial one is written as is.
  void limit(ViaField field, ViaLimit refuses, std::string_view start, std::string_view imperial,
             std::string_view metric, std::string_view unitImperial, std::string_view unitMetric) {
    // Imperial limits are whole numbers, so their message and field text use the Imperial string
    // unchanged in any decimal mode.
    if (c_.units == Units::Imperial) {
      add(field, refuses, ViaCheckText::Limit(start, imperial, false, unitImperial), imperial);
      return;
    }
    // In Metric the field text is only the number, localized with no start or unit. For example,
    // "9.8425" becomes "9,8425" in Comma mode.
    if (auto comma = CommaIn(c_.decimalMode))
      add(field, refuses, ViaCheckText::Limit(start, metric, *comma, unitMetric),
          ViaCheckText::Limit({}, metric, *comma));
  }

  // A limit that follows the decimal mode in both unit systems.
  void limitInMode(ViaField field, ViaLimit refuses, std::string_view start, std::string_view pointForm,
                   std::string_view unit) {
    // This check is dropped in Unknown mode even in Imperial, because its limit text, such as
    // "0.1", carries a decimal.
    if (auto comma = CommaIn(c_.decimalMode))
      add(field, refuses, ViaCheckText::Limit(start, pointForm, *comma, unit),
          ViaCheckText::Limit({}, pointForm, *comma));
  }

  // A computed sum written in the separator of the locale; the message
  // names the step in the decimal mode.
  void sum(ViaField field, std::string_view start, std::string_view imperialStep, std::string_view metricStep,
           double value) {
    if (c_.units == Units::Imperial) {
      // The message names the step, such as 2mils, while the field gets the computed sum. For
      // example, hole 10 refuses an opening below 12 and writes 12.
      add(field, Below(value), ViaCheckText::Limit(start, imperialStep, false), ViaCheckText::Number(value));
      return;
    }
    if (auto comma = CommaIn(c_.decimalMode))
      add(field, Below(value), ViaCheckText::Limit(start, metricStep, *comma), ViaCheckText::Number(value));
  }

  void add(ViaField field, ViaLimit refuses, ViaCheckText message, ViaCheckText text) {
    list.push_back({field, refuses, message, text});
  }

  std::vector<ViaCheck> list;

 private:
  static constexpr size_t kMost = 14;  // every check of the single via
  const ViaCheckContext& c_;
};

}  // namespace

// A Kind outside the three listed also falls through to the equality test.
bool ViaLimit::operator()(double value) const {
  switch (kind) {
    case Kind::Above: return value > limit;
    case Kind::Below: return value < limit;
    case Kind::At: break;
  }
  return value == limit;
}

// In Imperial, too, no notice comes back when the decimal mode is Unknown, because CommaIn is
// asked first.
std::optional<ViaNotice> EmptyHoleNotice(const ViaCheckContext& context) {
  const auto comma = CommaIn(context.decimalMode);
  if (!comma) return std::nullopt;
  if (context.units == Units::Imperial)
    return ViaNotice{ViaField::Hole, "Via hole diameter can't be empty, using default of 10mils", "10"};
  const auto text = ViaCheckText::Limit({}, "0.254", *comma);
  return ViaNotice{ViaField::Hole, ViaCheckText::Limit("Via hole diameter can't be empty, using default of ", "0.254",
                                                       *comma, "mm"),
                   text};
}

// Er is returned for Er and for any field value not listed in the switch.
double ValueOf(const ViaCheckInputs& in, ViaField field) {
  switch (field) {
    case ViaField::Hole: return in.hole;
    case ViaField::Pad: return in.pad;
    case ViaField::Opening: return in.opening;
    case ViaField::Height: return in.height;
    case ViaField::Plating: return in.plating;
    case ViaField::Er: break;
  }
  return in.er;
}

// Every limit built from d or in.pad uses the value parsed before any check ran. A correction
// written into the hole field does not move the pad or opening limits in this list.
std::vector<ViaCheck> ViaFieldChecks(const ViaCheckInputs& in, const ViaCheckContext& c) {
  Checks n(c);
  const Units units = c.units;
  const double d = in.hole;
  // The pad corrections write d + step1. For example, hole 10 mils gives a pad text of 11, and
  // hole 0.254 mm gives 0.2794.
  const double step1 = units == Units::Metric ? kMmPerMil : 1;  // one mil
  const double step2 = units == Units::Metric ? 0.051 : 2;   // two mils, as the designer rounds it

  n.limit(ViaField::Hole, Above(units == Units::Metric ? 9.8425 : 250),
          "Maximum via hole diameter can't be greater than ", "250", "9.8425", "mils", "mm");
  n.limit(ViaField::Hole, Below(units == Units::Metric ? 0.0394 : 1), "Minimum via hole diameter can't be less than ",
          "1", "0.0394", "mil", "mm");

  if (c.singleVia) {
    const bool multiLayer = c.layerSet == kViaMultiLayer;
    n.limit(ViaField::Pad, Above(units == Units::Metric ? 19.685 : 500),
            "Maximum via pad diameter can't be greater than ", "500", "19.685", "mils", "mm");
    // 2 Layer has no pad-below-hole check. Microvia refuses only a pad smaller than the hole.
    // Multi Layer also refuses a pad exactly equal to the hole, through the At check below.
    if (c.layerSet != kVia2Layer)
      n.add(ViaField::Pad, Below(d), "Minimum via pad diameter can't be less than via hole diameter",
            ViaCheckText::Number(d + step1));
    if (multiLayer)
      n.add(ViaField::Pad, {ViaLimit::Kind::At, d}, "The PTH via pad diameter should be larger than via hole diameter",
            ViaCheckText::Number(d + step1));
    if (multiLayer) {
      n.limit(ViaField::Opening, Above(units == Units::Metric ? kWidestOpeningMm : kWidestOpeningMils),
              "Maximum reference plane opening diameter can't be greater than ", "1000", "39.37", "mils", "mm");
      // There are two minimums for the opening, both compared on the same field. For example, hole
      // 10 and pad 20 give sums of 12 and 22, so an opening of 15 passes the first and is refused
      // by the second.
      n.sum(ViaField::Opening, "Minimum reference plane opening diameter can't be less than via hole diameter + ",
            "2mils", "0.051mm", d + step2);
      n.sum(ViaField::Opening, "Minimum reference plane opening diameter can't be less than internal pad diameter + ",
            "2mils", "0.051mm", in.pad + step2);
    }
    n.limit(ViaField::Height, Above(units == Units::Metric ? kLongestViaMm : kLongestViaMils),
            "Maximum via length can't be greater than ", "1000", "25.4", "mils", "mm");
    n.limit(ViaField::Height, Below(units == Units::Metric ? 0.0394 : 1), "Minimum via length can't be less than ", "1",
            "0.0394", "mil", "mm");
    n.limit(ViaField::Plating, Above(units == Units::Metric ? 0.1182 : 3),
            "Maximum plating thickness can't be greater than ", "3", "0.1182", "mils", "mm");
    // The limit the check applies is the one its message names.
    n.limitInMode(ViaField::Plating, Below(units == Units::Metric ? 0.0025 : 0.1),
                  "Minimum plating thickness can't be less than ", units == Units::Metric ? "0.0025" : "0.1",
                  units == Units::Metric ? "mm" : "mils");
  }

  // The Er checks apply to every layout, the differential one included, and need no decimal form,
  // so they are added in any mode.
  n.add(ViaField::Er, Above(350), "Maximum dielectric constant value can't be greater than 350", "350");
  n.add(ViaField::Er, Below(1), kMinimumErMessage, "1");
  return n.list;
}

}  // namespace cq

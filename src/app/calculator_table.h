#pragma once
// The nineteen calculators and what each activation does to the shared
// parts of the main window, as data.
#include <array>
#include <string_view>
#include <vector>

#include "app/calculator_id.h"

namespace cq {

// Enabled state of an Options control: on, off, or left as it is.
enum class Set : signed char { Off = 0, On = 1, Keep = -1 };

struct OptionsRow {
  Set sub, er, mat, tg, base, plate, man, layer;
  bool planeVisible;
  Set plane, units, rise, amb, vias;
};

struct LayerRow {
  std::string_view caption;
  // Empty with keepItems: the activation fills neither the layer nor the
  // plane radio again.
  std::vector<std::string_view> items = {};
  int selected = -1;  // -1: no item selected after the refill
  bool keepItems = false;
  // The tall radio that reaches up beside the plane radio's place (the
  // calculators that hide the plane radio and list six structures).
  bool tall = false;
  // The tab change empties the radio before the activation runs, so its
  // caption is written over no items.
  bool emptiedByTabChange = false;
};

// Which rows of the Information group show, by what they hold.
enum class InformationRows : unsigned char {
  ConductorTemperature,  // total copper and the conductor temperature
  ViaTemperature,        // power dissipation, aspect ratio and the via temperature
  PairRatios,            // total copper, W/H, S/H and Lsat
  SeriesCurrent,         // total copper and the series current
};

// The Information rows a calculator keeps written: its solve (or, for the
// conductor temperature, the temperature step on its tab). The activation
// writes "N/A" into the others.
enum class Written : unsigned char {
  None = 0,
  TotalCopper = 1,
  ViaThermal = 2,  // thermal resistance and via count
  VoltageDrop = 4,
  ConductorTemperature = 8,
};
constexpr Written operator|(Written a, Written b) {
  return static_cast<Written>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Writes(Written rows, Written row) { return (static_cast<unsigned>(rows) & static_cast<unsigned>(row)) != 0; }

struct InformationRow {
  InformationRows shown;
  Written written;
};

// With a decimal comma, what the activation fills again in comma form after
// its refills.
enum class CommaRefill : unsigned char { None, Plane, LayerAndPlane };

struct CalculatorInfo {
  int index;
  std::string_view tabCaption;
  std::string_view menuItem;
  std::string_view menuCaption;
  std::string_view activationHandler;  // "TForm1.ViaProperties1Click"
  std::string_view page;               // "GroupBox1"
  std::string_view pageCaption;
  OptionsRow options;
  LayerRow layer;
  InformationRow information;
  CommaRefill commaRefill;
  // The result the material warning turns red while the conductor would
  // pass the substrate's Tg; empty: none.
  std::string_view materialWarningResult = {};
};

const std::array<CalculatorInfo, kCalculatorCount>& Calculators();
// Raises std::out_of_range for a number that is no calculator.
const CalculatorInfo& Calculator(int index);
// The calculator of a tab; nullptr for an index that is none.
const CalculatorInfo* CalculatorOfTab(int tab);

// The obsolete crosstalk page, hidden by every activation.
inline constexpr std::string_view kObsoletePage = "GroupBox39";

// The order in which the tab change compares the tab index.
inline constexpr std::array<CalculatorId, kCalculatorCount> kTabChangeOrder = {
    CalculatorId::ViaProperties,     CalculatorId::ConductorProperties, CalculatorId::Bandwidth,
    CalculatorId::DifferentialPairs, CalculatorId::Padstack,            CalculatorId::Mechanical,
    CalculatorId::MinSpacing,        CalculatorId::ConductorImpedance,  CalculatorId::Conversion,
    CalculatorId::PlanarInductors,   CalculatorId::Pdn,                 CalculatorId::ThermalManagement,
    CalculatorId::FusingCurrent,     CalculatorId::EmbeddedResistors,   CalculatorId::PpmXtal,
    CalculatorId::Wavelength,        CalculatorId::ErEffective,         CalculatorId::OhmsLaw,
    CalculatorId::XlXcReactance};

// Whether every calculator comes exactly once: a missing entry would leave
// a value-initialised Bandwidth in its place, and that tab would do nothing.
constexpr bool NamesEachCalculatorOnce(const std::array<CalculatorId, kCalculatorCount>& order) {
  std::array<bool, kCalculatorCount> seen{};
  for (CalculatorId id : order) {
    const int i = Index(id);
    if (i < 0 || i >= kCalculatorCount || seen[static_cast<size_t>(i)]) return false;
    seen[static_cast<size_t>(i)] = true;
  }
  return true;
}
static_assert(NamesEachCalculatorOnce(kTabChangeOrder), "kTabChangeOrder must name each calculator once");

}  // namespace cq

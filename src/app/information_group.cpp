#include "app/information_group.h"

#include <array>
#include <string>
#include <string_view>

namespace cq {

namespace {

// What each choice of rows shows, in the order of InformationRows.
struct RowsShown {
  bool temperature, aspectRatio, pairRatios, seriesCurrent;
  std::string_view copperCaption;  // empty: the caption stays
  std::string_view temperatureCaption;
  // The copper row takes a total that Via Properties' layouts may have
  // left disabled.
  bool enablesCopperRow;
};

constexpr std::array<RowsShown, 4> kRowsShown{{
    {true, false, false, false, "Total Copper Thickness", "Conductor Temperature", false},
    {true, true, false, false, "Power Dissipation (dBm)", "Via Temperature", false},
    {false, false, true, false, "Total Copper Thickness", "Conductor Temperature", false},
    {false, false, false, true, {}, "Conductor Temperature", true},
}};

const RowsShown& Shown(InformationRows shown) { return kRowsShown.at(static_cast<size_t>(shown)); }

void SetShown(const std::vector<Control*>& rows, bool shown) {
  for (Control* c : rows) c->setVisible(shown);
}

}  // namespace

std::vector<Control*> InformationGroup::rows(std::initializer_list<const char*> names) {
  std::vector<Control*> bound;
  for (const char* name : names) bound.push_back(&f.control(name));
  return bound;
}

void InformationGroup::show(InformationRows shown) {
  const RowsShown& s = Shown(shown);
  SetShown(pairRatioRows, s.pairRatios);
  SetShown(aspectRatioRows, s.aspectRatio);
  SetShown(seriesCurrentRows, s.seriesCurrent);
  SetShown(temperatureRows, s.temperature);
  if (!s.copperCaption.empty()) totalCopperCaption.setCaption(std::string(s.copperCaption));
  temperatureCaption.setCaption(std::string(s.temperatureCaption));
}

void InformationGroup::clearUnwritten(const InformationRow& row) {
  if (!Writes(row.written, Written::TotalCopper)) totalCopper.setCaption("N/A");
  if (!Writes(row.written, Written::ViaThermal)) {
    viaThermalResistance.setCaption("N/A");
    viaCount.setCaption("N/A");
  }
  if (!Writes(row.written, Written::VoltageDrop)) viaVoltageDrop.setCaption("N/A");
  // A series current on show is cleared: its solve may fail before it
  // writes the row.
  if (Shown(row.shown).seriesCurrent) seriesCurrent.setCaption("N/A");
}

void InformationGroup::enableCopperRow(InformationRows shown) {
  if (!Shown(shown).enablesCopperRow) return;
  totalCopperCaption.setEnabled(true);
  totalCopper.setEnabled(true);
}

void InformationGroup::clearConductorTemperature() {
  conductorTemperatureC.setCaption("N/A");
  conductorTemperatureF.setCaption("N/A");
}

}  // namespace cq

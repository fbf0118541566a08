#pragma once
// The Information group of the main window (GroupBox30), its rows named by
// what each holds. The frame's switching shows a calculator's rows and
// clears what its solve does not write; the temperatures write the
// conductor temperature. Pages name the rows they write in their own
// controls.
#include <initializer_list>
#include <vector>

#include "app/calculator_table.h"
#include "platform/form.h"

namespace cq {

struct InformationGroup {
  Form& f;
  Label& totalCopperCaption = f.label("Label55");
  Label& totalCopper = f.label("Label56");
  Label& temperatureCaption = f.label("Label23");
  Label& conductorTemperatureC = f.label("Label27");
  Label& conductorTemperatureF = f.label("Label28");
  Label& viaThermalResistance = f.label("Label110");
  Label& viaCount = f.label("Label285");
  Label& viaVoltageDrop = f.label("Label72");
  Label& seriesCurrent = f.label("Label320");
  std::vector<Control*> temperatureRows = rows({"Label23", "Label24", "Label26", "Label27", "Label28"});
  std::vector<Control*> aspectRatioRows = rows({"Label349", "Label350"});
  std::vector<Control*> pairRatioRows = rows({"Label395", "Label397", "Label396", "Label398", "Label400", "Label403"});
  std::vector<Control*> seriesCurrentRows = rows({"Label319", "Label320"});

  // Shows the rows of a calculator and their captions.
  void show(InformationRows shown);
  // "N/A" in the solve's rows that it does not write (the conductor
  // temperature goes with the layer radio's refill).
  void clearUnwritten(const InformationRow& row);
  // Enables the copper row where these rows put a total into it.
  void enableCopperRow(InformationRows shown);
  void clearConductorTemperature();

 private:
  std::vector<Control*> rows(std::initializer_list<const char*> names);
};

}  // namespace cq

/*
 * Drives the four capacitor and inductor tabs of the Ohm's Law page from the kTabs table. Tabs
 * binds one Tab per table row, and each Tab pairs its value rows and count radio with a unit radio
 * and a total box. The count and unit handlers are registered by table position and re-solve after
 * relayout. solveTab is reached by TabControl3 index; it combines the shown rows with the row's
 * combining function and writes the total, with the shared unit suffix, to both the tab and the
 * page's Information total.
 */
#include "calc/electrical/ohms_law_reactive_tabs.h"

#include <array>
#include <span>

#include "calc/electrical/ohms_law_counted_rows.h"
#include "calc/electrical/ohms_law_networks_model.h"
#include "platform/format.h"

namespace cq {

namespace {

// The number of items in each unit radio and of texts in each unit table.
constexpr std::size_t kUnits = 3;

struct RowNames {
  const char* caption;
  const char* input;
  const char* unit;
};

// The values are added as typed: the unit is a label only. Capacitors in
// series and inductors in parallel combine as resistors in parallel.
using NetworkTotal = double (*)(std::span<const double> values);

struct TabNames {
  int tab;  // of TabControl3
  const char* count;
  const char* countClick;
  const char* units;
  const char* unitsClick;
  std::array<RowNames, kNetworkRows> rows;
  const char* total;
  const char* totalCaption;  // Label55 while the tab is solved
  std::array<const char*, kUnits> unitTexts;
  NetworkTotal totalOf;
};

constexpr std::array<const char*, kUnits> kCapacitorUnits = {"uF", "nF", "pF"};
constexpr std::array<const char*, kUnits> kInductorUnits = {"mH", "uH", "nH"};

// One entry per tab, in TabControl3 order 5 to 8. Tabs binds one Tab per entry in this order, so a
// handler's position i reaches both kTabs[i] and tabs_->all[i]. Example: two 10 uF rows on tab 5
// combine through ParallelSum to 5, shown as "5.0000 uF".
constexpr std::array<TabNames, 4> kTabs = {{
    {5, "RadioGroup25", "TForm1.RadioGroup25Click", "RadioGroup26", "TForm1.RadioGroup26Click",
     {{{"Label278", "Edit346", "Edit353"},
       {"Label282", "Edit347", "Edit352"},
       {"Label286", "Edit348", "Edit351"},
       {"Label297", "Edit349", "Edit350"}}},
     "Edit354", "Total Capacitance", kCapacitorUnits, ParallelSum},
    {6, "RadioGroup27", "TForm1.RadioGroup27Click", "RadioGroup28", "TForm1.RadioGroup28Click",
     {{{"Label364", "Edit356", "Edit363"},
       {"Label365", "Edit357", "Edit362"},
       {"Label366", "Edit358", "Edit361"},
       {"Label367", "Edit359", "Edit360"}}},
     "Edit364", "Total Capacitance", kCapacitorUnits, SeriesSum},
    {7, "RadioGroup29", "TForm1.RadioGroup29Click", "RadioGroup30", "TForm1.RadioGroup30Click",
     {{{"Label369", "Edit366", "Edit373"},
       {"Label370", "Edit367", "Edit372"},
       {"Label371", "Edit368", "Edit371"},
       {"Label372", "Edit369", "Edit370"}}},
     "Edit374", "Total Inductance", kInductorUnits, SeriesSum},
    {8, "RadioGroup31", "TForm1.RadioGroup31Click", "RadioGroup32", "TForm1.RadioGroup32Click",
     {{{"Label374", "Edit376", "Edit383"},
       {"Label375", "Edit377", "Edit382"},
       {"Label376", "Edit378", "Edit381"},
       {"Label377", "Edit379", "Edit380"}}},
     "Edit384", "Total Inductance", kInductorUnits, ParallelSum},
}};

struct Row {
  Form& f;
  const RowNames& n;
  Label& caption = f.label(n.caption);
  Edit& input = f.edit(n.input);
  Edit& unit = f.edit(n.unit);
  // The three controls that showUsed shows or hides together for a row.
  std::array<Control*, 3> parts() const { return {&caption, &input, &unit}; }
};

}  // namespace

struct OhmsLawReactiveTabs::Tab {
  Form& f;
  const TabNames& names;
  CountedRows<Row> rows{f.radio(names.count), BindRows<Row>(f, names.rows)};
  RadioGroup& units = f.radio(names.units);
  Edit& total = f.edit(names.total);

  // The unit radio's text; nullptr while it has no item.
  const char* unitText() const {
    const int item = units.itemIndex();
    // Item -1, or any index past the three texts, yields nullptr, and callers then keep the
    // previous suffix.
    return item >= 0 && item < static_cast<int>(kUnits) ? names.unitTexts[static_cast<std::size_t>(item)] : nullptr;
  }
};

struct OhmsLawReactiveTabs::Tabs {
  Form& f;
  std::array<Tab, kTabs.size()> all = BindRows<Tab>(f, kTabs);
  // Matches the TabControl3 index stored in the names, not the position in all, so tabs 0 to 4
  // give nullptr.
  Tab* find(int tab) {
    for (Tab& t : all)
      if (t.names.tab == tab) return &t;
    return nullptr;
  }
};

void OhmsLawReactiveTabs::registerHandlers(HandlerRegistry& handlers) {
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    // Each lambda captures i, the position in kTabs. It dereferences tabs_, so it must fire only
    // after attach has bound them.
    handlers.add(kTabs[i].countClick, [this, i](Control* sender) { showCountedRows(i, sender); });
    handlers.add(kTabs[i].unitsClick, [this, i](Control* sender) { applyUnit(i, sender); });
  }
}

void OhmsLawReactiveTabs::attach(Form& form, OhmsLawInformation& information) {
  tabs_.bind(form);
  information_ = &information;
}

void OhmsLawReactiveTabs::showCountedRows(std::size_t index, Control* sender) {
  tabs_->all[index].rows.showUsed();
  page_.solve(sender);
}

void OhmsLawReactiveTabs::applyUnit(std::size_t index, Control* sender) {
  Tab& tab = tabs_->all[index];
  // A label only: the typed values are not converted.
  if (const char* unit = tab.unitText()) {
    // The unit boxes of hidden rows are relabelled as well.
    for (Row& row : tab.rows) row.unit.setText(unit);
    totalUnitSuffix_ = unit;
  }
  page_.solve(sender);
}

const char* OhmsLawReactiveTabs::totalCaption(int tab) {
  for (const TabNames& names : kTabs)
    if (names.tab == tab) return names.totalCaption;
  return nullptr;
}

void OhmsLawReactiveTabs::solveTab(int index) {
  Tab* found = tabs_->find(index);
  if (found == nullptr) return;
  Tab& tab = *found;
  information_->currentCaption.setCaption("Series Current");
  information_->totalCaption.setCaption(tab.names.totalCaption);
  // With no unit item chosen, the suffix stays as the last solved or relabelled tab left it, which
  // may be another tab's unit.
  if (const char* unit = tab.unitText()) totalUnitSuffix_ = unit;

  const std::array<double, kNetworkRows> values = tab.rows.inputs();
  // All four inputs are parsed, but the span covers only the rows the count shows, so a hidden
  // row's number has no effect on the total.
  const double total = tab.names.totalOf(std::span<const double>(values.data(), tab.rows.used()));

  const std::string text = Format("%.4f %s", total, totalUnitSuffix_);
  // The same text goes to the Information total and to the tab's own total box.
  page_.showFormatted(information_->total, text);
  page_.showFormatted(tab.total, text);
}

}  // namespace cq

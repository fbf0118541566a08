#include "app/calculator_switching.h"

#include <initializer_list>
#include <vector>

#include "app/calculator_page.h"
#include "app/calculator_table.h"
#include "app/main_window.h"
#include "app/setting_writer.h"
#include "platform/format.h"

namespace cq {

namespace {

using Group = std::vector<Control*>;

Group Bind(Form& f, std::initializer_list<const char*> names) {
  Group group;
  for (const char* n : names) group.push_back(&f.control(n));
  return group;
}

void enableAs(const Group& group, Set state) {
  if (state == Set::Keep) return;
  for (Control* c : group) c->setEnabled(state == Set::On);
}

std::vector<GroupBox*> PageBoxes(Form& f) {
  std::vector<GroupBox*> pages;
  for (const auto& c : Calculators()) pages.push_back(&f.groupBox(std::string(c.page)));
  return pages;
}

}  // namespace

// Every control the contract touches, found when the window is built.
struct CalculatorSwitching::Controls {
  Form& f;
  TabControl& tabs = f.get<TabControl>("TabControl1");
  RadioGroup& layer = f.radio("RadioGroup3");
  RadioGroup& plane = f.radio("RadioGroup5");
  Button& solve = f.button("Button1");
  Group base = Bind(f, {"RadioGroup4"});
  Group plate = Bind(f, {"RadioGroup1"});
  Group layerGroup = Bind(f, {"RadioGroup3"});
  Group planeGroup = Bind(f, {"RadioGroup5"});
  Group units = Bind(f, {"RadioGroup6"});
  Group substrate = Bind(f, {"ComboBox1"});
  Group er = Bind(f, {"Edit7", "Label36"});
  Group material = Bind(f, {"Label35"});
  Group tg = Bind(f, {"Edit66", "Label9"});
  Group rise = Bind(f, {"Edit1", "UpDown1", "Label1", "Label2"});
  Group ambient = Bind(f, {"Edit2", "UpDown2", "Label3", "Label4"});
  Group manualCopper = Bind(f, {"GroupBox31", "Edit136", "Edit137", "GroupBox32", "Edit138", "Edit139"});
  Group vias = Bind(f, {"Edit227", "UpDown6"});
  GroupBox& obsoletePage = f.groupBox(std::string(kObsoletePage));
  std::vector<GroupBox*> pages = PageBoxes(f);  // by calculator index
};

CalculatorSwitching::CalculatorSwitching(MainWindow& main) : main_(main) {}

void CalculatorSwitching::registerHandlers(HandlerRegistry& handlers) {
  for (const auto& c : Calculators()) {
    const auto id = static_cast<CalculatorId>(c.index);
    handlers.add(std::string(c.activationHandler), [this, id](Control* sender) { activate(id, sender); });
  }
  main_.setSwitch(*this);
  handlers.add("TForm1.TabControl1Change", this, &CalculatorSwitching::TabControl1Change);
}

void CalculatorSwitching::attach(Form& form) {
  c_.bind(form);
  information_.bind(form);
  // The description stacks every page; a start whose settings fail before
  // any activation would leave them drawn over each other. Until then the
  // window shows the page of the selected tab alone.
  showOnlyPage(Calculators()[0]);
}

void CalculatorSwitching::TabControl1Change(Control* sender) {
  for (CalculatorId k : kTabChangeOrder)
    if (c_->tabs.tabIndex() == Index(k)) {
      if (Calculator(Index(k)).layer.emptiedByTabChange) c_->layer.clearItems();
      activate(k, sender);
    }
}

void CalculatorSwitching::applyOptions(const CalculatorInfo& c) {
  const OptionsRow& o = c.options;
  enableAs(c_->base, o.base);
  enableAs(c_->plate, o.plate);
  enableAs(c_->layerGroup, o.layer);
  c_->plane.setVisible(o.planeVisible);
  enableAs(c_->planeGroup, o.plane);
  enableAs(c_->units, o.units);
  enableAs(c_->substrate, o.sub);
  enableAs(c_->er, o.er);
  enableAs(c_->material, o.mat);
  enableAs(c_->tg, o.tg);
  enableAs(c_->rise, o.rise);
  enableAs(c_->ambient, o.amb);
  // The groups with their boxes: a page that reads the typed thicknesses
  // must take them however manual copper was turned on.
  enableAs(c_->manualCopper, o.man);
  enableAs(c_->vias, o.vias);
}

void CalculatorSwitching::showOnlyPage(const CalculatorInfo& c) {
  for (const auto& other : Calculators())
    if (other.index != c.index) c_->pages[static_cast<size_t>(other.index)]->setVisible(false);
  c_->obsoletePage.setVisible(false);
  c_->pages[static_cast<size_t>(c.index)]->setVisible(true);
}

void CalculatorSwitching::placeLayerRadio(const CalculatorInfo& c) {
  auto& layer = c_->layer;
  layer.setCaption(std::string(c.layer.caption));
  layer.setHeight(c.layer.tall ? 169 : 81);
  layer.setTop(c.layer.tall ? 336 : 424);
}

void CalculatorSwitching::refillLayerRadio(const CalculatorInfo& c) {
  auto& layer = c_->layer;
  layer.clearItems();
  for (auto item : c.layer.items) layer.addItem(std::string(item));
  // Selecting in the emptied radio always runs its click handler, which
  // solves; that solve's temperature step may have written the conductor
  // temperature of the tab.
  if (c.layer.selected >= 0) layer.setItemIndex(c.layer.selected);
  if (!Writes(c.information.written, Written::ConductorTemperature)) information_->clearConductorTemperature();
}

const PlaneSelection* CalculatorSwitching::ownPlaneSelection(CalculatorId k) const {
  const CalculatorPage* page = main_.page(k);
  return page != nullptr ? page->planeSelection() : nullptr;
}

void CalculatorSwitching::labelPlaneRadio(CalculatorId k) {
  auto& plane = c_->plane;
  if (const PlaneSelection* own = ownPlaneSelection(k)) {
    plane.setCaption(std::string(own->caption));
    plane.setHint(std::string(own->hint));
  } else {
    plane.setCaption(" Plane Thickness ");
    plane.setHint("Select between a 1oz and a 2oz plane.");
  }
}

void CalculatorSwitching::refillPlaneRadio(CalculatorId k, bool comma) {
  auto& plane = c_->plane;
  plane.clearItems();
  if (const PlaneSelection* own = ownPlaneSelection(k)) {
    for (const std::string& item : own->items) plane.addItem(item);
  } else {
    plane.addItem(comma ? "0,5oz / 1oz" : "0.5oz / 1oz");
    plane.addItem("2oz");
  }
  plane.setItemIndex(0);
}

void CalculatorSwitching::writeProgramSetting(int k) {
  WriteSetting(main_.app().services().settings, "Program", programValue_, Format("%i", k));
}

void CalculatorSwitching::activate(CalculatorId k, Control* sender) {
  const CalculatorInfo& c = Calculator(Index(k));
  active_ = k;

  labelPlaneRadio(k);
  information_->show(c.information.shown);
  placeLayerRadio(c);
  CalculatorPage* page = main_.page(k);
  c_->solve.setEnabled(page == nullptr || page->solveEnabled());
  information_->clearUnwritten(c.information);

  applyOptions(c);
  showOnlyPage(c);
  // The page on show is stored before the solves of the refills below: one
  // that fails must not bring the previous page back at the next start. A
  // refused write is reported where it ends the activation, before its
  // final solve.
  HeldSettingFailures failures(main_.app().dialogs());
  writeProgramSetting(Index(k));
  information_->enableCopperRow(c.information.shown);
  if (page != nullptr) page->activationExtras();

  c_->tabs.setTabIndex(Index(k));

  if (!c.layer.keepItems) {
    refillLayerRadio(c);
    refillPlaneRadio(k, false);
  }
  if (main_.decimalComma() && c.commaRefill != CommaRefill::None) {
    if (c.commaRefill == CommaRefill::LayerAndPlane) refillLayerRadio(c);
    refillPlaneRadio(k, true);
  }

  failures.raiseFirst();
  main_.Button1Click(sender);
}

}  // namespace cq

#pragma once
// Switching between the nineteen calculators: the activation contract that
// every menu item and tab runs, and the tab change. The active calculator is
// kept here and set only by an activation.
#include <string>

#include "app/bound_controls.h"
#include "app/calculator_id.h"
#include "app/information_group.h"
#include "app/main_window.h"
#include "app/window_part.h"

namespace cq {

struct CalculatorInfo;
struct PlaneSelection;

class CalculatorSwitching : public WindowPart, public CalculatorSwitch {
 public:
  explicit CalculatorSwitching(MainWindow& main);
  void registerHandlers(HandlerRegistry& handlers) override;
  void attach(Form& form) override;

  // The activation of a calculator, as its menu item runs it.
  void activate(CalculatorId calculator, Control* sender) override;
  CalculatorId active() const override { return active_; }
  void TabControl1Change(Control* sender);

 private:
  void applyOptions(const CalculatorInfo& c);
  void showOnlyPage(const CalculatorInfo& c);
  void placeLayerRadio(const CalculatorInfo& c);
  void refillLayerRadio(const CalculatorInfo& c);
  const PlaneSelection* ownPlaneSelection(CalculatorId k) const;
  void labelPlaneRadio(CalculatorId k);
  void refillPlaneRadio(CalculatorId k, bool comma);
  void writeProgramSetting(int k);

  MainWindow& main_;
  CalculatorId active_ = CalculatorId::Bandwidth;
  struct Controls;
  BoundControls<Controls> c_;
  BoundControls<InformationGroup> information_;
  std::string programValue_;
};

}  // namespace cq

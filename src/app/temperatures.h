#pragma once
// The temperature rise and ambient temperature of the Options panel: the
// pre-solve steps that bound them and derive the conductor temperature, and
// the status-bar timer with the clock and the material warning.
#include <vector>

#include "app/bound_controls.h"
#include "app/frame.h"
#include "app/information_group.h"
#include "app/window_part.h"

namespace cq {

class Temperatures : public WindowPart {
 public:
  explicit Temperatures(Frame main) : main_(main) {}
  void registerHandlers(HandlerRegistry& handlers) override;
  void attach(Form& form) override;

  void ValidateTempRise();
  void ValidateAmbientTemp();
  // Shown on the tabs of the calculators that show it, "N/A" on the others.
  void ComputeConductorTemp();
  // "N/A" in the conductor temperature's rows.
  void clearConductorTemperature();
  void Timer1Timer(Control* sender);

 private:
  std::string clockText();

  Frame main_;
  Edit* rise_ = nullptr;
  Edit* ambient_ = nullptr;
  Edit* tg_ = nullptr;
  ProgressBar* riseBar_ = nullptr;
  ProgressBar* ambientBar_ = nullptr;
  Label* riseF_ = nullptr;
  Label* ambientF_ = nullptr;
  BoundControls<InformationGroup> information_;
  StatusBar* status_ = nullptr;
  TabControl* tabs_ = nullptr;
  std::vector<Control*> warnedResults_;  // the results the material warning colours
};

}  // namespace cq

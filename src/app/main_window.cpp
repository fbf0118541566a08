/*
 * Builds the main window and runs its solve. Handlers are registered before the form is loaded,
 * then the parts attach to the built form. Pages are registered into a list and a table by
 * calculator index. Button1Click runs the page steps, then the pre-solve steps, then the active
 * page's solver. The decimal mode is a hidden label's caption, and its separator is process-wide,
 * tracked by g_separatorOwner.
 */
#include "app/main_window.h"

#include "app/calculator_page.h"
#include "platform/errors.h"
#include "platform/form_loader.h"
#include "platform/numbers.h"
#include "platform/resources.h"

namespace cq {

namespace {
// The window whose decimal mode the process's separator follows: the last
// to set it. Only that one puts the point back when it goes.
const MainWindow* g_separatorOwner = nullptr;
}  // namespace

MainWindow::MainWindow(Application& app) : app_(app) {}

MainWindow::~MainWindow() {
  // Only the window that last called setDecimalComma resets the separator, so an earlier window
  // going away leaves a later window's mode in place.
  if (g_separatorOwner != this) return;
  SetDecimalSeparator('.');
  g_separatorOwner = nullptr;
}

void MainWindow::create() {
  // The loader is handed the registry, so every name the description binds must already be
  // registered.
  registerHandlers();
  attach(LoadForm(app_, "forms/TForm1.json", handlers_));
}

void MainWindow::create(std::string_view where, std::string_view description) {
  registerHandlers();
  attach(LoadFormText(app_, where, description, handlers_));
}

void MainWindow::registerHandlers() {
  handlers_.add("TForm1.Button1Click", this, &MainWindow::Button1Click);
  for (auto& part : parts_) part->registerHandlers(handlers_);
}

void MainWindow::attach(std::unique_ptr<Form> built) {
  form_ = &app_.addForm(std::move(built));
  decimalMode_ = &form_->label("Label165");
  units_ = &form_->radio("RadioGroup6");
  // Parts attach only after form_ is set, since they look their controls up on the built form.
  for (auto& part : parts_) part->attach(*form_);
  // Pages are scanned in registration order. At most one may end the Units switch; a second one
  // throws and names both calculator indexes.
  for (CalculatorPage* p : pages_) {
    if (!p->finishesUnitsChange()) continue;
    // Two would leave the switch to whichever was registered first.
    if (unitsFinisher_ != nullptr)
      throw DescriptionError("calculators " + std::to_string(Index(unitsFinisher_->id())) + " and " +
                             std::to_string(Index(p->id())) + " both end the Units switch");
    unitsFinisher_ = p;
  }
}

void MainWindow::bindProgramOptions(Form& options) {
  // Binding again replaces the previous controls.
  programOptions_.reset(new ProgramOptionsControls{options});
}

ProgramOptionsControls& MainWindow::programOptions() const {
  if (!programOptions_) throw DescriptionError("the Program Options window is not built");
  return *programOptions_;
}

// The caption is read on every call, so whatever was last written into Label165 decides the mode.
DecimalMode MainWindow::decimalMode() const { return DecimalModeOf(decimalMode_->caption()); }

void MainWindow::setDecimalComma(bool comma) {
  SetDecimalSeparator(comma ? ',' : '.');
  g_separatorOwner = this;
  decimalMode_->setCaption(std::string(DecimalModeCaption(comma)));
}

std::string MainWindow::localize(std::string text) const { return LocalizeDecimalPoint(std::move(text), decimalComma()); }

void MainWindow::registerPage(CalculatorPage& page) {
  // A duplicate id throws before anything is stored, so pages_ and pageById_ stay in step.
  if (this->page(page.id()) != nullptr)
    throw DescriptionError("calculator " + std::to_string(Index(page.id())) + " has two pages");
  pages_.push_back(&page);
  // Steps are kept in registration order and run before the added pre-solve steps.
  if (auto step = page.stepBeforeEverySolve()) pageSteps_.push_back(std::move(step));
  // An index outside the table makes at() throw, after the page has already been appended to
  // pages_.
  pageById_.at(static_cast<size_t>(Index(page.id()))) = &page;
}

CalculatorPage* MainWindow::page(CalculatorId id) const {
  const int index = Index(id);
  // An index outside 0 .. kCalculatorCount-1 gives nullptr instead of throwing.
  return index >= 0 && index < kCalculatorCount ? pageById_[static_cast<size_t>(index)] : nullptr;
}

// With no switching set, currentCalculator() is 0, so calculator 0's page is taken.
CalculatorPage* MainWindow::activePage() const { return page(static_cast<CalculatorId>(currentCalculator())); }

void MainWindow::activate(CalculatorId id, Control* sender) {
  if (switch_ == nullptr) throw DescriptionError("no calculator switching to activate calculator " + std::to_string(Index(id)));
  switch_->activate(id, sender);
}

void MainWindow::ipcMethodChanged(int mode) {
  CalculatorPage* active = activePage();
  // The active page is told with true and every other page with false. With no active page, every
  // page gets false.
  if (active != nullptr) active->ipcMethodChanged(mode, true);
  for (CalculatorPage* p : pages_)
    if (p != active) p->ipcMethodChanged(mode, false);
}

void MainWindow::finishUnitsChange(Control* sender) {
  // The finishing page takes over completely; the plain solve runs only when no page ends the
  // switch.
  if (unitsFinisher_ != nullptr) {
    unitsFinisher_->finishUnitsChange(sender);
    return;
  }
  Button1Click(sender);
}

void MainWindow::addPreSolveStep(std::function<void()> step) { preSolveSteps_.push_back(std::move(step)); }

void MainWindow::Button1Click(Control* sender) {
  // The order matters: solvers read the working values that these steps validate and write, such
  // as the temperatures.
  for (const auto& step : pageSteps_) step();
  for (const auto& step : preSolveSteps_) step();
  // The dispatch reads the active calculator afresh; a calculator whose
  // solver is not registered solves nothing.
  if (CalculatorPage* p = activePage()) p->solve(sender);
}

}  // namespace cq

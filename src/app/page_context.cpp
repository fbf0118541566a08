/*
 * Each query forwards to the main window. A PageContext holds only a reference, so the copies made
 * per check all see the same live window state.
 */
#include "app/page_context.h"

#include "app/main_window.h"

namespace cq {

Dialogs& PageContext::dialogs() const { return main_.app().dialogs(); }

WorkingValues& PageContext::values() const { return main_.values; }

ProgramOptionsControls& PageContext::programOptions() const { return main_.programOptions(); }

// The radio's item index is mapped to a unit system, and UnitsOfItem decides which indexes map to
// none.
std::optional<Units> PageContext::chosenUnits() const { return UnitsOfItem(main_.unitsRadio().itemIndex()); }

DecimalMode PageContext::decimalMode() const { return main_.decimalMode(); }

bool PageContext::decimalComma() const { return main_.decimalComma(); }

std::string PageContext::localize(std::string text) const { return main_.localize(std::move(text)); }

void PageContext::solve(Control* sender) const { main_.Button1Click(sender); }

void PageContext::activate(CalculatorId id, Control* sender) const { main_.activate(id, sender); }

}  // namespace cq

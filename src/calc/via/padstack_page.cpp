/*
 * Drives the padstack page. Handlers for the pad type, hole-type preset, BGA ball and pad style
 * lay out or refill fields and then solve through the page. The BGA land type does no solve and
 * instead reads the land diameter and variation from a ball table. The pad-style handler saves the
 * ring and isolation texts when the style turns non-plated, and restores them, converted if the
 * units changed, when it turns plated again.
 */
#include "calc/via/padstack_page.h"

#include <optional>
#include <vector>

#include "app/text_colors.h"
#include "calc/via/bga_land_table.h"
#include "calc/via/padstack_layout.h"
#include "calc/via/padstack_model.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace cq {

namespace {
constexpr int kBgaLand = static_cast<int>(PadType::BgaLand);
}  // namespace

void PadstackPage::solve(Control* sender) { SolvePadstack(page(), *c_, readings_, sender); }

// The BGA land type fills its results from the ball table, so solving is turned off for it.
bool PadstackPage::solveEnabled() const { return c_->padType.itemIndex() != kBgaLand; }

void PadstackPage::registerHandlers(HandlerRegistry& handlers) {
  handlers.add("TForm1.RadioGroup14Click", this, &PadstackPage::RadioGroup14Click);
  handlers.add("TForm1.ComboBox2Change", this, &PadstackPage::ComboBox2Change);
  handlers.add("TForm1.ComboBox4Change", this, &PadstackPage::ComboBox4Change);
  handlers.add("TForm1.RadioGroup7Click", this, &PadstackPage::RadioGroup7Click);
}

void PadstackPage::attach(Form& form) { c_.bind(form); }

void PadstackPage::writeDefaults(int type) {
  if (!page().unitsChosen()) return;
  const Units units = page().units();
  const bool comma = page().decimalComma();
  size_t field = 0;
  // The defaults of every type sit in one flat field list. A type's first field is the sum of the
  // sizes of the types before it, so type 2 starts after the rows of types 0 and 1.
  for (int t = 0; t < type; ++t) field += PadstackDefaults()[static_cast<size_t>(t)].size();
  for (const auto& d : PadstackDefaults().at(static_cast<size_t>(type)))
    c_->defaults[field++]->setText(units == Units::Metric ? LocalizeDecimalPoint(d.metric, comma)
                                                          : std::string(d.imperial));
}

void PadstackPage::fillBallList() {
  const DecimalMode mode = page().decimalMode();
  // Every ball text depends on the decimal mode, so nothing is filled until that mode is known.
  if (mode == DecimalMode::Unknown) return;
  const bool comma = mode == DecimalMode::Comma;
  std::vector<std::string> balls;
  for (const auto& row : BgaLandTable()) balls.push_back(BgaText(row.ball, comma));
  // The first ball is shown before the vector is moved into the items, because the vector is not
  // read after the move.
  c_->ball.setText(balls.front());
  c_->ball.setItems(std::move(balls));
}

void PadstackPage::RadioGroup14Click(Control* sender) {
  for (Memo* warning : c_->warnings) warning->setVisible(false);
  for (Edit* result : c_->results) result->setFontColor(text_colors::Result);
  const int type = c_->padType.itemIndex();
  // An index outside the known types still hides the warnings and resets the colours, but lays
  // nothing out.
  if (type < 0 || type >= kPadstackTypeCount) return;
  c_->layout.apply(type);
  writeDefaults(type);
  if (type == static_cast<int>(PadType::ThruHole)) c_->holeType.setItemIndex(0);
  if (type == kBgaLand) {
    fillBallList();
    const BgaLand& first = BgaLandTable().front();
    const bool comma = page().decimalComma();
    c_->result1.setText(BgaText(first.land, comma));
    c_->result2.setText(BgaText(first.variation, comma));
    // Called directly so the info captions are set. It overwrites the results only when a ball row
    // is selected.
    ComboBox4Change(sender);
    return;
  }
  page().solve(sender);
}

void PadstackPage::ComboBox2Change(Control* sender) {
  const int row = c_->holeType.itemIndex();
  if (row < 0 || row >= kHoleTypePresetCount) return;
  const HoleTypePreset& preset = HoleTypePresets()[static_cast<size_t>(row)];
  // Changing the pad style saves or restores the ring texts and solves.
  c_->padStyle.setItemIndex(preset.padStyle);
  c_->padStyle.setEnabled(preset.editable);
  c_->input1.setEnabled(preset.editable);
  const std::optional<Units> units = page().chosenUnits();
  if (units == Units::Imperial) c_->input1.setText(preset.imperialHole);
  if (units == Units::Metric) c_->input1.setText(LocalizeDecimalPoint(preset.metricHole, page().decimalComma()));
  // Only the preset rows after Custom fill the ring and isolation inputs with N/A.
  if (row > 0) {
    c_->input2.setText("N/A");
    c_->input3.setText("N/A");
  }
  page().solve(sender);
}

void PadstackPage::ComboBox4Change(Control*) {
  c_->infoCaption.setCaption("Land Diameter");
  c_->infoValue.setCaption("Larger land variation");
  const int row = c_->ball.itemIndex();
  const DecimalMode mode = page().decimalMode();
  if (row < 0 || row >= kBgaLandCount || mode == DecimalMode::Unknown) return;
  const BgaLand& land = BgaLandTable()[static_cast<size_t>(row)];
  const bool comma = mode == DecimalMode::Comma;
  c_->result1.setText(BgaText(land.land, comma));
  c_->result2.setText(BgaText(land.variation, comma));
}

void PadstackPage::showRestored(Edit& field, const SavedText& saved) const {
  const Units now = page().units();
  // Saved in the other unit system: shown converted, as the Units switch
  // converted every other length on the page.
  if (saved.units != now) {
    // The value is converted only when the saved text parses; otherwise it is shown as it was
    // saved.
    if (const auto value = TryNormalizeDecimalInput(saved.text)) {
      page().show(field, now == Units::Metric ? "%0.4f" : "%0.2f", LengthInUnits(*value, saved.units, now));
      return;
    }
  }
  page().showFormatted(field, saved.text);
}

void PadstackPage::RadioGroup7Click(Control* sender) {
  const int style = c_->padStyle.itemIndex();
  if (style == kNonPlatedPad) {
    const Units units = page().units();
    const char* format = units == Units::Metric ? "%0.4f" : "%0.2f";
    // The texts are stored formatted together with the current units, so showRestored can convert
    // them if the units change before plated is chosen again.
    savedAnnularRing_ = {Format(format, ParseLocaleFloat(c_->input2.text())), units};
    savedIsolationWidth_ = {Format(format, ParseLocaleFloat(c_->input3.text())), units};
  } else if (style == kPlatedPad) {
    showRestored(c_->input2, savedAnnularRing_);
    showRestored(c_->input3, savedIsolationWidth_);
  }
  page().solve(sender);
}

}  // namespace cq

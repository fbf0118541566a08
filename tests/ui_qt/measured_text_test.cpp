// Widgets that size themselves to their text keep a measure between syncs;
// a new text, a new font or new items must still be measured afresh.
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "qt_test_support.h"
#include "small_form.h"
#include "ui_qt/view/form_view.h"
#include "ui_qt/widgets/multi_row_tab_strip.h"
#include "ui_qt/widgets/widgets.h"

namespace cq::ui {
namespace {

TEST(MeasuredText, ALabelFollowsItsTextAndFont) {
  test::SmallForm model;
  Label& label = model.form.create<Label>("Label1");
  // The 5 x 5 bounds are smaller than any text, so a wider widget shows it sized itself to the
  // caption.
  label.setBounds({10, 10, 5, 5});
  label.setCaption("ab");
  FormView view(model.form);
  model.form.show();
  test::Pump(20);
  auto* widget = view.widget<QLabel>("Label1");
  ASSERT_NE(widget, nullptr);
  const QSize shortText = widget->size();
  EXPECT_GT(shortText.width(), 5);

  label.setCaption("a much longer caption");
  test::Pump(20);
  const QSize longText = widget->size();
  // The caption goes from 2 characters to 21, so a fresh measure is far more than three times
  // wider.
  EXPECT_GT(longText.width(), shortText.width() * 3);

  Font larger = label.font();
  larger.height = 30;
  label.setFont(larger);
  test::Pump(20);
  EXPECT_GT(widget->width(), longText.width() * 3 / 2);
  EXPECT_GT(widget->height(), longText.height());

  // A short text in the larger font must shrink the widget again. This shows the long text's
  // measure was not kept.
  label.setCaption("ab");
  test::Pump(20);
  EXPECT_LT(widget->width(), longText.width()) << "back to a short text, in the larger font";
  EXPECT_GE(widget->width(), 5) << "never below the designed bounds";
}

TEST(MeasuredText, TabWidthsFollowTheCaptionsAndTheFont) {
  MultiRowTabStrip strip;
  strip.resize(600, 80);
  strip.show();
  test::Pump(20);
  strip.setTabs({"One", "Two"});
  // tabRect is read right after setTabs with no event pump, so the tabs must be measured
  // synchronously.
  const int narrow = strip.tabRect(1).width();
  strip.setTabs({"One", "A far longer second tab"});
  const int wide = strip.tabRect(1).width();
  EXPECT_GT(wide, narrow * 2);

  QFont larger = strip.font();
  larger.setPixelSize(QFontInfo(strip.font()).pixelSize() * 2);
  strip.setFont(larger);
  // Doubling the pixel size must widen the tab straight away, before any pump.
  EXPECT_GT(strip.tabRect(1).width(), wide * 3 / 2);
  strip.resize(900, 80);
  test::Pump(20);
  // A resize must not bring back the measure taken in the smaller font.
  EXPECT_GT(strip.tabRect(1).width(), wide * 3 / 2) << "a resize keeps the measure of the larger font";
}

TEST(MeasuredText, RadioItemsArePlacedWhenTheyFirstShow) {
  test::SmallForm model;
  RadioGroup& radio = model.form.create<RadioGroup>("RadioGroup1");
  radio.setBounds({10, 10, 150, 100});
  radio.setItems({"Imperial", "Metric"});
  FormView view(model.form);
  model.form.show();
  test::Pump(20);
  auto* group = view.widget<RadioGroupWidget>("RadioGroup1");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->count(), 2);
  const QRect first = group->button(0)->geometry();
  const QRect second = group->button(1)->geometry();
  EXPECT_EQ(first.width(), second.width());
  // The group is 150 wide, so buttons wider than 100 span the column rather than their captions.
  EXPECT_GT(first.width(), 100) << "the column's width, not the text's";
  EXPECT_GT(second.top(), first.top());

  radio.setItems({"Imperial", "Metric", "Other"});
  test::Pump(20);
  ASSERT_EQ(group->count(), 3);
  EXPECT_TRUE(group->button(2)->isVisible());
  EXPECT_EQ(group->button(2)->width(), first.width());
  EXPECT_GT(group->button(2)->y(), group->button(1)->y());

  radio.setItems({"Imperial"});
  test::Pump(20);
  EXPECT_EQ(group->count(), 1);
  EXPECT_TRUE(group->allButtons()[0]->isVisible());
  // Surplus buttons are hidden, not deleted: allButtons still holds three while count is one.
  EXPECT_FALSE(group->allButtons()[1]->isVisible());
  EXPECT_FALSE(group->allButtons()[2]->isVisible());
}

}  // namespace
}  // namespace cq::ui

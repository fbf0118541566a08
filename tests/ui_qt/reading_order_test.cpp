// Reading order among siblings: block by block, a column of fields to its
// end before the next, rows that line up read across, and the slack of one
// line's tops where nothing parts the controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "small_form.h"
#include "ui_qt/view/reading_order.h"

namespace cq::ui {
namespace {

struct Placed {
  const char* name;
  Bounds bounds;
  bool shown = true;
};

std::string OrderOf(const std::vector<Placed>& placed) {
  test::SmallForm model;
  std::vector<Control*> controls;
  for (const Placed& p : placed) {
    Control& c = model.form.create<Edit>(p.name);
    c.setBounds(p.bounds);
    c.setVisible(p.shown);
    controls.push_back(&c);
  }
  std::string order;
  for (const Control* c : InReadingOrder(controls)) order += c->name() + " ";
  return order;
}

// Bands from top to bottom, the blocks of a band from left to right;
// controls with no place of their own keep the order they come in.
TEST(ReadingOrder, TopToBottomThenLeftToRightTiesInTheOrderGiven) {
  struct Case {
    std::vector<Placed> placed;
    const char* order;
  };
  const Case cases[] = {
      // A field, its unit box two pixels lower and a check box beside.
      {{{"unit", {120, 22, 40, 17}}, {"check", {180, 21, 60, 17}}, {"field", {10, 20, 100, 21}}},
       "field unit check "},
      // Two columns of fields: the rows, not the columns.
      {{{"b1", {200, 50, 80, 21}}, {"a2", {10, 80, 80, 21}}, {"a1", {10, 50, 80, 21}}, {"b2", {200, 80, 80, 21}}},
       "a1 b1 a2 b2 "},
      // Tall boxes side by side under a box across: the one across, then
      // the two from left to right, however their tops stray.
      {{{"left", {8, 240, 276, 192}}, {"right", {292, 190, 276, 108}}, {"top", {8, 16, 276, 132}}},
       "top left right "},
      // A radio group and a panel whose tops are eight pixels apart.
      {{{"buttons", {176, 432, 161, 73}}, {"radio", {8, 424, 160, 81}}}, "radio buttons "},
      // Controls without a size, and two at the same place, keep their order.
      {{{"z2", {0, 0, 0, 0}}, {"z1", {0, 0, 0, 0}}, {"same1", {5, 5, 10, 10}}, {"same2", {5, 5, 10, 10}}},
       "z2 z1 same1 same2 "},
  };
  for (const Case& c : cases) EXPECT_EQ(OrderOf(c.placed), c.order);
}

// Fields with their labels above and units beside, in columns.
TEST(ReadingOrder, AColumnOfFieldsToItsEndBeforeTheNext) {
  struct Case {
    const char* what;
    std::vector<Placed> placed;
    const char* order;
  };
  const Case cases[] = {
      {"three fields beside a radio group that starts above the first",
       {{"typeRadio", {232, 24, 168, 153}},
        {"styleRadio", {408, 24, 152, 57}},
        {"holeLabel", {408, 92, 150, 14}},
        {"holeType", {408, 108, 152, 22}},
        {"label1", {16, 24, 200, 14}},
        {"field1", {16, 40, 153, 21}},
        {"unit1", {176, 42, 41, 17}},
        {"label2", {16, 84, 200, 14}},
        {"field2", {16, 100, 153, 21}},
        {"unit2", {176, 102, 41, 17}},
        {"label3", {16, 144, 200, 14}},
        {"field3", {16, 160, 153, 21}},
        {"unit3", {176, 162, 41, 17}},
        {"picture", {300, 192, 260, 240}},
        {"result", {16, 336, 121, 21}}},
       "label1 field1 unit1 label2 field2 unit2 label3 field3 unit3 typeRadio styleRadio holeLabel holeType result "
       "picture "},
      {"two columns whose first rows line up and whose later rows do not",
       {{"rightLabel1", {300, 48, 180, 14}},
        {"rightField1", {300, 64, 180, 22}},
        {"rightButton", {486, 62, 25, 25}},
        {"rightLabel2", {300, 104, 153, 14}},
        {"rightField2", {300, 120, 153, 21}},
        {"rightPicture", {300, 160, 260, 40}},
        {"rightLabel3", {300, 212, 120, 14}},
        {"rightField3", {300, 228, 120, 21}},
        {"leftLabel1", {16, 48, 153, 14}},
        {"leftField1", {16, 64, 153, 21}},
        {"leftUnit1", {176, 66, 41, 17}},
        {"leftLabel2", {16, 104, 153, 14}},
        {"leftField2", {16, 120, 153, 21}},
        {"leftLabel3", {16, 160, 153, 14}},
        {"leftField3", {16, 176, 153, 21}},
        {"leftLabel4", {16, 216, 153, 14}},
        {"leftField4", {16, 232, 153, 21}}},
       "leftLabel1 leftField1 leftUnit1 leftLabel2 leftField2 leftLabel3 leftField3 leftLabel4 leftField4 "
       "rightLabel1 rightField1 rightButton rightLabel2 rightField2 rightPicture rightLabel3 rightField3 "},
      {"labels left of their fields, rows that line up with the radio beside each",
       {{"radio1", {176, 24, 232, 48}},
        {"label1", {16, 28, 104, 14}},
        {"field1", {16, 44, 104, 21}},
        {"radio2", {176, 88, 232, 48}},
        {"label2", {16, 92, 104, 14}},
        {"field2", {16, 108, 104, 21}}},
       "label1 field1 radio1 label2 field2 radio2 "},
      {"a grid of results under a column of fields: row by row",
       {{"field", {16, 40, 128, 21}},
        {"kb1", {16, 80, 128, 21}},
        {"kb2", {156, 80, 128, 21}},
        {"db1", {16, 110, 128, 21}},
        {"db2", {156, 110, 128, 21}}},
       "field kb1 kb2 db1 db2 "},
      {"a picture that ends where a field begins stands beside it",
       {{"picture", {376, 24, 184, 136}},
        {"field1", {16, 40, 153, 21}},
        {"button", {342, 64, 25, 25}},
        {"field2", {16, 100, 153, 21}},
        {"field3", {16, 160, 153, 21}},
        {"unit3", {176, 164, 41, 17}},
        {"below", {16, 204, 544, 21}}},
       "field1 field2 field3 unit3 button picture below "},
      {"a hidden control neither closes a gutter nor comes before a shown one",
       {{"hidden", {16, 20, 500, 200}, false},
        {"right", {300, 60, 150, 21}},
        {"left1", {16, 40, 150, 21}},
        {"left2", {16, 80, 150, 21}}},
       "left1 left2 right hidden "},
  };
  for (const Case& c : cases) EXPECT_EQ(OrderOf(c.placed), c.order) << c.what;
}

}  // namespace
}  // namespace cq::ui

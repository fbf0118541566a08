// The unit systems are numbered as the Units radio's items; any other item,
// no selection included, names none.
#include "platform/units.h"

#include <gtest/gtest.h>

#include <climits>

namespace cq {
namespace {

TEST(Units, RadioItemsNameTheSystemsAndBack) {
  for (Units units : {Units::Imperial, Units::Metric}) EXPECT_EQ(UnitsOfItem(ItemOfUnits(units)), units);
  EXPECT_EQ(UnitsOfItem(0), Units::Imperial);
  EXPECT_EQ(UnitsOfItem(1), Units::Metric);
  for (int item : {-1, 2, INT_MIN, INT_MAX}) EXPECT_EQ(UnitsOfItem(item), std::nullopt) << item;
}

}  // namespace
}  // namespace cq

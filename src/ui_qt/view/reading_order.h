#pragma once
// The order a reader takes a container's children in, which is the order
// Tab visits them: block by block, a column of fields to its end before the
// column beside it.
#include <vector>

#include "platform/control.h"

namespace cq::ui {

// Whether b lies on a's row: the two tops are less than half the height
// of the shorter one apart, and less than half a field's height.
bool SameRow(const Bounds& a, const Bounds& b);

// The shown controls cut into blocks at the clear gutters between them
// (strips no control crosses, touching ones leave none), each block cut
// again:
// - down the widest gutter that parts two columns with rows of their own
//   (rows that need not line up with the other column's), left first;
// - otherwise across every gutter that runs from side to side, top first:
//   a field with its label above and its unit beside stays one band, and a
//   grid whose rows line up reads row by row;
// - otherwise down the widest gutter, left first.
// A block no gutter crosses reads in rows (SameRow), each from left to
// right. Hidden controls come last; controls at the same place keep their
// given order.
std::vector<Control*> InReadingOrder(std::vector<Control*> controls);

}  // namespace cq::ui

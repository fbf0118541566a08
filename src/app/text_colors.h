#pragma once
// The colours code writes into a field's or a label's text, by what they
// say. Code writes no other, so that every colour a text can take at run
// time is known and checked against every colour style.
#include <array>

#include "platform/control.h"

namespace cq::text_colors {

// A value in its range, in the plain text colour.
inline constexpr Color Plain = colors::Black;
// A result.
inline constexpr Color Result = colors::Navy;
// A value out of its range or past a limit.
inline constexpr Color Warning = colors::Red;

inline constexpr std::array kWritten{Plain, Result, Warning};

}  // namespace cq::text_colors

#pragma once
// The program's own font configuration: only the faces it carries exist
// (embedded_fonts.h), drawn as fontconfig draws them without rules. The
// system's configuration and font list would cost every start, a cold one
// most, for fonts no window uses, and would let a machine's rules draw the
// measured faces otherwise than the tests see them.
namespace cq::ui {

// Before the application object. Where the platform has no fontconfig,
// nothing changes.
void UseOwnFontConfiguration();

}  // namespace cq::ui

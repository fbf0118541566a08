#include "ui_qt/view/reading_order.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <span>

namespace cq::ui {

bool SameRow(const Bounds& a, const Bounds& b) {
  // Tall boxes side by side are separate rows unless their tops nearly
  // meet: a field's height is the most one line's tops stray by.
  constexpr int kFieldHeight = 21;
  return 2 * std::abs(b.top - a.top) < std::min({a.height, b.height, kFieldHeight});
}

namespace {

using Block = std::span<Control*>;

// One direction on the screen: where a control starts along it and how far
// it reaches.
struct Axis {
  int Bounds::*start;
  int Bounds::*extent;
};
constexpr Axis kDown{&Bounds::top, &Bounds::height};
constexpr Axis kAcross{&Bounds::left, &Bounds::width};

int StartOf(const Control* c, Axis axis) { return c->bounds().*axis.start; }
int EndOf(const Control* c, Axis axis) { return StartOf(c, axis) + std::max(0, c->bounds().*axis.extent); }

void SortAlong(Block block, Axis axis) {
  std::stable_sort(block.begin(), block.end(),
                   [axis](const Control* a, const Control* b) { return StartOf(a, axis) < StartOf(b, axis); });
}

// A clear gutter: no control of the block crosses it between `from` and
// `to`; `at` is the first control after it in the block sorted along the
// gutter's axis.
struct Gutter {
  size_t at;
  int from, to;
  int width() const { return to - from; }
};

// The gutters across a block sorted along the axis. Touching controls leave
// none: a picture that ends where a field begins stands beside it.
std::vector<Gutter> GuttersAlong(Block sorted, Axis axis) {
  std::vector<Gutter> gutters;
  int reach = EndOf(sorted.front(), axis);
  for (size_t i = 1; i < sorted.size(); ++i) {
    if (StartOf(sorted[i], axis) > reach) gutters.push_back({i, reach, StartOf(sorted[i], axis)});
    reach = std::max(reach, EndOf(sorted[i], axis));
  }
  return gutters;
}

std::optional<Gutter> Widest(const std::vector<Gutter>& gutters) {
  const auto widest = std::max_element(gutters.begin(), gutters.end(),
                                       [](const Gutter& a, const Gutter& b) { return a.width() < b.width(); });
  if (widest == gutters.end()) return std::nullopt;
  return *widest;
}

// Which of the bands the gutters across a block part it into holds the
// control.
size_t BandOf(const Control* c, const std::vector<Gutter>& bandGutters) {
  return static_cast<size_t>(std::count_if(bandGutters.begin(), bandGutters.end(),
                                           [c](const Gutter& g) { return g.to <= StartOf(c, kDown); }));
}

// Whether one side of a gutter down a block has rows of its own: a gutter
// across the side alone parts two of its controls that one band of the
// block holds, as the other side crosses there.
bool HasOwnRows(std::vector<Control*> side, const std::vector<Gutter>& bandGutters) {
  std::vector<size_t> bands;
  for (const Control* c : side) bands.push_back(BandOf(c, bandGutters));
  std::sort(bands.begin(), bands.end());
  const auto bandsHeld = static_cast<size_t>(std::distance(bands.begin(), std::unique(bands.begin(), bands.end())));
  SortAlong(side, kDown);
  return GuttersAlong(side, kDown).size() + 1 > bandsHeld;
}

// The gutters down a block sorted across that part it into columns: both
// sides have rows of their own, so rows that happen to line up at the top
// do not make a table of the whole.
std::vector<Gutter> ColumnGutters(Block sortedAcross, const std::vector<Gutter>& downGutters,
                                  const std::vector<Gutter>& bandGutters) {
  std::vector<Gutter> columns;
  if (bandGutters.empty()) return columns;
  for (const Gutter& g : downGutters) {
    const auto split = sortedAcross.begin() + static_cast<std::ptrdiff_t>(g.at);
    if (HasOwnRows({sortedAcross.begin(), split}, bandGutters) && HasOwnRows({split, sortedAcross.end()}, bandGutters))
      columns.push_back(g);
  }
  return columns;
}

// Rows from top to bottom, each from left to right: what a block without
// gutters leaves, such as controls stacked on each other.
void RowByRow(Block block) {
  SortAlong(block, kDown);
  for (auto row = block.begin(); row != block.end();) {
    const Bounds opener = (*row)->bounds();
    auto end = std::find_if(std::next(row), block.end(),
                            [&opener](const Control* c) { return !SameRow(opener, c->bounds()); });
    std::stable_sort(row, end, [](const Control* a, const Control* b) { return a->bounds().left < b->bounds().left; });
    row = end;
  }
}

void ReadBlock(Block block);

void ReadParts(Block sorted, const std::vector<Gutter>& between) {
  size_t from = 0;
  for (const Gutter& g : between) {
    ReadBlock(sorted.subspan(from, g.at - from));
    from = g.at;
  }
  ReadBlock(sorted.subspan(from));
}

void ReadBlock(Block block) {
  if (block.size() < 2) return;
  SortAlong(block, kDown);
  const std::vector<Gutter> bandGutters = GuttersAlong(block, kDown);
  SortAlong(block, kAcross);
  const std::vector<Gutter> downGutters = GuttersAlong(block, kAcross);
  // Columns, then bands, then what stands side by side (reading_order.h).
  if (const auto g = Widest(ColumnGutters(block, downGutters, bandGutters))) return ReadParts(block, {*g});
  if (!bandGutters.empty()) {
    SortAlong(block, kDown);
    return ReadParts(block, bandGutters);
  }
  if (const auto g = Widest(downGutters)) return ReadParts(block, {*g});
  RowByRow(block);
}

}  // namespace

std::vector<Control*> InReadingOrder(std::vector<Control*> controls) {
  // A hidden control takes no room: it would close gutters the reader sees.
  const auto hidden =
      std::stable_partition(controls.begin(), controls.end(), [](const Control* c) { return c->visible(); });
  ReadBlock(Block(controls.begin(), hidden));
  return controls;
}

}  // namespace cq::ui

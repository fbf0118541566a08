#pragma once
// The rows of an Ohm's Law network tab, of which its count radio shows the
// first two to four. A Row has an `input` field and lists the controls it
// shows and hides as one in `parts()`.
#include <array>
#include <cstddef>

#include "calc/electrical/ohms_law_networks_model.h"
#include "platform/controls.h"
#include "platform/numbers.h"

namespace cq {

template <class Row>
struct CountedRows {
  RadioGroup& count;
  std::array<Row, kNetworkRows> rows;

  // The rows the count radio shows.
  std::size_t used() const { return NetworkSize(count.itemIndex()); }

  // Hidden rows keep their texts; the solve still reads them.
  void showUsed() const {
    for (std::size_t k = 0; k < rows.size(); ++k)
      for (Control* part : rows[k].parts()) part->setVisible(k < used());
  }

  // Every row's input, also those the count hides.
  std::array<double, kNetworkRows> inputs() const {
    std::array<double, kNetworkRows> values{};
    for (std::size_t k = 0; k < rows.size(); ++k) values[k] = ParseLocaleFloat(rows[k].input.text());
    return values;
  }

  Row& operator[](std::size_t k) { return rows[k]; }
  const Row& operator[](std::size_t k) const { return rows[k]; }
  auto begin() { return rows.begin(); }
  auto end() { return rows.end(); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
};

}  // namespace cq

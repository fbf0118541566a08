/*
 * Keeps the nineteen calculator rows in one table, built on the first call to Calculators() and
 * returned by reference for the rest of the run. Calculator and CalculatorOfTab both look rows up
 * by position, so a row's position, its index field and its tab all carry the same number. The
 * switching code reads a row on each activation. From it, it takes the Options enable states, the
 * layer radio's caption and items, which Information rows show and stay written, the decimal-comma
 * refill, and the page group box to show.
 */
#include "app/calculator_table.h"

#include <stdexcept>
#include <string>

namespace cq {

namespace {
// One-letter names so each options row reads as fourteen aligned columns; K leaves a control's
// enabled state as the previous activation left it.
constexpr Set O = Set::Off, I = Set::On, K = Set::Keep;
using Rows = InformationRows;
using W = Written;
using Comma = CommaRefill;

// Shared by most rows; with selected at -1 the refill adds both items but selects none, so
// refillLayerRadio skips setItemIndex and the radio's click handler does not solve there.
const LayerRow kInternalExternalNone{" Conductor Layer ", {"Internal Layer", "External Layer"}, -1};
// Most calculators show the conductor temperature's rows and write none.
constexpr InformationRow kNoRowsWritten{Rows::ConductorTemperature, W::None};
}  // namespace

// The row order must match the index field: showOnlyPage indexes the pages by the index field,
// while Calculator and CalculatorOfTab index by position. Row 3 lists no items and sets keepItems
// with Comma::None, so its activation refills neither radio. Rows 4 and 13 hide the plane radio
// (planeVisible false) and use the tall layer radio. Row 2 selects item 1 ("External Layer") after
// the refill. Only rows 2 and 16 name a material warning result.
const std::array<CalculatorInfo, kCalculatorCount>& Calculators() {
  // Each row: index, tab caption, menu item, menu caption, activation
  // handler, page group box, page caption; then
  //   options: sub er mat tg base plate man layer planeVis plane units rise amb vias
  //   layer radio, Information rows, comma refill, material warning result.
  static const std::array<CalculatorInfo, kCalculatorCount> table = {{
      {0, "Bandwidth && Max Conductor Length", "SignalProperties1", "&Bandwidth && Max Conductor Length",
       "TForm1.SignalProperties1Click", "GroupBox6", " Bandwidth && Max Conductor Length ",
       {I, I, I, O, O, O, O, I, true, O, I, O, O, O},
       {" Passive Circuits ", {"Microstrip", "Stripline"}, 0}, kNoRowsWritten, Comma::LayerAndPlane},
      {1, "Conductor Impedance", "RFImpedances1", "Conductor &Impedance", "TForm1.RFImpedances1Click", "GroupBox15",
       " Conductor Impedance ",
       {I, I, O, O, I, K, I, I, false, K, I, O, O, O},
       {.caption = " Passive Circuits ",
        .items = {"Microstrip", "Microstrip Embed", "Stripline", "Stripline Asym", "Dual Stripline", "Coplanar Wave"},
        .selected = 0,
        .tall = true},
       {Rows::ConductorTemperature, W::TotalCopper}, Comma::Plane},
      {2, "Conductor Properties", "ConductorProperties1", "&Conductor Properties", "TForm1.ConductorProperties1Click",
       "GroupBox5", " Conductor Characteristics ",
       // The plane radio's enabled state follows the page's Plane Present radio.
       {I, O, O, I, I, K, I, I, true, K, I, I, I, O},
       {" Conductor Layer ", {"Internal Layer", "External Layer"}, 1},
       {Rows::ConductorTemperature, W::TotalCopper | W::ViaThermal | W::ConductorTemperature}, Comma::LayerAndPlane,
       "Edit17"},
      {3, "Conversion Calculator", "ConversionData1", "C&onversion Calculator", "TForm1.ConversionData1Click",
       "GroupBox7", " Units Conversion Data ",
       {O, O, O, O, O, O, O, O, true, O, I, O, O, O},
       {.caption = " Conductor Layer ", .keepItems = true}, kNoRowsWritten, Comma::None},
      {4, "Differential Pairs / XTALK", "DifferentialPairs1", "&Differential Pair Calculator",
       "TForm1.DifferentialPairs1Click", "GroupBox8", " Differential Pairs ",
       {I, I, I, O, I, I, I, I, false, O, I, O, O, O},
       {.caption = " Differential Layer ",
        .items = {"Edge Cpld Ext", "Edge Cpld Int Sym", "Edge Cpld Int Asym", "Edge Cpld Embed", "Broad Cpld Shld",
                  "Broad Cpld NShld"},
        .selected = 0,
        .tall = true,
        .emptiedByTabChange = true},
       {Rows::PairRatios, W::TotalCopper | W::ViaThermal}, Comma::None},
      {5, "Embedded Resistors", "EmbeddedRs1", "Embedded &Resistors", "TForm1.EmbeddedRs1Click", "GroupBox34",
       "  PTF Embedded Resistors  ", {O, O, O, O, O, O, O, O, true, O, I, O, O, O}, kInternalExternalNone,
       kNoRowsWritten, Comma::Plane},
      {6, "Er Effective", "ErEffective1", "Er Effecti&ve", "TForm1.ErEffective1Click", "GroupBox43", " Er Effective ",
       {I, I, I, O, I, I, I, O, true, O, I, O, O, O}, kInternalExternalNone,
       {Rows::ConductorTemperature, W::TotalCopper}, Comma::Plane},
      {7, "Fusing Current", "FuseCurrent1", "&Fusing Current", "TForm1.FuseCurrent1Click", "GroupBox33",
       " Fusing Current ", {O, O, O, O, I, I, I, O, true, O, I, O, I, O}, kInternalExternalNone, kNoRowsWritten,
       Comma::Plane},
      {8, "Mechanical Information", "Mechanical1", "&Mechanical Information", "TForm1.Mechanical1Click", "GroupBox11",
       " Mechanical Info ", {O, O, O, O, O, O, O, O, true, O, I, O, O, O}, kInternalExternalNone, kNoRowsWritten,
       Comma::LayerAndPlane},
      {9, "Min Conductor Spacing", "ConductorSpacing1", "M&inimum Conductor &Spacing", "TForm1.ConductorSpacing1Click",
       "GroupBox13", " Minimum Conductor Spacing ", {O, O, O, O, O, O, O, O, true, O, I, O, O, O},
       kInternalExternalNone, kNoRowsWritten, Comma::LayerAndPlane},
      {10, "Ohm's Law", "OhmsLaw1", "&Ohm's Law", "TForm1.OhmsLaw1Click", "GroupBox47", " Ohm's Law ",
       {O, O, O, O, O, O, O, O, true, O, O, O, O, O}, kInternalExternalNone, {Rows::SeriesCurrent, W::None},
       Comma::Plane},
      {11, "Padstack Calculator", "Padstacks1", "&Padstack Calculator", "TForm1.Padstacks1Click", "GroupBox10",
       " Padstack Calculator ", {O, O, O, O, O, O, O, O, true, O, I, O, O, O}, kInternalExternalNone, kNoRowsWritten,
       Comma::LayerAndPlane},
      {12, "PDN Calculator", "PDNImpedance1", "P&DN Calculator", "TForm1.PDNImpedance1Click", "GroupBox23",
       " Plane Information ", {I, I, O, O, O, O, O, O, true, O, I, O, O, O}, kInternalExternalNone, kNoRowsWritten,
       Comma::Plane},
      {13, "Planar Inductors", "PlanarInductors1", "Planar I&nductors", "TForm1.PlanarInductors1Click", "GroupBox20",
       " Planar Inductors Calculator ", {O, O, O, O, O, O, O, I, false, O, I, O, O, O},
       {.caption = " Inductor Geometry ", .items = {"Square", "Hexagonal", "Octagonal", "Circular"}, .selected = 0,
        .tall = true},
       kNoRowsWritten, Comma::Plane},
      {14, "PPM-XTAL Calculator", "PPMCalculator1", "PPM-XTAL C&alculator", "TForm1.PPMCalculator1Click", "GroupBox36",
       " PPM Calculator ", {O, O, O, O, O, O, O, O, true, O, O, O, O, O}, kInternalExternalNone, kNoRowsWritten,
       Comma::Plane},
      {15, "Thermal Management", "ThermalManagement1", "&Thermal Management", "TForm1.ThermalManagement1Click",
       "GroupBox27", " Thermal Management ", {O, O, O, O, O, O, O, O, true, O, O, O, I, O}, kInternalExternalNone,
       kNoRowsWritten, Comma::Plane},
      {16, "Via Properties", "ViaProperties1", "&Via Properties", "TForm1.ViaProperties1Click", "GroupBox1",
       " Via Characteristics ", {I, I, I, I, O, O, O, I, true, I, I, I, I, I},
       {" Layer Set ", {"2 Layer", "Multi Layer", "Microvia"}, 1},
       {Rows::ViaTemperature, W::ViaThermal | W::VoltageDrop | W::ConductorTemperature}, Comma::None, "Edit10"},
      {17, "Wavelength Calculator", "WavelengthCalculator1", "Wavelength Calc&ulator",
       "TForm1.WavelengthCalculator1Click", "GroupBox22", " Wavelength Calculator ",
       {O, O, O, O, O, O, O, O, true, O, I, O, O, O}, {" Conductor Layer ", {"Microstrip", "Stripline"}, 0},
       kNoRowsWritten, Comma::Plane},
      {18, "XL-XC Reactance", "XlXcReactance1", "&XC XL Reactance", "TForm1.XlXCReactance1Click", "GroupBox48",
       " XC XL Reactance ", {O, O, O, O, O, O, O, O, true, O, O, O, O, O}, kInternalExternalNone, kNoRowsWritten,
       Comma::Plane},
  }};
  // The function-local static is initialised once and in a thread-safe way, so references and
  // pointers into it stay valid until exit.
  return table;
}

// Shares CalculatorOfTab's bounds check: Calculator(18) is the XL-XC row, while Calculator(19) or
// Calculator(-1) throws, with a message such as "no calculator 19".
const CalculatorInfo& Calculator(int index) {
  if (const CalculatorInfo* c = CalculatorOfTab(index)) return *c;
  throw std::out_of_range("no calculator " + std::to_string(index));
}

// Returns nullptr rather than throwing, so callers holding a tab index that matches no calculator
// can test for it.
const CalculatorInfo* CalculatorOfTab(int tab) {
  // Both ends are checked before the cast to size_t, so a negative tab can never wrap to a huge
  // index.
  if (tab < 0 || tab >= kCalculatorCount) return nullptr;
  return &Calculators()[static_cast<size_t>(tab)];
}

}  // namespace cq

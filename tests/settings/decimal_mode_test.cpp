// The decimal mode follows the locale's separator; a separator that is
// neither a point nor a comma counts as a point, so numbers and the manual
// copper defaults are still written in a known form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/numbers.h"
#include "support/test_program.h"

namespace cq::test {
namespace {

struct SeparatorRow {
  const char* separator;
  const char* mode;        // Label165
  const char* manualBase;  // Edit136 after the splash
  const char* number;      // 2.5 as the program writes it
};

TEST(DecimalMode, FollowsTheLocaleAndCountsAnyOtherSeparatorAsAPoint) {
  const SeparatorRow rows[] = {
      {".", "0", "0.7", "2.5"},
      {",", "1", "0,7", "2,5"},
      {";", "0", "0.7", "2.5"},
      {"", "0", "0.7", "2.5"},
      {"\xd9\xab", "0", "0.7", "2.5"},  // the Arabic decimal separator
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("separator '") + row.separator + "'");
    StartOptions options;
    options.decimalSeparator = row.separator;
    TestProgram p(options);
    EXPECT_EQ(p.text("Label165"), row.mode);
    EXPECT_EQ(p.text("Edit136"), row.manualBase);
    EXPECT_EQ(FormatGeneralFloat(2.5), row.number);
    EXPECT_TRUE(p.messages().empty());
  }
}

StartOptions CommaLocale(bool shown = true) {
  StartOptions options;
  options.decimalSeparator = ",";
  options.showMainWindow = shown;
  return options;
}

// The mode and the separator numbers are read with are set together, when
// the loader learns the mode: until then both are the point. The program
// puts the point back when it goes, so no later reader takes its comma.
TEST(DecimalMode, TheSeparatorIsSetWithTheModeAndGoesWithTheProgram) {
  {
    TestProgram p(CommaLocale(false));
    EXPECT_EQ(p.text("Label165"), "Label165");
    EXPECT_EQ(DecimalSeparator(), '.');
    p.showMainWindow();
    EXPECT_EQ(p.text("Label165"), "1");
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(ParseLocaleFloat("2,5"), 2.5);
  }
  EXPECT_EQ(DecimalSeparator(), '.');
  EXPECT_EQ(FormatGeneralFloat(2.5), "2.5");
}

// A program replaced by another (a test's fixture made again) goes after its
// successor set the separator: the successor's stays.
TEST(DecimalMode, AProgramThatGoesLeavesTheSeparatorOfTheOneMadeAfterIt) {
  auto earlier = std::make_unique<TestProgram>();
  TestProgram later(CommaLocale());
  earlier.reset();
  EXPECT_EQ(DecimalSeparator(), ',');
  EXPECT_EQ(later.text("Label165"), "1");
}

}  // namespace
}  // namespace cq::test

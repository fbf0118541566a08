// The tests share one application object (qt_test_support.cpp), so what a
// test changes of the whole application would reach every test after it,
// and a test would pass or fail by the order the tests run in. Each test
// ends by putting back the application as the first test found it: the
// look a test of the colour styles set (style, palette, sheet and theme),
// and the fonts a text took from the system.
#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <gtest/gtest.h>

#include "ui_qt/fonts/system_glyphs.h"
#include "ui_qt/style/theme.h"

namespace cq::test {
namespace {

class ApplicationAsFound : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    if (!styleName_.isEmpty()) return;
    style_ = QApplication::style();
    styleName_ = style_->name();
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    ui::ForgetSystemFonts();
    if (!qApp->styleSheet().isEmpty()) qApp->setStyleSheet(QString());
    // Setting a style deletes the one before: the same kind, made anew.
    if (QApplication::style() != style_) style_ = QApplication::setStyle(styleName_);
    // A palette of no colours of its own is the style's.
    if (QCoreApplication::testAttribute(Qt::AA_SetPalette)) QApplication::setPalette(QPalette());
    ui::SetActiveTheme({});
  }

 private:
  QString styleName_;
  QPointer<QStyle> style_;
};

[[maybe_unused]] auto* const kListener = [] {
  auto* listener = new ApplicationAsFound;
  ::testing::UnitTest::GetInstance()->listeners().Append(listener);
  return listener;
}();

}  // namespace
}  // namespace cq::test

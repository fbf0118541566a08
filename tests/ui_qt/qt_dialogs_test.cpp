/*
 * Checks the message boxes that the Qt dialogs service opens: their icon, title, text, buttons and
 * modality, the answer a question returns, plain-text display of markup and of a NUL, model timers
 * ticking while a box is open, and each box's width in every colour theme. Each test arms
 * test::OnNextBox before the call that opens a box. The hook sees the open box and records what it
 * shows, and the button it was given closes the box, so the call returns without a user.
 */
#include "ui_qt/services/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "every_theme.h"
#include "qt_test_support.h"
#include "small_form.h"
#include "ui_qt/services/message_box.h"
#include "ui_qt/services/qt_styles.h"
#include "ui_qt/view/timer_driver.h"

namespace cq::ui {
namespace {

// A record of what an open box showed, so tests can check it after the dialog call returns.
struct Seen {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  QMessageBox::StandardButtons buttons;
  bool modal = false;
  bool buttonPictures = false;
};

Seen look(QMessageBox& box) {
  bool pictures = false;
  // This is true if any button carries an icon; the boxes are expected to have text-only buttons.
  for (QAbstractButton* b : box.buttons()) pictures = pictures || !b->icon().isNull();
  return {box.icon(), box.windowTitle(), box.text(), box.standardButtons(), box.isModal(), pictures};
}

class QtDialogsTest : public ::testing::Test {
 protected:
  // The program's name returned here becomes the title of every box that is given no title of its
  // own.
  QtDialogs dialogs{[] { return std::string("Quillonex PCB Design Cirquet"); }};
  Seen seen;
  void expectNext(int button) {
    // This must come before each box-opening call: the hook serves the next box only, and its
    // button decides the answer, so Yes makes askYesNo return true.
    test::OnNextBox([this](QMessageBox& box) { seen = look(box); }, button);
  }
};

TEST_F(QtDialogsTest, InfoBoxHasOneOkButtonAndNoIcon) {
  expectNext(QMessageBox::Ok);
  dialogs.showInfo("Maximum temperature rise can't be greater than 200C");
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_EQ(seen.text, "Maximum temperature rise can't be greater than 200C");
  EXPECT_EQ(seen.title, "Quillonex PCB Design Cirquet");
  EXPECT_TRUE(seen.modal);
  EXPECT_FALSE(seen.buttonPictures);
}

TEST_F(QtDialogsTest, QuestionAnswersYesOrNo) {
  expectNext(QMessageBox::Yes);
  EXPECT_TRUE(dialogs.askYesNo("Print form data?", "Print..."));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(seen.title, "Print...");
  EXPECT_EQ(seen.text, "Print form data?");
  EXPECT_FALSE(seen.buttonPictures);
  expectNext(QMessageBox::No);
  EXPECT_FALSE(dialogs.askYesNo("Print form data?", "Print..."));
}

TEST_F(QtDialogsTest, ErrorBoxesShowTheirTextsAsPlainText) {
  expectNext(QMessageBox::Ok);
  // The bold tags must come through as literal characters rather than being read as rich text.
  dialogs.showError("'<b>x</b>' is not a valid floating point value");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.title, "Quillonex PCB Design Cirquet");
  EXPECT_EQ(seen.text, "'<b>x</b>' is not a valid floating point value");
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);

  expectNext(QMessageBox::Ok);
  // A math error takes its title from its first argument instead of the program's name.
  dialogs.showMathError("cirquet", "Floating point division by zero");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.title, "cirquet");
  EXPECT_EQ(seen.text, "Floating point division by zero");
}

// A typed text quoted in a message may hold a NUL: the box shows all of
// the text, the NUL as the replacement mark.
TEST_F(QtDialogsTest, ANulInAMessageShowsAsAMarkAndTheTextGoesOn) {
  // The explicit length of 41 keeps the characters after the NUL, where a char pointer alone would
  // stop. The literal is split so that the 2 is not read as part of an octal escape.
  const std::string message("'1\0" "2' is not a valid floating point value", 41);
  expectNext(QMessageBox::Ok);
  dialogs.showError(message);
  EXPECT_EQ(seen.text, QStringLiteral("'1\uFFFD2' is not a valid floating point value"));
  expectNext(QMessageBox::Ok);
  dialogs.showInfo(message);
  EXPECT_EQ(seen.text, QStringLiteral("'1\uFFFD2' is not a valid floating point value"));
}

TEST_F(QtDialogsTest, TheModelTimerKeepsTickingWhileABoxIsOpen) {
  test::SmallForm model;
  Timer& timer = model.form.create<Timer>("Timer1");
  timer.setInterval(10);
  int ticks = 0;
  timer.OnTimer = [&](Control*) { ++ticks; };
  // The driver runs the model timer on a Qt timer, which fires only while events are processed.
  TimerDriver driver({&model.form});
  // The value stays at -1 if the hook never ran, which fails the check below.
  int ticksWhenClosed = -1;
  // The box stays open until the timer has ticked a few times.
  test::OnNextBox(
      [&](QMessageBox&) {
        while (ticks < 3) test::Pump(5);
        // Ticks are counted while the box is still open, so reaching 3 shows that the model timer
        // runs during the box's modal loop.
        ticksWhenClosed = ticks;
      },
      QMessageBox::Ok);
  dialogs.showInfo("Timer test");
  EXPECT_GE(ticksWhenClosed, 3);
}

// Every box the program shows is wide enough for its frame to show the
// whole title, whatever the colour style makes of its buttons.
class BoxWidthInTheme : public ::testing::TestWithParam<const char*> {
 protected:
  // Each parameter is a theme name; a theme that cannot be set fails the test before any box is
  // opened.
  void SetUp() override { ASSERT_TRUE(styles.trySetStyle(GetParam())); }
  // Going back to Windows keeps the theme from carrying over into later tests.
  void TearDown() override { styles.trySetStyle("Windows"); }
  QtStyles styles{[](const std::string&) {}};
};

TEST_P(BoxWidthInTheme, EveryBoxIsAsWideAsItsTitle) {
  QtDialogs dialogs{[] { return std::string("Quillonex PCB Design Cirquet"); }};
  const struct {
    const char* box;
    std::function<void()> show;
  } kBoxes[] = {
      {"question", [&] { dialogs.askYesNo("Print form data?", "Print..."); }},
      {"information", [&] { dialogs.showInfo("OK"); }},
      {"error", [&] { dialogs.showError("'x' is not a valid floating point value"); }},
      {"math error", [&] { dialogs.showMathError("cirquet", "Floating point division by zero"); }},
      {"style error", [] { ShowStyleErrorBox("Style 'x' not found"); }},
  };
  // The style-error box does not go through the dialogs service, yet it is held to the same width
  // rule.
  for (const auto& b : kBoxes) {
    QString title;
    int width = 0;
    test::OnNextBox(
        [&](QMessageBox& box) {
          title = box.windowTitle();
          width = box.width();
        },
        QMessageBox::Ok);
    b.show();
    EXPECT_GE(width, TitleBarWidth(title)) << b.box << " \"" << title.toStdString() << "\"";
  }
}

// Openbox (Debian 12, its default theme) shows the whole title "Print..."
// on a window from 152 px wide; at 148 px it cuts the title short.
TEST_P(BoxWidthInTheme, ThePrintQuestionIsAsWideAsOpenboxShowsItsTitle) {
  QtDialogs dialogs{[] { return std::string("Quillonex PCB Design Cirquet"); }};
  int width = 0;
  test::OnNextBox([&](QMessageBox& box) { width = box.width(); }, QMessageBox::No);
  dialogs.askYesNo("Print form data?", "Print...");
  // The answer No closes the box; 152 px is the smallest width at which Openbox shows the whole
  // title.
  EXPECT_GE(width, 152);
}

// The suite runs once for each name in test::kEveryTheme, each run named by test::ThemeTestName.
INSTANTIATE_TEST_SUITE_P(EveryTheme, BoxWidthInTheme, ::testing::ValuesIn(test::kEveryTheme), test::ThemeTestName);

}  // namespace
}  // namespace cq::ui

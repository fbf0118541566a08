// A key reaches the handlers of the control it was pressed in before the
// control's widget: what a handler swallows is not typed, a character it
// replaces is typed instead, Enter presses a button, and the arrows of an
// edit step the up-down beside it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qt_test_support.h"
#include "small_form.h"
#include "ui_qt/view/form_view.h"

namespace cq::ui {
namespace {

// Swallows 'x' and types '.' for ','.
void PointForComma(Control*, char& key) {
  // A key set to 0 counts as swallowed, and the widget types nothing for it; any other value
  // replaces the character typed.
  if (key == 'x') key = 0;
  if (key == ',') key = '.';
}

// Each test gets a fresh form holding an edit with an up-down bound to it, a memo, a check box, a
// button and a combo box, each with handlers that rewrite or record keys.
class ControlKeys : public ::testing::Test {
 protected:
  ControlKeys() {
    Form& f = model.form;
    edit.setBounds({10, 10, 80, 21});
    edit.OnKeyPress = PointForComma;
    upDown.setBounds({90, 10, 16, 21});
    upDown.setAssociate(&edit);
    // The edit starts at "5" so the memo test can show that an arrow in the memo leaves the edit's
    // value alone.
    edit.setText("5");
    memo.setBounds({10, 40, 120, 60});
    memo.OnKeyPress = PointForComma;
    check.setBounds({10, 110, 120, 20});
    check.setCaption("Check");
    // Swallowing the space keeps the check box from toggling until this handler is cleared.
    check.OnKeyPress = [](Control*, char& key) {
      if (key == ' ') key = 0;
    };
    button.setBounds({10, 140, 80, 25});
    button.OnClick = [this](Control*) { ++buttonClicks; };
    combo.setBounds({10, 180, 120, 21});
    combo.setItems({"One", "Two"});
    combo.OnKeyDown = [this](Control*, int& key, ShiftState) { comboKeys.push_back(key); };
    f.show();
    view = std::make_unique<FormView>(f);
  }

  test::SmallForm model;
  // Members are initialised in declaration order, so the model exists before these create calls,
  // and all of them run before the constructor body.
  Edit& edit = model.form.create<Edit>("Edit1");
  UpDown& upDown = model.form.create<UpDown>("UpDown1");
  Memo& memo = model.form.create<Memo>("Memo1");
  CheckBox& check = model.form.create<CheckBox>("CheckBox1");
  Button& button = model.form.create<Button>("Button1");
  ComboBox& combo = model.form.create<ComboBox>("ComboBox1");
  std::unique_ptr<FormView> view;
  int buttonClicks = 0;
  std::vector<int> comboKeys;
};

TEST_F(ControlKeys, AnEditTypesWhatItsHandlerLeavesAndItsArrowsStepItsUpDown) {
  auto* field = view->widget<QLineEdit>("Edit1");
  ASSERT_NE(field, nullptr);
  field->setFocus();
  // With the cursor after the "5", typing "x,2" works like this: 'x' is swallowed, ',' becomes
  // '.', and '2' is typed, giving "5.2".
  field->setCursorPosition(1);
  test::TypeKeys(field, "x,2");
  EXPECT_EQ(field->text(), "5.2");
  EXPECT_EQ(edit.text(), "5.2");
  // From 7, Up steps the bound up-down once to 8, and two Downs then bring it to 6.
  edit.setText("7");
  test::PressKey(field, Qt::Key_Up);
  EXPECT_EQ(edit.text(), "8");
  test::PressKey(field, Qt::Key_Down);
  test::PressKey(field, Qt::Key_Down);
  EXPECT_EQ(edit.text(), "6");
}

TEST_F(ControlKeys, AMemoTypesWhatItsHandlerLeavesAndItsArrowsStepNothing) {
  auto* box = view->widget<QPlainTextEdit>("Memo1");
  ASSERT_NE(box, nullptr);
  box->setFocus();
  // '1' is typed, 'x' is swallowed, ',' becomes '.' and '5' is typed, giving "1.5".
  test::TypeKeys(box, "1x,5");
  EXPECT_EQ(box->toPlainText(), "1.5");
  EXPECT_EQ(memo.text(), "1.5");
  // The memo has no up-down bound to it, so Up changes neither its own text nor the edit's.
  test::PressKey(box, Qt::Key_Up);
  EXPECT_EQ(memo.text(), "1.5");
  EXPECT_EQ(edit.text(), "5");
}

TEST_F(ControlKeys, ACheckBoxKeepsASpaceItsHandlerSwallowed) {
  auto* box = view->widget<QCheckBox>("CheckBox1");
  ASSERT_NE(box, nullptr);
  box->setFocus();
  test::PressKey(box, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_FALSE(check.checked());
  EXPECT_FALSE(box->isChecked());
  // Clearing the handler after the view is built still lets the next space toggle the box.
  check.OnKeyPress = nullptr;
  test::PressKey(box, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_TRUE(check.checked());
}

TEST_F(ControlKeys, EnterPressesAButtonAndAComboBoxHandlerSeesItsKeys) {
  auto* pushButton = view->widget<QPushButton>("Button1");
  ASSERT_NE(pushButton, nullptr);
  pushButton->setFocus();
  test::PressEnter(pushButton);
  EXPECT_EQ(buttonClicks, 1);
  // A letter key does not click the button.
  test::PressKey(pushButton, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(buttonClicks, 1);

  auto* list = view->widget<QComboBox>("ComboBox1");
  ASSERT_NE(list, nullptr);
  list->setFocus();
  test::PressKey(list, Qt::Key_Down);
  // The handler records Down as the model's kKeyDown code.
  EXPECT_EQ(comboKeys, (std::vector<int>{kKeyDown}));
}

}  // namespace
}  // namespace cq::ui

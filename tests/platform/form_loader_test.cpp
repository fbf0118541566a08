// Window descriptions: what they build, and that mistakes fail loudly.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/form_loader.h"
#include "support/fake_services.h"

namespace cq {
namespace {

// Each test gets fresh fake services, an application built on them and a registry with two
// handlers; app is declared after fakes so that fakes.services() exists when app is constructed.
class FormLoader : public ::testing::Test {
 protected:
  test::FakeServices fakes;
  Application app{fakes.services()};
  HandlerRegistry handlers;
  // Counts calls of TForm1.Button1Click, so a test can tell whether loading or a user's action ran
  // it.
  int clicks = 0;
  void SetUp() override {
    handlers.add("TForm1.Button1Click", [this](Control*) { ++clicks; });
    // Wrapped as a KeyPressEvent, so only key-press slots accept it; offering it to an OnClick is
    // the "handler of another signature" fault below.
    handlers.add("TForm1.Edit1KeyPress", KeyPressEvent([](Control*, char& c) { c = 0; }));
  }
  // Loads under the name "test", the prefix that AFaultNamesTheDescriptionItIsIn expects at the
  // start of fault messages.
  std::unique_ptr<Form> load(const std::string& text) { return LoadFormText(app, "test", text, handlers); }
};

TEST_F(FormLoader, BuildsControlsWithPropertiesAndBindsHandlers) {
  // Nesting in "controls" sets each child's parent, and "hint", written after "controls", still
  // applies to the window.
  auto form = load(R"({
    "name": "Form1", "class": "TForm1", "caption": "Main", "clientWidth": 963, "clientHeight": 763,
    "borderStyle": "single", "maximizeBox": false,
    "controls": [
      {"type": "GroupBox", "name": "GroupBox2", "caption": " Options  ", "bounds": [592, 8, 345, 513], "controls": [
        {"type": "Edit", "name": "Edit1", "text": "20", "events": {"OnKeyPress": "TForm1.Edit1KeyPress"}},
        {"type": "UpDown", "name": "UpDown1", "min": 0, "max": 300, "position": 20, "associate": "Edit1"},
        {"type": "RadioGroup", "name": "RadioGroup6", "caption": " Units ", "items": ["Imperial", "Metric"], "itemIndex": 0,
         "events": {"OnClick": "TForm1.Button1Click"}}
      ]},
      {"type": "Label", "name": "Label301", "caption": "Registry Error!", "visible": false, "font": {"color": "clRed"},
       "wordWrap": true, "alignment": "right"}
    ], "hint": "Main window"})");
  EXPECT_EQ(form->caption(), "Main");
  EXPECT_EQ(form->clientWidth(), 963);
  EXPECT_FALSE(form->maximizeBox());
  // Leading and trailing spaces in a caption are kept as written.
  EXPECT_EQ(form->groupBox("GroupBox2").caption(), " Options  ");
  EXPECT_EQ(form->edit("Edit1").parent()->name(), "GroupBox2");
  EXPECT_EQ(form->edit("Edit1").text(), "20");
  // associate is given as a name and is resolved to the Edit created in the same group box.
  EXPECT_EQ(form->upDown("UpDown1").associate(), &form->edit("Edit1"));
  EXPECT_EQ(form->radio("RadioGroup6").itemIndex(), 0);
  // Setting itemIndex from the description does not count as a click.
  EXPECT_EQ(clicks, 0) << "loading runs no handler";
  EXPECT_EQ(form->label("Label301").fontColor(), colors::Red);
  EXPECT_TRUE(form->label("Label301").wordWrap());
  EXPECT_EQ(form->label("Label301").alignment(), Alignment::Right);
  EXPECT_EQ(form->hint(), "Main window");
  form->show();
  // Only after show does a user's choice of item 1 run the OnClick bound to "TForm1.Button1Click".
  form->radio("RadioGroup6").userSelect(1);
  EXPECT_EQ(clicks, 1);
}

// Each type takes its own events and the common ones it has, into the
// slot of the event's own signature; the event of another type fails.
TEST_F(FormLoader, EachTypeBindsItsOwnEvents) {
  // Handlers of further signatures, so each case can offer a slot either a matching or a
  // mismatching handler.
  handlers.add("H.Key", KeyEvent([](Control*, int&, ShiftState) {}));
  handlers.add("H.Changing", UpDownChangingEvent([](Control*, bool&) {}));
  handlers.add("H.Arrow", UpDownClickEvent([](Control*, UpDownButton) {}));
  handlers.add("H.CloseQuery", CloseQueryEvent([](Form*, bool&) {}));
  const std::string notify = "TForm1.Button1Click", keyPress = "TForm1.Edit1KeyPress";
  // One case binds one event on one control of one type; filled reads back the slot the binding
  // should have set.
  struct Case {
    std::string type, event, handler;
    std::function<bool(Control&)> filled;  // null: the binding fails
  };
  // The Edit and Memo cases read their slots through this Edit view.
  const auto edit = [](Control& c) -> Edit& { return static_cast<Edit&>(c); };
  // CheckBox takes OnKeyPress but not OnKeyDown, Button has no OnTimer and Panel no OnKeyPress,
  // while an UpDown's OnClick takes only an arrow handler and it binds OnExit but not OnEnter.
  const Case cases[] = {
      {"Edit", "OnChange", notify, [&](Control& c) { return bool(edit(c).OnChange); }},
      {"Edit", "OnKeyDown", "H.Key", [&](Control& c) { return bool(edit(c).OnKeyDown); }},
      {"Memo", "OnChange", notify, [&](Control& c) { return bool(edit(c).OnChange); }},
      {"ComboBox", "OnChange", notify, [](Control& c) { return bool(static_cast<ComboBox&>(c).OnChange); }},
      {"ComboBox", "OnKeyPress", keyPress, [](Control& c) { return bool(static_cast<ComboBox&>(c).OnKeyPress); }},
      {"CheckBox", "OnKeyPress", keyPress, [](Control& c) { return bool(static_cast<CheckBox&>(c).OnKeyPress); }},
      {"CheckBox", "OnKeyDown", "H.Key", nullptr},
      {"TrackBar", "OnChange", notify, [](Control& c) { return bool(static_cast<TrackBar&>(c).OnChange); }},
      {"TabControl", "OnChange", notify, [](Control& c) { return bool(static_cast<TabControl&>(c).OnChange); }},
      {"PageControl", "OnChange", notify, [](Control& c) { return bool(static_cast<PageControl&>(c).OnChange); }},
      {"Timer", "OnTimer", notify, [](Control& c) { return bool(static_cast<Timer&>(c).OnTimer); }},
      {"Label", "OnEnter", notify, [](Control& c) { return bool(c.OnEnter); }},
      {"BitBtn", "OnClick", notify, [](Control& c) { return bool(c.OnClick); }},
      {"Button", "OnTimer", notify, nullptr},
      {"Panel", "OnKeyPress", keyPress, nullptr},
      // An up-down's click is its arrows', and it is never entered.
      {"UpDown", "OnClick", "H.Arrow", [](Control& c) { return bool(static_cast<UpDown&>(c).OnClickButton); }},
      {"UpDown", "OnClick", notify, nullptr},
      {"UpDown", "OnChanging", "H.Changing", [](Control& c) { return bool(static_cast<UpDown&>(c).OnChanging); }},
      {"UpDown", "OnExit", notify, [](Control& c) { return bool(c.OnExit); }},
      {"UpDown", "OnEnter", notify, nullptr},
  };
  for (const Case& c : cases) {
    const std::string what = c.type + " " + c.event;
    // Builds a window F of class T holding one control C of the case's type, whose "events" object
    // has the single entry event: handler.
    const std::string text = R"({"name":"F","class":"T","controls":[{"type":")" + c.type +
                             R"(","name":"C","events":{")" + c.event + R"(":")" + c.handler + R"("}}]})";
    if (!c.filled) {
      // A binding that does not fit fails the whole load with a DescriptionError instead of
      // leaving a slot empty.
      EXPECT_THROW(load(text), DescriptionError) << what;
      continue;
    }
    std::unique_ptr<Form> form;
    // ASSERT stops the test at the first case that fails to load, since form would be null for the
    // check below.
    ASSERT_NO_THROW(form = load(text)) << what;
    // control("C") returns the base Control, so filled casts it to the type named in the case.
    EXPECT_TRUE(c.filled(form->control("C"))) << what;
  }
  // Window events go in the top-level "events": OnShow takes the notify handler and OnCloseQuery
  // the one taking Form* and bool&.
  auto form = load(R"({"name":"F","class":"T","events":{"OnShow":"TForm1.Button1Click","OnCloseQuery":"H.CloseQuery"}})");
  EXPECT_TRUE(form->OnShow && form->OnCloseQuery);
  // The window has no OnClick, so binding one fails the load.
  EXPECT_THROW(load(R"({"name":"F","class":"T","events":{"OnClick":"TForm1.Button1Click"}})"), DescriptionError);
}

// The active page names one of the pages, so it is read once they exist.
TEST_F(FormLoader, APageControlsActivePageIsOneOfItsPages) {
  // activePage is an index, so 1 names Sheet2, the second of the two panels listed after it.
  auto form = load(R"({"name":"F","class":"T","controls":[{"type":"PageControl","name":"P","activePage":1,
    "controls":[{"type":"Panel","name":"Sheet1"},{"type":"Panel","name":"Sheet2"}]}]})");
  // The index holds even though "activePage" precedes "controls" in the text.
  EXPECT_EQ(form->get<PageControl>("P").activePage(), 1);
}

TEST_F(FormLoader, MistakesFailLoudly) {
  // Each case breaks one rule: a name that resolves to nothing, a handler or property that fits
  // another type, a misspelt key, a value outside a fixed set, a duplicate name, broken JSON, a
  // value or handler name of the wrong kind, or a window with no class.
  const std::pair<const char*, const char*> cases[] = {
      {"unknown handler", R"({"name":"F","class":"T","controls":[{"type":"Button","name":"B","events":{"OnClick":"TForm1.Nope"}}]})"},
      {"handler of another signature", R"({"name":"F","class":"T","controls":[{"type":"Button","name":"B","events":{"OnClick":"TForm1.Edit1KeyPress"}}]})"},
      {"unknown event", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","events":{"OnChange":"TForm1.Button1Click"}}]})"},
      {"unknown control in bindings", R"({"name":"F","class":"T","bindings":{"Edit9":{"OnClick":"TForm1.Button1Click"}}})"},
      {"unknown parent", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","parent":"GroupBox9"}]})"},
      {"unknown property", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","capton":"x"}]})"},
      {"another type's property", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","checked":true}]})"},
      {"a list on a box", R"({"name":"F","class":"T","controls":[{"type":"Edit","name":"E","items":["a"]}]})"},
      {"unknown type", R"({"name":"F","class":"T","controls":[{"type":"Gauge","name":"G"}]})"},
      {"duplicate name", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L"},{"type":"Label","name":"L"}]})"},
      {"missing picture", R"({"name":"F","class":"T","controls":[{"type":"Image","name":"I","picture":"pictures/none.svg"}]})"},
      {"unknown buddy", R"({"name":"F","class":"T","controls":[{"type":"UpDown","name":"U","associate":"Edit9"}]})"},
      {"broken text", R"({"name":"F","class":"T",)"},
      {"unknown window property", R"({"name":"F","class":"T","clientWidht":963})"},
      {"unknown window event", R"({"name":"F","class":"T","events":{"OnPaint":"TForm1.Button1Click"}})"},
      {"unknown font property", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","font":{"colour":"clRed"}}]})"},
      {"unknown colour", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","color":"clMauve"}]})"},
      {"unknown alignment", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","alignment":"middle"}]})"},
      {"unknown border style", R"({"name":"F","class":"T","borderStyle":"thick"})"},
      {"unknown menu item property", R"({"name":"F","class":"T","menu":{"name":"M","items":[{"name":"I","captoin":"&File"}]}})"},
      {"menu handler unknown", R"({"name":"F","class":"T","menu":{"name":"M","items":[{"name":"I","events":{"OnClick":"TForm1.Nope"}}]}})"},
      {"value of the wrong kind", R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","visible":"yes"}]})"},
      {"handler name not a text", R"({"name":"F","class":"T","controls":[{"type":"Button","name":"B","events":{"OnClick":7}}]})"},
      {"form without a class", R"({"name":"F"})"},
  };
  // Only the error type is checked here; message prefixes are checked in the next test.
  for (const auto& [name, text] : cases) EXPECT_THROW(load(text), DescriptionError) << name;
}

// The message of a fault starts with the description it is in, an included
// part's own name where the fault is in that part.
TEST_F(FormLoader, AFaultNamesTheDescriptionItIsIn) {
  // An empty registry, so loading the program's main window fails because its handlers are not
  // there.
  const HandlerRegistry none;
  // Each pair is a prefix and a load that must fail: the first three fail in text named "test",
  // the main window and the part under their own paths, and the last names the included part even
  // though it was loaded through "test".
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"test: ", [&] { load(R"({"name":"F","class":"T",)"); }},
      {"test: a boolean is wanted, not a text",
       [&] { load(R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","visible":"yes"}]})"); }},
      {"test: an integer is wanted, not a number",
       [&] { load(R"({"name":"F","class":"T","controls":[{"type":"Label","name":"L","tag":1.5}]})"); }},
      {"forms/TForm1.json: ", [&] { LoadForm(app, "forms/TForm1.json", none); }},
      {"forms/main/frame.json: ", [&] { LoadForm(app, "forms/main/frame.json", none); }},
      {"forms/main/frame.json: ",
       [&] { LoadFormText(app, "test", R"({"name":"F","class":"T","include":["forms/main/frame.json"]})", none); }},
  };
  for (const auto& [where, loadIt] : cases) {
    try {
      loadIt();
      ADD_FAILURE() << where << " loaded";
    } catch (const DescriptionError& e) {
      // Only the prefix is compared, so the detail that follows it may change without breaking
      // this test.
      EXPECT_TRUE(std::string(e.what()).starts_with(where)) << e.what();
    }
  }
}

}  // namespace
}  // namespace cq

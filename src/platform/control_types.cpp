/*
 * Builds the table of control types the loader consults. Each row pairs a description's type name
 * with a factory that creates the control on the form, the keys of its own that it reads, a reader
 * that applies those keys, and the event slots it can bind. Readers cast the control to the row's
 * class and mostly set only the keys that are present; the range readers and the status bar reader
 * set values even when the keys are absent. Event slots are built at compile time from member
 * pointers, so binding a handler writes straight into the named member. The form and menu item
 * rows sit outside the table, so a lookup by name never finds them.
 */
#include "platform/control_types.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/button_group.h"
#include "platform/resources.h"

namespace cq {

namespace {

// The factory every row's create points at: the form builds the control of class T under parent
// and owns it.
template <typename T>
Control& Create(Form& form, const std::string& name, Control* parent) {
  return form.create<T>(name, parent);
}

// An event slot from the member it fills; the row's class has the member.
template <auto Slot>
struct SlotOf;
// This specialization splits a pointer to member into its class C and member type E. bind can then
// cast the control to C and ask the registry for a handler of exactly type E. The primary template
// has no definition, so a slot that is not a member pointer does not compile.
template <class C, class E, E C::*Slot>
struct SlotOf<Slot> {
  static void bind(Control& control, const HandlerRegistry& handlers, const std::string& handler) {
    // The cast is unchecked, so the row's create must make a C or a class derived from C.
    static_cast<C&>(control).*Slot = handlers.get<E>(handler);
  }
};
// On<&Edit::OnChange>("OnChange") yields {"OnChange", bind}, where bind fills Edit::OnChange;
// being constexpr, every slot table below is built at compile time.
template <auto Slot>
constexpr EventSlot On(std::string_view name) {
  return {name, &SlotOf<Slot>::bind};
}

// EventOf searches these only after a row's own events, and only for rows that keep commonEvents
// set.
constexpr EventSlot kCommonEvents[] = {On<&Control::OnClick>("OnClick"), On<&Control::OnEnter>("OnEnter"),
                                       On<&Control::OnExit>("OnExit")};

// Each properties list holds the keys its reader below reads; the loader allows these keys for the
// type beside the common ones.
constexpr std::string_view kLabelProperties[] = {"alignment", "wordWrap"};
void ReadLabel(Control& control, const DescriptionNode& j, DescriptionReader& reader) {
  auto& l = static_cast<Label&>(control);
  // The loader's reader turns the description's value into an Alignment.
  if (j.contains("alignment")) l.setAlignment(reader.alignment(j["alignment"]));
  if (j.contains("wordWrap")) l.setWordWrap(j["wordWrap"].get<bool>());
}

constexpr std::string_view kEditProperties[] = {"text", "readOnly", "maxLength", "alignment"};
constexpr EventSlot kEditEvents[] = {On<&KeyControl::OnKeyDown>("OnKeyDown"),
                                     On<&KeyControl::OnKeyPress>("OnKeyPress"), On<&Edit::OnChange>("OnChange")};
void ReadEdit(Control& control, const DescriptionNode& j, DescriptionReader& reader) {
  auto& e = static_cast<Edit&>(control);
  if (j.contains("text")) e.setText(j["text"].get<std::string>());
  if (j.contains("readOnly")) e.setReadOnly(j["readOnly"].get<bool>());
  // A read-only box (a result or a unit) shows and is never typed into:
  // Tab passes it by.
  if (e.readOnly() && !j.contains("tabStop")) e.setTabStop(false);
  if (j.contains("maxLength")) e.setMaxLength(j["maxLength"].get<int>());
  if (j.contains("alignment")) e.setAlignment(reader.alignment(j["alignment"]));
}

constexpr std::string_view kMemoProperties[] = {"text", "lines", "readOnly", "maxLength", "alignment", "wordWrap"};
void ReadMemo(Control& control, const DescriptionNode& j, DescriptionReader& reader) {
  // The Edit reader handles text, readOnly, maxLength, alignment and the read-only tab-stop rule.
  // "lines" is read after it, so when both keys are given, the lines replace the text.
  ReadEdit(control, j, reader);
  auto& m = static_cast<Memo&>(control);
  if (j.contains("lines")) m.setLines(j["lines"].get<std::vector<std::string>>());
  if (j.contains("wordWrap")) m.setWordWrap(j["wordWrap"].get<bool>());
}

constexpr std::string_view kButtonProperties[] = {"glyph"};
void ReadButton(Control& control, const DescriptionNode& j, DescriptionReader&) {
  if (j.contains("glyph")) static_cast<Button&>(control).setGlyph(j["glyph"].get<std::string>());
}

constexpr std::string_view kCheckBoxProperties[] = {"checked"};
// The check box's own slots add only OnKeyPress; OnClick, OnEnter and OnExit come from the common
// events.
constexpr EventSlot kCheckBoxEvents[] = {On<&CheckBox::OnKeyPress>("OnKeyPress")};
void ReadCheckBox(Control& control, const DescriptionNode& j, DescriptionReader&) {
  if (j.contains("checked")) static_cast<CheckBox&>(control).setChecked(j["checked"].get<bool>());
}

constexpr std::string_view kRadioGroupProperties[] = {"items", "itemIndex", "columns"};
void ReadRadioGroup(Control& control, const DescriptionNode& j, DescriptionReader&) {
  auto& r = static_cast<RadioGroup&>(control);
  // The items come before columns and itemIndex, because setItems resets the index to -1 and
  // setItemIndex clamps to the item count. For example, itemIndex 2 read while there are no items
  // would clamp to count()-1 = -1.
  if (j.contains("items")) r.setItems(j["items"].get<std::vector<std::string>>());
  if (j.contains("columns")) r.setColumns(j["columns"].get<int>());
  if (j.contains("itemIndex")) r.setItemIndex(j["itemIndex"].get<int>());
}

constexpr std::string_view kComboBoxProperties[] = {"items", "itemIndex", "text", "dropDownCount"};
constexpr EventSlot kComboBoxEvents[] = {On<&KeyControl::OnKeyDown>("OnKeyDown"),
                                         On<&KeyControl::OnKeyPress>("OnKeyPress"),
                                         On<&ComboBox::OnChange>("OnChange")};
void ReadComboBox(Control& control, const DescriptionNode& j, DescriptionReader&) {
  auto& c = static_cast<ComboBox&>(control);
  if (j.contains("items")) c.setItems(j["items"].get<std::vector<std::string>>());
  // The index is read after the items, because setItems resets it to -1. The text is read after
  // the index, so a given text wins: setText looks the text up among the items and sets the index
  // to its position, or to -1.
  if (j.contains("itemIndex")) c.setItemIndex(j["itemIndex"].get<int>());
  if (j.contains("text")) c.setText(j["text"].get<std::string>());
  if (j.contains("dropDownCount")) c.setDropDownCount(j["dropDownCount"].get<int>());
}

// The range with the class's default maximum when the description gives
// none; the position always, so it is clamped to the range.
template <int DefaultMax>
void ReadRange(Control& control, const DescriptionNode& j, DescriptionReader&) {
  auto& r = static_cast<RangedControl&>(control);
  // setRange raises max to at least min and clamps the current position. For example, min 5 with
  // max 3 gives the range 5..5.
  r.setRange(j.value("min", 0), j.value("max", DefaultMax));
  // The position is set even without the key. A missing position is 0, clamped into the range, so
  // min 5 with no position leaves the position at 5.
  r.setPosition(j.value("position", 0));
}

constexpr std::string_view kRangeProperties[] = {"min", "max", "position"};
constexpr EventSlot kTrackBarEvents[] = {On<&TrackBar::OnChange>("OnChange")};

constexpr std::string_view kUpDownProperties[] = {"min", "max", "position", "associate"};
// An up-down's click is its arrow's; it is never entered.
constexpr EventSlot kUpDownEvents[] = {On<&UpDown::OnChanging>("OnChanging"), On<&UpDown::OnClickButton>("OnClick"),
                                       On<&UpDown::OnExit>("OnExit")};
void ReadUpDown(Control& control, const DescriptionNode& j, DescriptionReader& reader) {
  // An up-down's default maximum is 100; the TrackBar row uses ReadRange<10>.
  ReadRange<100>(control, j, reader);
  auto& u = static_cast<UpDown&>(control);
  // The buddy edit may not exist yet, so the loader joins it later, and the position read here is
  // passed along so it can be set again then.
  if (j.contains("associate")) reader.associateLater(u, j["associate"].get<std::string>(), u.position());
}

constexpr std::string_view kTabControlProperties[] = {"tabs", "tabIndex", "multiLine"};
constexpr EventSlot kTabControlEvents[] = {On<&TabControl::OnChange>("OnChange")};
void ReadTabControl(Control& control, const DescriptionNode& j, DescriptionReader&) {
  auto& t = static_cast<TabControl&>(control);
  // The tabs come before tabIndex, because setTabIndex ignores an index outside the tabs. setTabs
  // also pulls an index beyond the last tab back to it.
  if (j.contains("tabs")) t.setTabs(j["tabs"].get<std::vector<std::string>>());
  if (j.contains("multiLine")) t.setMultiLine(j["multiLine"].get<bool>());
  if (j.contains("tabIndex")) t.setTabIndex(j["tabIndex"].get<int>());
}

// The active page is one of the children, so it is read after them.
constexpr std::string_view kPageControlProperties[] = {"activePage"};
constexpr EventSlot kPageControlEvents[] = {On<&PageControl::OnChange>("OnChange")};
// This runs through readAfterChildren because setActivePage ignores any index not below the child
// count. Read before the pages exist, every index would be dropped.
void ReadActivePage(Control& control, const DescriptionNode& j) {
  if (j.contains("activePage")) static_cast<PageControl&>(control).setActivePage(j["activePage"].get<int>());
}

constexpr std::string_view kImageProperties[] = {"picture", "stretch"};
void ReadImage(Control& control, const DescriptionNode& j, DescriptionReader& reader) {
  auto& i = static_cast<Image&>(control);
  if (j.contains("picture")) {
    std::string pic = j["picture"].get<std::string>();
    // fail never returns, so setPicture is reached only for a picture the resources have.
    if (!hasResource(pic)) reader.fail(i.name() + ": missing picture " + pic);
    i.setPicture(pic);
  }
  if (j.contains("stretch")) i.setStretch(j["stretch"].get<bool>());
}

constexpr std::string_view kStatusBarProperties[] = {"panels", "autoHint"};
constexpr std::string_view kStatusPanelKeys[] = {"text", "width", "alignment", "bevel"};
void ReadStatusBar(Control& control, const DescriptionNode& j, DescriptionReader& reader) {
  auto& s = static_cast<StatusBar&>(control);
  // The panels are always replaced: a status bar without "panels" ends up with an empty list.
  std::vector<StatusPanel> panels;
  if (j.contains("panels"))
    for (const DescriptionNode p : j["panels"]) {
      reader.checkKeys(p, kStatusPanelKeys, s.name() + " panel");
      // Missing panel keys default to empty text, a width of 50, Left alignment and no bevel.
      panels.push_back({p.value("text", std::string()), p.value("width", 50),
                        p.contains("alignment") ? reader.alignment(p["alignment"]) : Alignment::Left,
                        p.value("bevel", false)});
    }
  s.setPanels(std::move(panels));
  if (j.contains("autoHint")) s.setAutoHint(j["autoHint"].get<bool>());
}

constexpr std::string_view kTimerProperties[] = {"interval"};
constexpr EventSlot kTimerEvents[] = {On<&Timer::OnTimer>("OnTimer")};
void ReadTimer(Control& control, const DescriptionNode& j, DescriptionReader&) {
  if (j.contains("interval")) static_cast<Timer&>(control).setInterval(j["interval"].get<int>());
}

constexpr std::string_view kButtonGroupProperties[] = {"buttonHeight", "items"};
constexpr std::string_view kButtonGroupItemKeys[] = {"caption", "OnClick"};
void ReadButtonGroup(Control& control, const DescriptionNode& j, DescriptionReader& reader) {
  auto& g = static_cast<ButtonGroup&>(control);
  if (j.contains("buttonHeight")) g.setButtonHeight(j["buttonHeight"].get<int>());
  if (j.contains("items"))
    for (const DescriptionNode item : j["items"]) {
      reader.checkKeys(item, kButtonGroupItemKeys, g.name() + " item");
      // A missing caption adds an item with empty text; the item is still added and counted.
      g.addItem(item.value("caption", std::string()));
      // The item just added has the index count()-1. Its handler is bound by the loader only after
      // every control exists.
      if (item.contains("OnClick")) reader.bindItemClick(g, g.count() - 1, item["OnClick"].get<std::string>());
    }
}

// The form row clears commonEvents, so a form takes only these four events and never OnClick,
// OnEnter or OnExit.
constexpr EventSlot kFormEvents[] = {On<&Form::OnCreate>("OnCreate"), On<&Form::OnShow>("OnShow"),
                                     On<&Form::OnClose>("OnClose"), On<&Form::OnCloseQuery>("OnCloseQuery")};

// A shape is a plain control (its brush is its colour); a bitmap button is
// a button.
constexpr ControlType kControlTypes[] = {
    {.name = "Panel", .create = Create<Panel>},
    {.name = "Shape", .create = Create<Shape>},
    {.name = "GroupBox", .create = Create<GroupBox>},
    {.name = "Label", .create = Create<Label>, .properties = kLabelProperties, .read = ReadLabel},
    {.name = "Edit", .create = Create<Edit>, .properties = kEditProperties, .read = ReadEdit, .events = kEditEvents},
    {.name = "Memo", .create = Create<Memo>, .properties = kMemoProperties, .read = ReadMemo, .events = kEditEvents},
    {.name = "Button", .create = Create<Button>, .properties = kButtonProperties, .read = ReadButton},
    {.name = "BitBtn", .create = Create<Button>, .properties = kButtonProperties, .read = ReadButton},
    {.name = "CheckBox",
     .create = Create<CheckBox>,
     .properties = kCheckBoxProperties,
     .read = ReadCheckBox,
     .events = kCheckBoxEvents},
    {.name = "RadioGroup", .create = Create<RadioGroup>, .properties = kRadioGroupProperties, .read = ReadRadioGroup},
    {.name = "ComboBox",
     .create = Create<ComboBox>,
     .properties = kComboBoxProperties,
     .read = ReadComboBox,
     .events = kComboBoxEvents},
    {.name = "TrackBar",
     .create = Create<TrackBar>,
     .properties = kRangeProperties,
     .read = ReadRange<10>,
     .events = kTrackBarEvents},
    {.name = "UpDown",
     .create = Create<UpDown>,
     .properties = kUpDownProperties,
     .read = ReadUpDown,
     .events = kUpDownEvents,
     .commonEvents = false},
    {.name = "TabControl",
     .create = Create<TabControl>,
     .properties = kTabControlProperties,
     .read = ReadTabControl,
     .events = kTabControlEvents},
    {.name = "PageControl",
     .create = Create<PageControl>,
     .properties = kPageControlProperties,
     .readAfterChildren = ReadActivePage,
     .events = kPageControlEvents},
    {.name = "Image", .create = Create<Image>, .properties = kImageProperties, .read = ReadImage},
    {.name = "ProgressBar", .create = Create<ProgressBar>, .properties = kRangeProperties, .read = ReadRange<100>},
    {.name = "StatusBar", .create = Create<StatusBar>, .properties = kStatusBarProperties, .read = ReadStatusBar},
    {.name = "Timer", .create = Create<Timer>, .properties = kTimerProperties, .read = ReadTimer, .events = kTimerEvents},
    {.name = "ButtonGroup", .create = Create<ButtonGroup>, .properties = kButtonGroupProperties, .read = ReadButtonGroup},
    {.name = "Dialog", .create = Create<DialogComponent>},
};

// Neither row is in kControlTypes, so ControlTypeNamed never returns them. The menu item row keeps
// commonEvents, so its OnClick, OnEnter and OnExit bind through kCommonEvents.
constexpr ControlType kFormType{.name = "Form", .events = kFormEvents, .commonEvents = false};
constexpr ControlType kMenuItemType{.name = "MenuItem"};

// A linear search by exact name; the first match wins, and null means the name is absent.
const EventSlot* FindEvent(std::span<const EventSlot> slots, std::string_view event) {
  const auto it = std::find_if(slots.begin(), slots.end(), [&](const EventSlot& s) { return s.name == event; });
  return it == slots.end() ? nullptr : &*it;
}

}  // namespace

// The names are compared exactly, so "edit" finds no row and gives null.
const ControlType* ControlTypeNamed(std::string_view name) {
  for (const ControlType& type : kControlTypes)
    if (type.name == name) return &type;
  return nullptr;
}

const ControlType& FormType() { return kFormType; }
const ControlType& MenuItemType() { return kMenuItemType; }

// The row's own slots come first, then the common ones only when commonEvents is set. For the
// UpDown row, "OnClick" finds its own slot, which fills OnClickButton, while "OnEnter" gives null.
const EventSlot* EventOf(const ControlType& type, std::string_view event) {
  if (const EventSlot* own = FindEvent(type.events, event)) return own;
  return type.commonEvents ? FindEvent(kCommonEvents, event) : nullptr;
}

}  // namespace cq

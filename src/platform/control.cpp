/*
 * Supplies the base control behaviour: property setters that notify the owning form's observers
 * only on change, parent and child links, showing and enablement judged along the parent chain,
 * colour parsing and naming, and user events run through the application when the control belongs
 * to a form.
 */
#include "platform/control.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/form.h"

namespace cq {

namespace {
const std::map<std::string, Color, std::less<>>& namedColors() {
  // Default has three names; ColorName walks the map in key order, so Default comes back as
  // "btnface", the first of them alphabetically.
  static const std::map<std::string, Color, std::less<>> names = {
      {"default", colors::Default}, {"black", colors::Black}, {"navy", colors::Navy},
      {"red", colors::Red},         {"green", colors::Green}, {"blue", colors::Blue},
      {"maroon", colors::Maroon},   {"white", colors::White}, {"gray", colors::Gray},
      {"yellow", colors::Yellow},   {"lime", colors::Lime},
      {"windowtext", colors::Default}, {"btnface", colors::Default},
  };
  return names;
}
}  // namespace

Color ParseColor(std::string_view text) {
  std::string key(text);
  // The prefix is stripped only before lowercasing and only from a longer text: "clRed" becomes
  // "red", while "CLRed" becomes "clred" and is refused.
  if (key.size() > 2 && key[0] == 'c' && key[1] == 'l') key = key.substr(2);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  // A seven-character "#rrggbb" is tried as hex first; if stoul throws, the text falls through to
  // the name lookup, which refuses it.
  if (key.size() == 7 && key[0] == '#') {
    try {
      return Color{static_cast<std::uint32_t>(std::stoul(key.substr(1), nullptr, 16))};
    } catch (const std::exception&) {
    }
  }
  auto it = namedColors().find(key);
  if (it == namedColors().end()) throw DescriptionError("unknown colour: " + std::string(text));
  return it->second;
}

std::string ColorName(Color c) {
  for (const auto& [name, value] : namedColors())
    if (value == c) return name;
  static const char* hex = "0123456789abcdef";
  std::string s = "#000000";
  // Nibble i goes to position 6 - i, so the lowest nibble ends last: 0x00FF00 gives "#00ff00".
  // Only the low 24 bits are shown.
  for (int i = 0; i < 6; ++i) s[static_cast<size_t>(6 - i)] = hex[(c.value >> (4 * i)) & 0xF];
  return s;
}

std::ostream& operator<<(std::ostream& os, Color c) { return os << ColorName(c); }

Control::Control(std::string type, std::string name) : type_(std::move(type)), name_(std::move(name)) {}

Control::~Control() = default;

void Control::setParent(Control* parent) {
  // Setting the same parent again returns early, so the control is never listed twice among its
  // parent's children.
  if (parent_ == parent) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void Control::notify(Prop p) {
  if (form_) form_->notifyObservers(*this, p);
}

void Control::setBounds(Bounds b) { changeProperty(bounds_, b, Prop::Bounds); }
// Each side setter rebuilds the bounds from the other three current values, so one notification
// covers the change.
void Control::setLeft(int v) { setBounds({v, bounds_.top, bounds_.width, bounds_.height}); }
void Control::setTop(int v) { setBounds({bounds_.left, v, bounds_.width, bounds_.height}); }
void Control::setWidth(int v) { setBounds({bounds_.left, bounds_.top, v, bounds_.height}); }
void Control::setHeight(int v) { setBounds({bounds_.left, bounds_.top, bounds_.width, v}); }

void Control::setVisible(bool v) { changeProperty(visible_, v, Prop::Visible); }

void Control::setEnabled(bool v) { changeProperty(enabled_, v, Prop::Enabled); }

bool Control::showing() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
    // showsChild lets a parent hide a child whose own flag is visible; the base control shows
    // every child.
    if (c->parent_ && !c->parent_->showsChild(*c)) return false;
  }
  return true;
}

bool Control::showsChild(const Control&) const { return true; }

bool Control::effectivelyEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

bool Control::acceptsInput() const { return showing() && effectivelyEnabled(); }

void Control::setHint(std::string h) { changeProperty(hint_, std::move(h), Prop::Hint); }

void Control::setFont(Font f) { changeProperty(font_, std::move(f), Prop::Font); }

// Changing only the font colour is reported as a Font change.
void Control::setFontColor(Color c) { changeProperty(font_.color, c, Prop::Font); }

void Control::setColor(Color c) { changeProperty(color_, c, Prop::Color); }

void Control::setTabStop(bool v) { changeProperty(tabStop_, v, Prop::Other); }

void Control::setHandCursor(bool v) { changeProperty(handCursor_, v, Prop::Cursor); }

void Control::setCaption(std::string c) {
  // An unchanged caption sends no notification; for Edit, Memo and ComboBox the caption is their
  // text, so they notify Text.
  if (caption_ == c) return;
  caption_ = std::move(c);
  notify(type_ == "Edit" || type_ == "Memo" || type_ == "ComboBox" ? Prop::Text : Prop::Caption);
}

void Control::runUserEvent(const std::function<void()>& fn) {
  // A control with no form runs the event directly.
  if (form_)
    form_->app().runEvent(fn);
  else
    fn();
}

char Control::runKeyPress(const KeyPressEvent& handler, char ch) {
  char received = ch;
  // ended is cleared only after the handler returns inside the event, so a handler that does not
  // return normally yields 0; otherwise the result is whatever the handler left in received.
  bool ended = true;
  runUserEvent([&] {
    if (handler) handler(this, received);
    ended = false;
  });
  return ended ? 0 : received;
}

void Control::clicked() {
  if (OnClick) OnClick(this);
}

void Control::userClick() {
  // A click counts only while the control shows and is enabled all along its parent chain.
  if (!acceptsInput()) return;
  runUserEvent([this] { clicked(); });
}

bool Control::userFocus() {
  // Focus is refused without a form, since the form records the focused control.
  if (!acceptsInput() || !form_) return false;
  form_->setFocused(this);
  return true;
}

}  // namespace cq

/*
 * Builds a Form from a description tree in two phases. The Loader walks the root document and then
 * its included parts, depth first. It creates controls through the ControlType table, sets their
 * values and checks every key against an allowed set. Event bindings, item clicks and up-down
 * buddies are only recorded while reading. finish then resolves them, so no handler is bound while
 * values are set, and a buddy may be declared after its up-down. where_ follows the description
 * being read, so each DescriptionError names its file.
 */
#include "platform/form_loader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/application.h"
#include "platform/button_group.h"
#include "platform/control_types.h"
#include "platform/resources.h"

namespace cq {

namespace {

using nlohmann::json;
using Keys = std::unordered_set<std::string_view>;

// An event binding recorded while reading and resolved in finish. where keeps the description that
// asked, because where_ has moved on to later parts by then.
struct PendingBinding {
  Control* control;
  const ControlType* type;
  std::string event;
  std::string handler;
  std::string where;
};

// The click handler for one item of a button group, chosen by index, and looked up in finish.
struct PendingItemClick {
  ButtonGroup* group;
  int index;
  std::string handler;
  std::string where;
};

// An up-down, the name of its buddy edit, and the position to set once the buddy is attached; this
// is deferred so the buddy may be declared later.
struct PendingAssociate {
  UpDown* upDown;
  std::string buddy;
  int position;
};

// Description text, encoded for the loader.
std::string parseDescription(std::string_view where, std::string_view text) {
  // Errors from the JSON library become DescriptionError prefixed with where; the parsed tree is
  // then encoded into the block the loader reads.
  try {
    return EncodeDescription(json::parse(text));
  } catch (const json::exception& e) {
    throw DescriptionError(std::string(where) + ": " + e.what());
  }
}

// A handler looked up, its fault named with the description that asked.
template <typename Lookup>
auto WithWhere(const std::string& where, Lookup lookup) {
  // A DescriptionError from lookup is thrown again with where in front, so a missing handler names
  // the description that asked for it; other exceptions pass through unchanged.
  try {
    return lookup();
  } catch (const DescriptionError& e) {
    throw DescriptionError(where + ": " + e.what());
  }
}

class Loader final : public DescriptionReader {
 public:
  Loader(Form& form, const HandlerRegistry& handlers) : form_(form), handlers_(handlers) {}

  // A missing embedded description throws from descriptionResource with the "missing resource"
  // message, which carries no where_ prefix.
  void loadFile(std::string_view path, bool isRoot) { load(path, descriptionResource(path), isRoot); }

  void load(std::string_view path, const DescriptionNode& doc, bool isRoot) {
    // where_ is set before anything is read, so every fail() in this document carries its path.
    where_ = std::string(path);
    try {
      apply(doc, isRoot);
    } catch (const DescriptionValueError& e) {
      // A value of the wrong kind ("visible": "yes") is a description fault too.
      fail(e.what());
    }
  }

  void apply(const DescriptionNode& doc, bool isRoot) {
    static const Keys rootKeys = {"name", "class", "caption", "clientWidth", "clientHeight", "borderStyle",
                                  "maximizeBox", "minimizeBox", "closeBox", "centered", "font", "color", "hint",
                                  "handCursor", "events", "include", "controls", "bindings", "menu", "comment"};
    static const Keys partKeys = {"include", "controls", "bindings", "comment"};
    // An included part may hold only include, controls, bindings and comment; the form's own
    // properties are accepted only in the root.
    checkKeys(doc, isRoot ? rootKeys : partKeys, "document");
    // The form's properties and its menu are applied before any control is created.
    if (isRoot) applyForm(doc);
    if (doc.contains("controls"))
      for (const DescriptionNode c : doc["controls"]) createControl(c, nullptr);
    if (doc.contains("bindings"))
      for (const auto& [name, events] : doc["bindings"].items()) {
        // A binding may name only a control that already exists, from this document's controls or
        // from an earlier document; includes are read after this point, and an unknown name
        // throws.
        Control& c = form_.control(std::string(name));
        for (const auto& [event, handler] : events.items())
          bindings_.push_back({&c, typeOf(c), std::string(event), handler.get<std::string>(), where_});
      }
    // Parts are read after this document's controls and bindings, so a part's "parent" entries can
    // name controls declared here.
    if (doc.contains("include"))
      for (const DescriptionNode inc : doc["include"]) {
        // Loading the part overwrites where_; restoring it lets later failures in this document
        // name it again.
        std::string saved = where_;
        loadFile(inc.get<std::string>(), false);
        where_ = saved;
      }
  }

  // Buddies are attached and their positions set before any handler is bound, so setPosition runs
  // no handler. Event bindings come next, then item clicks.
  void finish() {
    for (const auto& a : associates_) {
      // edit() throws if the buddy is unknown or is not an Edit; that error is prefixed with the
      // form's class, not a description path.
      a.upDown->setAssociate(&form_.edit(a.buddy));
      a.upDown->setPosition(a.position);
    }
    for (const auto& b : bindings_) bind(b);
    for (const auto& i : itemClicks_)
      i.group->setItemClick(i.index, WithWhere(i.where, [&] { return handlers_.get<NotifyEvent>(i.handler); }));
  }

  // DescriptionReader
  [[noreturn]] void fail(const std::string& what) const override { throw DescriptionError(where_ + ": " + what); }

  // A type-specific reader passes its own key list, which is checked as the extra list beside an
  // empty common set.
  void checkKeys(const DescriptionNode& j, std::span<const std::string_view> allowed,
                 const std::string& what) const override {
    checkKeys(j, {}, what, allowed);
  }

  void associateLater(UpDown& upDown, std::string buddy, int position) override {
    associates_.push_back({&upDown, std::move(buddy), position});
  }

  // where_ is captured now, so a missing handler later names the part that declared the item.
  void bindItemClick(ButtonGroup& group, int index, std::string handler) override {
    itemClicks_.push_back({&group, index, std::move(handler), where_});
  }

  // Only "left", "right" and "center" are accepted; anything else fails, and because fail never
  // returns, no value follows.
  Alignment alignment(const DescriptionNode& j) const override {
    const std::string a = j.get<std::string>();
    if (a == "left") return Alignment::Left;
    if (a == "right") return Alignment::Right;
    if (a == "center") return Alignment::Center;
    fail("unknown alignment " + a);
  }

 private:
  // Keys of allowed or of extra: a control's own keys beside the common ones.
  void checkKeys(const DescriptionNode& j, const Keys& allowed, const std::string& what,
                 std::span<const std::string_view> extra = {}) const {
    // The node must be an object. A key passes if it is in allowed or in extra, so a control
    // accepts the common keys plus its type's own properties.
    if (!j.isObject()) fail(what + " is not an object");
    for (const auto& [key, value] : j.items())
      if (!allowed.count(key) && std::find(extra.begin(), extra.end(), key) == extra.end())
        fail(what + ": unknown property " + std::string(key));
  }

  // Starts from the given font and overrides only the keys present: {"bold": true} keeps the name,
  // height and colour.
  Font font(const DescriptionNode& j, Font f) const {
    static const Keys fontKeys = {"name", "height", "color", "bold", "italic", "underline"};
    checkKeys(j, fontKeys, "font");
    if (j.contains("name")) f.name = j["name"].get<std::string>();
    if (j.contains("height")) f.height = j["height"].get<int>();
    if (j.contains("color")) f.color = ParseColor(j["color"].get<std::string>());
    if (j.contains("bold")) f.bold = j["bold"].get<bool>();
    if (j.contains("italic")) f.italic = j["italic"].get<bool>();
    if (j.contains("underline")) f.underline = j["underline"].get<bool>();
    return f;
  }

  void applyCommon(Control& c, const ControlType& type, const DescriptionNode& j) {
    if (j.contains("bounds")) {
      const DescriptionNode b = j["bounds"];
      // bounds must be an array of exactly four integers; three entries, or an object, fail with
      // the control's name.
      if (!b.isArray() || b.size() != 4) fail(c.name() + ": bounds must be [left, top, width, height]");
      c.setBounds({b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()});
    }
    if (j.contains("visible")) c.setVisible(j["visible"].get<bool>());
    if (j.contains("enabled")) c.setEnabled(j["enabled"].get<bool>());
    if (j.contains("hint")) c.setHint(j["hint"].get<std::string>());
    if (j.contains("caption")) c.setCaption(j["caption"].get<std::string>());
    if (j.contains("font")) c.setFont(font(j["font"], c.font()));
    if (j.contains("color")) c.setColor(ParseColor(j["color"].get<std::string>()));
    if (j.contains("handCursor")) c.setHandCursor(j["handCursor"].get<bool>());
    if (j.contains("tabStop")) c.setTabStop(j["tabStop"].get<bool>());
    if (j.contains("tag")) c.setTag(j["tag"].get<int>());
    // Events declared on the control itself carry the type passed in, with no lookup through
    // types_.
    if (j.contains("events"))
      for (const auto& [event, handler] : j["events"].items())
        bindings_.push_back({&c, &type, std::string(event), handler.get<std::string>(), where_});
  }

  void applyForm(const DescriptionNode& j) {
    // A missing dimension becomes zero: {"clientWidth": 300} alone gives bounds {0, 0, 300, 0}.
    if (j.contains("clientWidth") || j.contains("clientHeight"))
      form_.setBounds({0, 0, j.value("clientWidth", 0), j.value("clientHeight", 0)});
    if (j.contains("borderStyle")) {
      const std::string b = j["borderStyle"].get<std::string>();
      // Border style names must match exactly and in lower case; "Single" fails.
      static const std::map<std::string, BorderStyle, std::less<>> styles = {
          {"sizeable", BorderStyle::Sizeable}, {"single", BorderStyle::Single},
          {"dialog", BorderStyle::Dialog}, {"none", BorderStyle::None}};
      const auto style = styles.find(b);
      if (style == styles.end()) fail("unknown border style " + b);
      form_.setBorderStyle(style->second);
    }
    if (j.contains("maximizeBox")) form_.setMaximizeBox(j["maximizeBox"].get<bool>());
    if (j.contains("minimizeBox")) form_.setMinimizeBox(j["minimizeBox"].get<bool>());
    if (j.contains("closeBox")) form_.setCloseBox(j["closeBox"].get<bool>());
    if (j.contains("centered")) form_.setCentered(j["centered"].get<bool>());
    // The properties every control has; none of them is one of the form's own.
    types_.emplace(&form_, &FormType());
    applyCommon(form_, FormType(), j);
    if (j.contains("menu")) {
      const DescriptionNode description = j["menu"];
      static const Keys menuKeys = {"name", "items"};
      checkKeys(description, menuKeys, "menu");
      auto& menu = form_.create<MainMenu>(description["name"].get<std::string>());
      // The menu is registered with the menu item type, so its events are those of a menu item.
      types_.emplace(&menu, &MenuItemType());
      form_.setMenu(&menu);
      if (description.contains("items"))
        for (const DescriptionNode item : description["items"]) createMenuItem(item, &menu);
    }
  }

  // Items nest to any depth, each child parented to the item that lists it.
  void createMenuItem(const DescriptionNode& j, Control* parent) {
    static const Keys itemKeys = {"name", "caption", "visible", "enabled", "hint", "events", "items"};
    checkKeys(j, itemKeys, "menu item");
    auto& item = form_.create<MenuItem>(j["name"].get<std::string>(), parent);
    types_.emplace(&item, &MenuItemType());
    applyCommon(item, MenuItemType(), j);
    if (j.contains("items"))
      for (const DescriptionNode child : j["items"]) createMenuItem(child, &item);
  }

  void createControl(const DescriptionNode& j, Control* enclosing) {
    // The type and name are required before anything else, because the type chooses which extra
    // keys are allowed.
    if (!j.isObject() || !j.contains("type") || !j.contains("name")) fail("control without type or name");
    const std::string type = j["type"].get<std::string>();
    const std::string name = j["name"].get<std::string>();
    Control* parent = enclosing;
    // An explicit parent overrides the enclosing control, and it must already exist, which means
    // it was declared earlier.
    if (j.contains("parent")) parent = &form_.control(j["parent"].get<std::string>());

    const ControlType* row = ControlTypeNamed(type);
    if (!row) fail(name + ": unknown control type " + type);
    static const Keys common = {"type", "name", "parent", "bounds", "visible", "enabled", "hint", "caption",
                                "font", "color", "handCursor", "tabStop", "tag", "events", "controls", "comment"};
    checkKeys(j, common, name, row->properties);
    // Order per control: create it, run the type's own reader, apply the common properties, build
    // its children, then run readAfterChildren, which therefore sees every child.
    Control& created = row->create(form_, name, parent);
    types_.emplace(&created, row);
    if (row->read) row->read(created, j, *this);
    applyCommon(created, *row, j);
    if (j.contains("controls"))
      for (const DescriptionNode child : j["controls"]) createControl(child, &created);
    if (row->readAfterChildren) row->readAfterChildren(created, j);
  }

  // Null for a control that this loader did not register; bind then reports that it has no event.
  const ControlType* typeOf(const Control& c) const {
    const auto it = types_.find(&c);
    return it == types_.end() ? nullptr : it->second;
  }

  void bind(const PendingBinding& b) {
    // A null type or an event name that the type does not list both give the "has no event" error.
    const EventSlot* slot = b.type ? EventOf(*b.type, b.event) : nullptr;
    if (!slot) throw DescriptionError(b.where + ": " + b.control->name() + " has no event " + b.event);
    WithWhere(b.where, [&] { slot->bind(*b.control, handlers_, b.handler); });
  }

  Form& form_;
  const HandlerRegistry& handlers_;
  std::string where_;
  std::vector<PendingBinding> bindings_;
  std::vector<PendingItemClick> itemClicks_;
  std::vector<PendingAssociate> associates_;
  std::unordered_map<const Control*, const ControlType*> types_;
};

std::unique_ptr<Form> LoadDescription(Application& app, std::string_view where, const DescriptionNode& head,
                                      const HandlerRegistry& handlers) {
  // The name and class are checked before the Loader exists, because the Form needs both to be
  // constructed.
  if (!head.isObject() || !head.contains("name") || !head.contains("class") || !head["name"].isString() ||
      !head["class"].isString())
    throw DescriptionError(std::string(where) + ": form needs name and class");
  auto form = std::make_unique<Form>(app, head["name"].get<std::string>(), head["class"].get<std::string>());
  Loader loader(*form, handlers);
  // finish runs only after the root and all its parts are loaded, so every binding and buddy is
  // resolved against the complete form.
  loader.load(where, head, true);
  loader.finish();
  return form;
}

}  // namespace

std::unique_ptr<Form> LoadFormText(Application& app, std::string_view where, std::string_view text,
                                   const HandlerRegistry& handlers) {
  // The encoded block is held in this local for the whole load.
  const std::string block = parseDescription(where, text);
  return LoadDescription(app, where, DescriptionNode::Root(block, where), handlers);
}

std::unique_ptr<Form> LoadForm(Application& app, std::string_view resourcePath, const HandlerRegistry& handlers) {
  // Uses the description encoded at build time, so no JSON is parsed here.
  return LoadDescription(app, resourcePath, descriptionResource(resourcePath), handlers);
}

}  // namespace cq

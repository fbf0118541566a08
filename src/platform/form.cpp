/*
 * Implements a top-level window that owns its controls, indexes them by name and keeps their
 * creation order. It runs the create, show, focus and close handlers through the application's
 * event runner, and passes property changes on to its observers. Controls enter only through
 * adopt, which refuses empty or duplicate names, so owned_, order_ and byName_ always stay in
 * step. Closing the main form ends the application.
 */
#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"

namespace cq {

Form::Form(Application& app, std::string name, std::string className)
    : Control("Form", std::move(name)), app_(app), className_(std::move(className)) {
  // The form starts hidden, so the first show() passes its visible() check and runs OnShow.
  form_ = this;
  visible_ = false;
  // The form's own name is registered, so adopt refuses a control that has the same name as the
  // form.
  byName_[this->name()] = this;
}

Form::~Form() {
  observers_.clear();
  focused_ = nullptr;
}

Control& Form::adopt(std::unique_ptr<Control> control, Control* parent) {
  if (control->name().empty()) throw DescriptionError(className_ + ": control without a name");
  if (byName_.contains(control->name())) throw DescriptionError(className_ + ": duplicate control " + control->name());
  // The reference is taken before the move, because owned_ takes the pointer and the control keeps
  // its address.
  Control& ref = *control;
  ref.form_ = this;
  // A null parent attaches the control to the form itself.
  ref.setParent(parent ? parent : this);
  order_.push_back(&ref);
  owned_.push_back(std::move(control));
  byName_.emplace(ref.name(), &ref);
  return ref;
}

Control* Form::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Control& Form::control(const std::string& name) const {
  if (Control* c = find(name)) return *c;
  throw DescriptionError(className_ + ": unknown control " + name);
}

void Form::runCreateHandler() {
  if (OnCreate) app_.runEvent([this] { OnCreate(this); });
}

void Form::show() {
  if (visible()) return;
  setVisible(true);
  if (OnShow) app_.runEvent([this] { OnShow(this); });
}

bool Form::close() {
  bool canClose = true;
  // OnCloseQuery may set canClose to false; the window then stays visible and OnClose does not
  // run.
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (!canClose) return false;
  setVisible(false);
  if (OnClose) OnClose(this);
  // Only the application's main form ends the program, and only after OnClose has run.
  if (app_.mainForm() == this) app_.terminate();
  return true;
}

void Form::userClose() {
  if (!visible()) return;
  // A hidden form ignores the close box; for a visible one, close and its handlers run at an event
  // boundary.
  app_.runEvent([this] { close(); });
}

void Form::setFocused(Control* c) {
  // Setting the control that is already focused sends no notification and runs neither OnExit nor
  // OnEnter.
  if (focused_ == c) return;
  Control* previous = focused_;
  focused_ = c;
  // The control losing focus is notified, and has its OnExit queued, before the new control gets
  // its notification and OnEnter; focused_ already names the new control at that point.
  if (previous) {
    previous->notify(Prop::Focus);
    if (previous->OnExit) app_.runEvent([previous] { previous->OnExit(previous); });
  }
  if (c) {
    c->notify(Prop::Focus);
    if (c->OnEnter) app_.runEvent([c] { c->OnEnter(c); });
  }
}

void Form::addObserver(ControlObserver* o) { observers_.push_back(o); }

void Form::removeObserver(ControlObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Form::notifyObservers(Control& c, Prop p) {
  // Observers may detach while being told; iterate over a copy.
  auto copy = observers_;
  for (ControlObserver* o : copy) o->propertyChanged(c, p);
}

}  // namespace cq

/*
 * Shows one Form as a top-level window: a vertical layout holds an optional menu bar and a client
 * widget that carries the form's name. A WidgetTree builds one widget per control under the client
 * by calling back into makeWidget, which uses the ControlAdapter chosen for each control. The view
 * observes the form, and propertyChanged sends each change to the window, a menu action or the
 * control's widget. Controls are skipped until the tree is built on the window's first Expose.
 * Input on the owned widgets reaches FormInput through eventFilter. Every live view is kept in a
 * static registry that viewOf, mainView and views search in construction order.
 */
#include "ui_qt/view/form_view.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/application.h"
#include "ui_qt/style/style_scope.h"
#include "ui_qt/style/theme.h"
#include "ui_qt/view/control_style.h"
#include "ui_qt/view/form_menus.h"
#include "ui_qt/view/form_window.h"
#include "ui_qt/view/start_frame_gate.h"
#include "ui_qt/view/window_owner.h"

namespace cq::ui {

namespace {

// Views are added at the end of their constructor and removed in their destructor, so the list
// holds only live views.
std::vector<FormView*>& registry() {
  static std::vector<FormView*> views;
  return views;
}

}  // namespace

// The flags come with the widget: set later, they would move every part
// made so far to a new parent.
FormView::FormView(Form& form) : QWidget(nullptr, WindowFlagsFor(form)), form_(form), input_(form, *this, *this) {
  // The window takes the form's name plus "Window". Only client_ carries the bare name, so the
  // "#name" selector of ClientAreaSheet matches the client area alone.
  setObjectName(ToQString(form.name() + "Window"));
  auto* layout = new QVBoxLayout(this);
  // With no margins or spacing, the client area fills the window below the menu bar.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (MainMenu* menu = form.menu()) {
    // The menus always stay in the window; saying so before the first bar
    // exists also spares each bar the session-bus probe for a global menu.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    layout->setMenuBar(menuBar_);
    menus_ = std::make_unique<FormMenus>(*menu, *menuBar_, *this, [this](const QString& hint) { showStatusHint(hint); });
  }
  client_ = new QWidget(this);
  client_->setObjectName(ToQString(form.name()));
  layout->addWidget(client_);
  // The tree calls back into makeWidget through the WidgetMaker interface to make each control's
  // widget.
  tree_ = std::make_unique<WidgetTree>(form, *client_, static_cast<WidgetMaker&>(*this));
  // The client area is owned with a null adapter, so FormInput ignores key presses there, and
  // FocusIn on the form itself is not passed on.
  input_.own(*client_, form, nullptr, true);
  client_->setMouseTracking(true);

  fixSizeUnlessSizeable();
  syncForm(Prop::Caption);
  syncForm(Prop::Bounds);
  syncForm(Prop::Font);
  syncForm(Prop::Enabled);
  form.addObserver(this);
  registry().push_back(this);
  // Visible comes last, after the other syncs, the observer and the registry entry, because
  // showing the window calls mainView and may start the frame gate.
  syncForm(Prop::Visible);
}

FormView::~FormView() {
  // The widgets go while the maps they report through still exist; what
  // they report on the way is ignored.
  destroying_ = true;
  // The gate is released first, so it cannot call back into a view that is being destroyed.
  StartFrameGate::released(this);
  form_.removeObserver(this);
  auto& views = registry();
  views.erase(std::remove(views.begin(), views.end(), this), views.end());
  // Members are destroyed before the QWidget base. Deleting these children here makes them go
  // while tree_, menus_ and input_ still exist.
  delete menuBar_;
  menuBar_ = nullptr;
  delete client_;
  client_ = nullptr;
}

FormView* FormView::viewOf(const Form& form) {
  for (FormView* v : registry())
    if (&v->form_ == &form) return v;
  return nullptr;
}

FormView* FormView::mainView() {
  for (FormView* v : registry())
    if (v->form_.app().mainForm() == &v->form_) return v;
  return nullptr;
}

std::vector<FormView*> FormView::views() { return registry(); }

// Maps a widget back to its control through the objectName that makeWidget gave it. Returns false
// for a widget that is not a control's main widget, such as a part, and for a view being
// destroyed. Otherwise it returns whether the sheet changed, after placing the widget again.
bool FormView::refreshOwnLook(QWidget& widget) {
  auto* view = qobject_cast<FormView*>(widget.window());
  if (!view || view->destroying_) return false;
  if (&widget == view->client_) return view->syncClientLook();
  Control* control = view->form_.find(widget.objectName().toStdString());
  const ViewEntry* e = control ? view->entryOf(*control) : nullptr;
  if (!e || e->widget != &widget) return false;
  const bool restyled = view->syncStyle(*control, *e);
  view->syncGeometry(*control, *e);
  return restyled;
}

QWidget* FormView::widgetFor(const Control& control) const {
  if (&control == &form_) return client_;
  // Whoever asks for a widget gets it built, hidden page or not.
  tree_->buildFor(control);
  const ViewEntry* e = entryOf(control);
  if (!e) return nullptr;
  // ...and styled as the colour style now stands, hidden or not.
  RestyleIfWaiting(*e->widget);
  return e->widget;
}

QWidget* FormView::widgetFor(const std::string& name) const {
  const Control* c = form_.find(name);
  return c ? widgetFor(*c) : nullptr;
}

QAction* FormView::actionFor(const MenuItem& item) const { return menus_ ? menus_->actionFor(item) : nullptr; }

// Builds the contents first, so a window that has never been exposed still grabs its controls.
QPixmap FormView::grabClientArea() const {
  tree_->buildContents();
  return client_->grab();
}

QWidget* FormView::makeWidget(Control& control) {
  const ControlAdapter* adapter = AdapterFor(control);
  // Returns null when no adapter matches the control or its parent has no widget yet. The control
  // then has no entry.
  if (!adapter) return nullptr;
  QWidget* parent = tree_->parentWidgetOf(control);
  if (!parent) return nullptr;
  QWidget* w = adapter->create(parent);
  w->setObjectName(ToQString(control.name()));
  // The entry is recorded before connect and syncStyle run, because both look the control up
  // through entryOf.
  tree_->enter(control, {adapter, w});
  input_.own(*w, control, adapter, true);
  if (adapter->connect) adapter->connect(control, *w, *this);
  // The sheet before any child of its own exists or anything is shown: a
  // sheet set on a widget with polished children polishes them all again.
  syncStyle(control, *entryOf(control));
  return w;
}

void FormView::ownPart(QWidget& part, Control& control) {
  if (input_.owns(part)) return;
  // Only the first owner of a part is kept. The control must already have an entry, because its
  // adapter is read from that entry.
  input_.own(part, control, entryOf(control)->adapter, false);
}

void FormView::showContent(Control& control) {
  if (const ViewEntry* e = entryOf(control)) syncContent(control, *e);
}

void FormView::showPlace(Control& control) {
  if (const ViewEntry* e = entryOf(control)) syncGeometry(control, *e);
}

// Pages that still have no widget after building are skipped.
void FormView::showPages(Control& pageControl) {
  tree_->buildShownPages(pageControl);
  for (Control* page : pageControl.children())
    if (const ViewEntry* e = entryOf(*page)) {
      syncGeometry(*page, *e);
      syncVisible(*page, *e);
    }
}

void FormView::showStyle(Control& control) {
  if (const ViewEntry* e = entryOf(control)) syncStyle(control, *e);
}

ControlKind FormView::kindOf(const Control& control) const {
  const ViewEntry* e = entryOf(control);
  return e ? e->kind() : ControlKind::None;
}

// Visibility is applied last, so a widget appears only once its content, place and state have been
// set.
void FormView::syncState(Control& control, const ViewEntry& entry) {
  syncContent(control, entry);
  syncGeometry(control, entry);
  entry.widget->setEnabled(control.enabled());
  entry.widget->setToolTip(ShortHint(control.hint()));
  syncCursor(control, entry);
  syncVisible(control, entry);
}

void FormView::syncContent(Control& control, const ViewEntry& entry) {
  if (!entry.adapter->sync) return;
  // Blocking the widget's signals keeps the user-action slots that adapters connected from firing
  // for a change that came from the model.
  const QSignalBlocker block(entry.widget);
  entry.adapter->sync(control, *entry.widget, *this);
}

void FormView::syncGeometry(Control& control, const ViewEntry& entry) {
  const Bounds& b = control.bounds();
  // The model's bounds may be adjusted first by the parent's placeChild, then by the control's own
  // place. The geometry is set only when it differs.
  QRect r(b.left, b.top, b.width, b.height);
  if (control.parent())
    if (const ViewEntry* parent = entryOf(*control.parent()); parent && parent->adapter->placeChild)
      parent->adapter->placeChild(*parent->widget, r);
  if (entry.adapter->place) entry.adapter->place(control, *entry.widget, r);
  if (entry.widget->geometry() != r) entry.widget->setGeometry(r);
}

void FormView::syncVisible(Control& control, const ViewEntry& entry) { entry.widget->setVisible(ShownInModel(control)); }

bool FormView::syncStyle(Control& control, const ViewEntry& entry) {
  const WidgetStyle style = StyleFor(control, entry.kind(), ActiveTheme(), QApplication::palette());
  QWidget* w = entry.widget;
  // Setting a sheet repolishes the widget and its children, so it is set only when the text
  // differs. The font is set every time, because a widget with a sheet of its own otherwise goes
  // back to its earlier font.
  const bool changed = w->styleSheet() != style.sheet;
  if (changed) w->setStyleSheet(style.sheet);
  w->setFont(style.font);
  return changed;
}

bool FormView::syncClientLook() {
  client_->setFont(ToQFont(EffectiveFont(form_)));
  const QString sheet = ClientAreaSheet(form_, ActiveTheme());
  // The client area's sheet is replaced only when it changed; the return value says whether it
  // did.
  if (client_->styleSheet() == sheet) return false;
  client_->setStyleSheet(sheet);
  return true;
}

// A font or colour change also reaches the children through the inherited font and through the
// background found up the parent chain, so the whole subtree is restyled.
void FormView::syncStyleTree(Control& control) {
  if (const ViewEntry* e = entryOf(control)) {
    syncStyle(control, *e);
    syncGeometry(control, *e);
  }
  for (Control* child : control.children()) syncStyleTree(*child);
}

void FormView::syncFocus(Control& control, const ViewEntry& entry) {
  // Only the control the model says has the focus takes it. The adapter's focus hook can send the
  // focus to a part of the widget instead.
  if (form_.focused() != &control) return;
  if (entry.adapter->focus) {
    entry.adapter->focus(*entry.widget);
  } else if (!entry.widget->hasFocus()) {
    entry.widget->setFocus(Qt::OtherFocusReason);
  }
}

void FormView::syncCursor(Control& control, const ViewEntry& entry) {
  if (control.handCursor())
    entry.widget->setCursor(Qt::PointingHandCursor);
  else
    entry.widget->unsetCursor();
}

void FormView::fixSizeUnlessSizeable() {
  const bool fixed = form_.borderStyle() != BorderStyle::Sizeable;
  // A fixed constraint sizes the window to its layout, so the client's fixed size sets the
  // window's size. A sizeable window keeps the default constraint.
  layout()->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
}

void FormView::syncForm(Prop prop) {
  switch (prop) {
    case Prop::Caption: setWindowTitle(ToQString(form_.caption())); break;
    case Prop::Bounds: {
      const QSize size(form_.clientWidth(), form_.clientHeight());
      // A sizeable window can grow but never shrinks below the form's client size. Any other
      // window is held at exactly that size.
      if (form_.borderStyle() == BorderStyle::Sizeable) {
        client_->setMinimumSize(size);
        client_->resize(size);
      } else {
        client_->setFixedSize(size);
      }
      break;
    }
    case Prop::Font:
    case Prop::Color: syncClientLook(); break;
    case Prop::Enabled: setEnabled(form_.enabled()); break;
    case Prop::Visible:
      if (form_.visible()) {
        // When admit returns true the window shows at once. If the lambda is run later, it shows
        // the window only if the form is still visible by then.
        if (StartFrameGate::admit(this, [this] {
              if (form_.visible()) showWindow();
            }))
          showWindow();
      } else {
        StartFrameGate::released(this);
        hide();
        // A hidden window gives its pixels back (the splash's alone are
        // megabytes); showing it again paints it whole at its size.
        if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
      }
      break;
    case Prop::Hint: client_->setToolTip(ShortHint(form_.hint())); break;
    case Prop::Focus: break;
    default: break;
  }
}

void FormView::showWindow() {
  // Centring happens only on the first show, so a later show keeps the window where it was.
  if (!shownOnce_ && form_.centered()) CentreOnScreen(*this);
  shownOnce_ = true;
  // Every other window is opened from the main window and stays above it.
  if (FormView* main = mainView()) KeepAbove(*this, *main);
  show();
  // The controls come with the first frame, after the show handler has
  // hidden what it hides.
  if (!tree_->built() && windowHandle()) windowHandle()->installEventFilter(this);
  raise();
  activateWindow();
}

void FormView::propertyChanged(Control& control, Prop prop) {
  if (destroying_) return;
  if (&control == &form_) {
    syncForm(prop);
    return;
  }
  if (auto* item = dynamic_cast<MenuItem*>(&control)) {
    if (menus_) menus_->sync(*item);
    return;
  }
  // Before the tree is built, changes to controls are dropped; the first build reads them from the
  // model.
  if (!tree_->built()) return;  // built from the model when first shown
  const ViewEntry* entry = entryOf(control);
  if (!entry) {
    // A control without a widget, such as one on a page not built yet, is handed to the tree
    // instead.
    tree_->changedWithoutWidget(control, prop);
    return;
  }
  switch (prop) {
    case Prop::Bounds: syncGeometry(control, *entry); break;
    case Prop::Visible: syncVisible(control, *entry); break;
    case Prop::Enabled: entry->widget->setEnabled(control.enabled()); break;
    case Prop::Hint: entry->widget->setToolTip(ShortHint(control.hint())); break;
    case Prop::Font:
    case Prop::Color: syncStyleTree(control); break;
    case Prop::Cursor: syncCursor(control, *entry); break;
    case Prop::Focus: syncFocus(control, *entry); break;
    default: syncContent(control, *entry); break;
  }
  // The adapter's changed hook runs after the default handling, for every kind of change.
  if (entry->adapter->changed) entry->adapter->changed(control, prop, *this);
}

void FormView::showStatusHint(const QString& hint) {
  if (destroying_) return;
  input_.showHint(hint);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (destroying_) return false;
  if (watched == windowHandle()) {
    // Each Expose asks the tree to build its contents and tells the gate. Returning false lets the
    // window go on to handle the event.
    if (event->type() == QEvent::Expose) {
      tree_->buildContents();
      StartFrameGate::exposed(this);
    }
    return false;
  }
  return input_.handle(watched, event);
}

bool FormView::focusNextPrevChild(bool next) {
  // The focus chain is put in order just before Tab moves the focus.
  if (!destroying_) tree_->orderFocusChain();
  return QWidget::focusNextPrevChild(next);
}

void FormView::closeEvent(QCloseEvent* event) {
  // The model decides: its close hides the window through Visible.
  event->ignore();
  form_.userClose();
}

}  // namespace cq::ui

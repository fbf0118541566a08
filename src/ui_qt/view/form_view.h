#pragma once
// The Qt window of one model form. It mirrors the model: every property
// write reaches the widget under a signal blocker, so Qt's signals for
// changes made by code never come back. Only the user's own actions (typing,
// clicks, key presses, focus, closing the window) go to the model's user
// entry points.
//
// The view dispatches; the jobs live beside it: the adapters of the control
// kinds (control_adapter.h), the style (control_style.h), the late building
// of the widgets (widget_tree.h), the menus (form_menus.h), the user's input
// (form_input.h) and the window's frame (form_window.h).
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "ui_qt/view/control_adapter.h"
#include "ui_qt/view/form_input.h"
#include "ui_qt/view/view_values.h"
#include "ui_qt/view/widget_tree.h"

class QAction;
class QMenuBar;

namespace cq::ui {

class FormMenus;

class FormView : public QWidget, public ControlObserver, private AdapterSite, private WidgetMaker {
  Q_OBJECT

 public:
  // Builds the window; it has no Qt parent, so disabling one window never
  // disables another.
  explicit FormView(Form& form);
  ~FormView() override;

  Form& form() const { return form_; }
  // The client area: the controls live here; this is what printing grabs.
  QWidget* clientArea() const { return client_; }
  // Null for a form without a menu.
  QMenuBar* menuBar() const { return menuBar_; }
  QWidget* widgetFor(const Control& control) const;
  QWidget* widgetFor(const std::string& name) const;
  template <typename W>
  W* widget(const std::string& name) const {
    return qobject_cast<W*>(widgetFor(name));
  }
  QAction* actionFor(const MenuItem& item) const;
  QPixmap grabClientArea() const;

  // The view of a form, or null when none is attached.
  static FormView* viewOf(const Form& form);
  // The view of the program's main window, or null before it exists.
  static FormView* mainView();
  static std::vector<FormView*> views();
  // For a colour style switch (style_scope.h's OwnLook): the own sheet and
  // font of the control a widget shows, or of a client area, as the active
  // style gives them; true when the sheet changed.
  static bool refreshOwnLook(QWidget& widget);
  // A word for the user in the status bar's hint panel, for at least ten
  // seconds whatever hints come meanwhile, then until the next hint; empty
  // takes it away.
  void showStatusNotice(const QString& text) {
    if (!destroying_) input_.showNotice(text);
  }

  void propertyChanged(Control& control, Prop prop) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Tab, and a focused widget that goes, move along the chain in reading
  // order as the controls stand now.
  bool focusNextPrevChild(bool next) override;

 private:
  // AdapterSite
  QObject& connectionContext() override { return *this; }
  void ownPart(QWidget& part, Control& control) override;
  void showContent(Control& control) override;
  void showPlace(Control& control) override;
  void showPages(Control& pageControl) override;
  void showStyle(Control& control) override;
  ControlKind kindOf(const Control& control) const override;
  void addHintBar(StatusBar& bar, StatusBarWidget& widget) override { input_.addHintBar(bar, widget); }

  // WidgetMaker
  QWidget* makeWidget(Control& control) override;
  void showState(Control& control, const ViewEntry& entry) override { syncState(control, entry); }
  void showFocus(Control& control, const ViewEntry& entry) override { syncFocus(control, entry); }
  bool windowShown() const override { return isVisible(); }

  // All but the style, which a widget gets as it is made: content, place,
  // state, visibility.
  void syncState(Control& control, const ViewEntry& entry);
  void syncContent(Control& control, const ViewEntry& entry);
  void syncGeometry(Control& control, const ViewEntry& entry);
  void syncVisible(Control& control, const ViewEntry& entry);
  // True when the sheet changed, which restyled the widget and its children.
  bool syncStyle(Control& control, const ViewEntry& entry);
  bool syncClientLook();
  void syncStyleTree(Control& control);
  void syncFocus(Control& control, const ViewEntry& entry);
  void syncCursor(Control& control, const ViewEntry& entry);
  void syncForm(Prop prop);
  void showWindow();
  void fixSizeUnlessSizeable();
  void showStatusHint(const QString& hint);
  const ViewEntry* entryOf(const Control& control) const { return tree_->entryOf(control); }

  Form& form_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::unique_ptr<FormMenus> menus_;
  std::unique_ptr<WidgetTree> tree_;
  FormInput input_;
  bool shownOnce_ = false;
  bool destroying_ = false;
};

}  // namespace cq::ui

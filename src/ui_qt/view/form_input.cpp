#include "ui_qt/view/form_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "ui_qt/fonts/system_glyphs.h"
#include "ui_qt/view/keys.h"
#include "ui_qt/view/view_values.h"
#include "ui_qt/widgets/widgets.h"

namespace cq::ui {

void FormInput::own(QWidget& widget, Control& control, const ControlAdapter* adapter, bool main) {
  owners_[&widget] = {&control, adapter, main};
  widget.installEventFilter(&filter_);
}

void FormInput::showHint(const QString& hint) {
  const bool held = noticeTime_ && noticeTime_->isActive();
  hintBehindNotice_ = held;
  for (auto& [bar, widget] : hintBars_) {
    if (!bar->autoHint()) continue;
    widget->setHint(hint);
    if (!held) widget->setNotice(std::nullopt);
  }
}

void FormInput::showNotice(const QString& notice) {
  if (!noticeTime_) {
    noticeTime_ = new QTimer(&filter_);
    noticeTime_->setObjectName(QStringLiteral("statusNoticeTime"));
    noticeTime_->setSingleShot(true);
    noticeTime_->setInterval(kNoticeMs);
    QObject::connect(noticeTime_, &QTimer::timeout, &filter_, [this] {
      // The hint of where the pointer went meanwhile.
      if (!hintBehindNotice_) return;
      for (auto& [bar, widget] : hintBars_)
        if (bar->autoHint()) widget->setNotice(std::nullopt);
    });
  }
  hintBehindNotice_ = false;
  // A notice may name a file in a folder of any script.
  ProvideGlyphs(notice);
  if (notice.isEmpty())
    noticeTime_->stop();
  else
    noticeTime_->start();
  for (auto& [bar, widget] : hintBars_)
    if (bar->autoHint()) widget->setNotice(notice.isEmpty() ? std::nullopt : std::optional<QString>(notice));
}

QString FormInput::hintOf(const Control* control) {
  for (const Control* c = control; c; c = c->parent())
    if (!c->hint().empty()) return LongHint(c->hint());
  return {};
}

bool FormInput::handle(QObject* watched, QEvent* event) {
  auto it = owners_.find(watched);
  if (it == owners_.end()) return false;
  const Owner& owner = it->second;
  Control& control = *owner.control;
  switch (event->type()) {
    case QEvent::KeyPress: return handleKey(owner, watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      if (&control != &form_) control.userFocus();
      break;
    case QEvent::Enter: showHint(hintOf(&control)); break;
    case QEvent::Leave:
      // Leaving a control's own widget lands on its parent; leaving a part
      // of it lands on the control.
      showHint(hintOf(owner.main ? control.parent() : &control));
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: return handleMouse(owner, watched, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
      // A wheel turned over a list or slider without the focus scrolls the
      // page, not the value.
      if (owner.adapter && owner.adapter->wheelNeedsFocus && !static_cast<QWidget*>(watched)->hasFocus()) {
        event->ignore();
        return true;
      }
      break;
    default: break;
  }
  return false;
}

bool FormInput::handleMouse(const Owner& owner, QObject* watched, QMouseEvent* me) {
  // Only a click on the control itself counts, not one that a child passed
  // on to its parent.
  auto* w = static_cast<QWidget*>(watched);
  const QPoint pos = me->position().toPoint();
  const bool direct = me->button() == Qt::LeftButton && w->rect().contains(pos) && !w->childAt(pos);
  const bool passive = owner.adapter && owner.adapter->passive;
  if (me->type() == QEvent::MouseButtonPress) {
    if (direct) pressed_ = watched;
  } else if (me->button() == Qt::LeftButton) {
    const bool click = direct && pressed_ == watched;
    pressed_ = nullptr;
    if (click && owner.adapter && (passive || owner.adapter->clickable)) owner.control->userClick();
  }
  // Widgets that take no mouse input of their own keep it from their parents.
  return passive;
}

bool FormInput::handleKey(const Owner& owner, QObject* watched, QKeyEvent* event) {
  if (owner.adapter == nullptr || owner.adapter->key == nullptr) return false;
  return owner.adapter->key(*owner.control, *watched, TranslateKey(event->key(), event->modifiers(), event->text()), site_);
}

}  // namespace cq::ui

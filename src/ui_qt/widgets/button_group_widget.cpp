/*
 * Shows a column of buttons inside a scroll area and turns mouse gestures on them into click or
 * move signals. Every button has this widget installed as its event filter. A left press records
 * the item and the press point, a move past the drag distance starts a drag and draws the marker
 * line, and a release either lets the normal click through or swallows it and emits itemMoved.
 * dragFrom_ and dragging_ carry the drag state between these events, and endDrag resets it.
 */
#include "ui_qt/widgets/button_group_widget.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace cq::ui {

ButtonGroupWidget::ButtonGroupWidget(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::StyledPanel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(true);
  content_ = new QWidget;
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The stretch stays after the buttons, because they are inserted at their index in front of it,
  // so the buttons pack against the top.
  column->addStretch(1);
  setWidget(content_);
  // The marker is a child of the content widget but not in its layout, so it can be placed over
  // the buttons freely.
  mark_ = new QFrame(content_);
  mark_->setFrameShape(QFrame::HLine);
  mark_->setLineWidth(2);
  mark_->hide();
}

void ButtonGroupWidget::setItems(const QStringList& captions, int buttonHeight) {
  auto* column = static_cast<QVBoxLayout*>(content_->layout());
  if (static_cast<int>(captions.size()) != count()) {
    // The drag is ended first, because dragFrom_ indexes buttons that are about to be deleted.
    endDrag();
    for (QPushButton* b : buttons_) delete b;
    buttons_.clear();
    for (int i = 0; i < captions.size(); ++i) {
      auto* b = new QPushButton(content_);
      b->setAutoDefault(false);
      b->installEventFilter(this);
      // The index is looked up when the click happens, from the button pointer.
      connect(b, &QPushButton::clicked, this, [this, b] { emit itemClicked(indexOf(b)); });
      column->insertWidget(i, b);
      buttons_.push_back(b);
    }
  }
  // At this point count() equals the number of captions, so captions[i] is in range.
  for (int i = 0; i < count(); ++i) {
    buttons_[static_cast<size_t>(i)]->setText(captions[i]);
    buttons_[static_cast<size_t>(i)]->setFixedHeight(buttonHeight);
  }
}

int ButtonGroupWidget::indexOf(const QObject* button) const {
  const auto it = std::find(buttons_.begin(), buttons_.end(), button);
  return it == buttons_.end() ? -1 : static_cast<int>(it - buttons_.begin());
}

int ButtonGroupWidget::placeAt(QPoint global) const {
  const int y = content_->mapFromGlobal(global).y();
  int place = 0;
  for (int i = 0; i < count(); ++i)
    if (buttons_[static_cast<size_t>(i)]->geometry().top() <= y) place = i;
  return place;
}

void ButtonGroupWidget::markPlace(int place) {
  const QRect target = buttons_[static_cast<size_t>(place)]->geometry();
  // Dropped below its own place, the item lands under the target; above, over it.
  const int y = place > dragFrom_ ? target.bottom() : target.top();
  // The line is 3 pixels high, centred on y and kept inside the content widget.
  mark_->setGeometry(0, std::max(0, y - 1), content_->width(), 3);
  mark_->raise();
  mark_->show();
  ensureVisible(0, y, 0, target.height());
}

void ButtonGroupWidget::endDrag() {
  if (dragFrom_ >= 0 && dragFrom_ < count()) buttons_[static_cast<size_t>(dragFrom_)]->unsetCursor();
  dragFrom_ = -1;
  dragging_ = false;
  mark_->hide();
}

bool ButtonGroupWidget::eventFilter(QObject* watched, QEvent* event) {
  const int index = indexOf(watched);
  // Events of objects that are not buttons go to the base filter.
  if (index < 0) return QScrollArea::eventFilter(watched, event);
  auto* button = buttons_[static_cast<size_t>(index)];
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        dragFrom_ = index;
        dragging_ = false;
        pressedAt_ = mouse->globalPosition().toPoint();
      }
      // Returning false lets the button show its pressed state, so a plain click still works.
      return false;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (dragFrom_ < 0 || !(mouse->buttons() & Qt::LeftButton)) return false;
      const QPoint at = mouse->globalPosition().toPoint();
      // Below the drag distance the gesture may still be a click, so the event goes to the button.
      if (!dragging_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return false;
      if (!dragging_) {
        dragging_ = true;
        // The button is shown released once a drag starts.
        button->setDown(false);
        button->setCursor(Qt::ClosedHandCursor);
      }
      markPlace(placeAt(at));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A release with no drag goes on to the button, which then emits clicked.
      if (mouse->button() != Qt::LeftButton || !dragging_) {
        endDrag();
        return false;
      }
      const int from = dragFrom_;
      const int to = placeAt(mouse->globalPosition().toPoint());
      button->setDown(false);
      endDrag();
      // Swallowed: a drag is no click.
      if (to != from) emit itemMoved(from, to);
      // Consuming the release stops the button from emitting clicked; a drop on the item's own
      // place only ends the drag.
      return true;
    }
    default: return false;
  }
}

}  // namespace cq::ui

/*
 * Implements the form view's extra widgets, each drawing or placing its own parts from state its
 * setters keep. Most setters compare with the stored value and call update only on a change, and
 * the paint handlers draw from that state. The SVG picture renders through RenderSvg into a pixmap
 * that is cached until the picture, the size or the density changes, and dropped on hide. The
 * up-down arrows and the radio group place their child buttons in arrange, which runs again on
 * each resize, and for the radio group also on a font change. The radio group never changes its
 * own selection: clicks and arrow keys only emit itemClicked, and setCheckedIndex sets the checks
 * from outside.
 */
#include "ui_qt/widgets/widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <qdrawutil.h>

#include "ui_qt/fonts/picture_fonts.h"

namespace cq::ui {

QPixmap RenderSvg(const QByteArray& svg, QSize logicalSize, qreal devicePixelRatio) {
  // An empty picture or an empty box gives a null pixmap at once; an SVG that does not parse gives
  // the same just below.
  if (svg.isEmpty() || logicalSize.isEmpty()) return {};
  QSvgRenderer renderer(PictureWithEmbeddedFonts(svg));
  if (!renderer.isValid()) return {};
  // The bitmap is the logical size times the density, so 100x50 at 2.0 gives 200x100 pixels;
  // setting the ratio makes painters treat it as 100x50 again.
  QPixmap pm(logicalSize * devicePixelRatio);
  pm.setDevicePixelRatio(devicePixelRatio);
  // Cleared first so that the parts of the box outside the centred picture stay see-through.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn whole and undistorted, centred where the box has another shape.
  QSizeF drawn = renderer.viewBoxF().size();
  // A view box with no size falls back to the box itself, so such a picture fills the whole box.
  if (drawn.isEmpty()) drawn = QSizeF(logicalSize);
  drawn.scale(QSizeF(logicalSize), Qt::KeepAspectRatio);
  // A 200x100 view box in a 50x50 box scales to 50x25, which puts the corner at (0, 12.5): 12.5
  // units are left empty above and below.
  const QPointF corner((logicalSize.width() - drawn.width()) / 2, (logicalSize.height() - drawn.height()) / 2);
  renderer.render(&p, QRectF(corner, drawn));
  return pm;
}

PanelWidget::PanelWidget(QWidget* parent) : QFrame(parent) {
  // A panel is opaque: placed over a picture, its captions stand on its own
  // face, also where a style replaces the panel's colour with its own.
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void PanelWidget::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void PanelWidget::setCaptionShown(bool shown) {
  captionShown_ = shown;
  update();
}

void PanelWidget::paintEvent(QPaintEvent* event) {
  // The frame and the filled background are drawn first, so the caption lies over them.
  QFrame::paintEvent(event);
  if (!captionShown_ || caption_.isEmpty()) return;
  QPainter p(this);
  // TextShowMnemonic underlines the character after an ampersand instead of showing the ampersand;
  // a disabled panel draws its caption greyed.
  style()->drawItemText(&p, contentsRect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), caption_,
                        QPalette::WindowText);
}

SvgImageWidget::SvgImageWidget(QWidget* parent) : QWidget(parent) {}

void SvgImageWidget::setSvg(const QByteArray& svg) {
  if (svg == svg_) return;
  // Read when first drawn: a picture that is never shown is never parsed.
  svg_ = svg;
  // Emptying the cache makes the next paint render the new picture.
  cache_ = {};
  update();
}

void SvgImageWidget::paintEvent(QPaintEvent*) {
  if (svg_.isEmpty()) return;
  const qreal dpr = devicePixelRatioF();
  // Renders again when there is no bitmap yet, after a resize, or on a screen with another
  // density; otherwise the cached bitmap is reused. A picture that gives a null bitmap is rendered
  // again on every paint.
  if (cache_.isNull() || cache_.deviceIndependentSize().toSize() != size() || cache_.devicePixelRatio() != dpr)
    cache_ = RenderSvg(svg_, size(), dpr);
  QPainter p(this);
  p.drawPixmap(0, 0, cache_);
}

void SvgImageWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A picture not on screen (the splash once it closed) keeps no bitmap.
  cache_ = {};
}

StatusBarWidget::StatusBarWidget(QWidget* parent) : QWidget(parent) {}

void StatusBarWidget::setPanels(std::vector<StatusPanelView> panels) {
  if (panels == panels_) return;
  panels_ = std::move(panels);
  update();
}

void StatusBarWidget::setHint(std::optional<QString> hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  update();
}

void StatusBarWidget::setNotice(std::optional<QString> notice) {
  if (notice == notice_) return;
  notice_ = std::move(notice);
  update();
}

QString StatusBarWidget::shownText(int index) const {
  if (index < 0 || index >= static_cast<int>(panels_.size())) return {};
  // Panel 0 shows the notice first, then the hint, and its own text only when neither is set;
  // other panels always show their own text.
  if (index == kHintPanel && notice_) return *notice_;
  if (index == kHintPanel && hint_) return *hint_;
  return panels_[static_cast<size_t>(index)].text;
}

QRect StatusBarWidget::panelRect(int index) const {
  int x = 0;
  const int n = static_cast<int>(panels_.size());
  for (int i = 0; i < n; ++i) {
    // Panels follow each other from their stored widths, and the last takes what is left, never
    // below zero: widths 100, 80 and 50 in a 300-pixel bar give x at 0, 100 and 180 and a last
    // width of 120.
    const int w = i == n - 1 ? std::max(0, width() - x) : panels_[static_cast<size_t>(i)].width;
    if (i == index) return {x, 0, w, height()};
    x += w;
  }
  // An index outside the panels gives an empty rectangle.
  return {};
}

void StatusBarWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  p.fillRect(rect(), pal.color(QPalette::Window));
  p.setPen(pal.color(QPalette::Mid));
  p.drawLine(0, 0, width() - 1, 0);
  for (int i = 0; i < static_cast<int>(panels_.size()); ++i) {
    // Each panel keeps 2 pixels free at the top and a 2-pixel gap before its right neighbour.
    const QRect r = panelRect(i).adjusted(0, 2, -2, 0);
    if (panels_[static_cast<size_t>(i)].bevel) qDrawShadePanel(&p, r, pal, true, 1);
    const QRect textRect = r.adjusted(3, 0, -3, 0);
    // Text too long for the inner width, 3 pixels in from each side, is cut with an ellipsis on
    // the right.
    const QString text = p.fontMetrics().elidedText(shownText(i), Qt::ElideRight, textRect.width());
    p.setPen(pal.color(QPalette::WindowText));
    // The panel gives the horizontal alignment; the text is always centred vertically on a single
    // line.
    p.drawText(textRect, static_cast<int>(panels_[static_cast<size_t>(i)].alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
               text);
  }
}

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(400);
    // A button held down fires clicked after 400 ms and then every 100 ms.
    b->setAutoRepeatInterval(100);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
  }
  connect(up_, &QToolButton::clicked, this, &UpDownWidget::upClicked);
  connect(down_, &QToolButton::clicked, this, &UpDownWidget::downClicked);
  // Placed once here, so the buttons have a geometry before the first resize event.
  arrange();
}

void UpDownWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void UpDownWidget::arrange() {
  // Taller than wide: up above down; otherwise down on the left, up on the right.
  if (height() >= width()) {
    // An odd height gives the extra pixel to the down button: a height of 21 makes up 10 and down
    // 11.
    const int half = height() / 2;
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
  } else {
    // An odd width gives the extra pixel to the up button on the right: a width of 31 makes down
    // 15 and up 16.
    const int half = width() / 2;
    down_->setArrowType(Qt::LeftArrow);
    up_->setArrowType(Qt::RightArrow);
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
  }
}

RadioGroupWidget::RadioGroupWidget(QWidget* parent) : QGroupBox(parent) {}

QRadioButton* RadioGroupWidget::button(int index) const {
  // Indices at or past the shown items give nullptr, even though their hidden buttons still exist.
  if (index < 0 || index >= shown_) return nullptr;
  return buttons_[static_cast<size_t>(index)];
}

void RadioGroupWidget::setItems(const QStringList& items, int columns) {
  // A column count below 1 is taken as 1, so arrange never divides by zero.
  columns_ = std::max(1, columns);
  shown_ = static_cast<int>(items.size());
  // Buttons are only ever added; those already made are reused for the new captions.
  while (static_cast<int>(buttons_.size()) < shown_) {
    auto* b = new QRadioButton(this);
    // The model owns the selection: no button unchecks or checks another.
    b->setAutoExclusive(false);
    const int index = static_cast<int>(buttons_.size());
    // Each button reports the fixed index it got when it was made, which holds because buttons are
    // never removed or reordered.
    connect(b, &QRadioButton::clicked, this, [this, index] { emit itemClicked(index); });
    // Lets eventFilter turn the arrow keys pressed on a button into moves through the items.
    b->installEventFilter(this);
    buttons_.push_back(b);
  }
  for (int i = 0; i < shown_; ++i) buttons_[static_cast<size_t>(i)]->setText(items[i]);
  // Placed before they show: a button shown without a size of its own is
  // first sized to its text, a measure the placing throws away.
  arrange();
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) buttons_[static_cast<size_t>(i)]->setVisible(i < shown_);
}

void RadioGroupWidget::setCheckedIndex(int index) {
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    QRadioButton* b = buttons_[static_cast<size_t>(i)];
    // Keeps setChecked's toggled signal from reaching any receiver, since this is a selection set
    // from code.
    const QSignalBlocker block(b);
    // An index outside the shown items, such as -1, leaves every button unchecked.
    b->setChecked(i == index && i < shown_);
    // One tab stop for the group: the selected item, or the first.
    const bool stop = index >= 0 && index < shown_ ? i == index : i == 0;
    // The other buttons take focus only by click, so Tab enters and leaves the group at a single
    // button.
    b->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

int RadioGroupWidget::checkedIndex() const {
  for (int i = 0; i < shown_; ++i)
    if (buttons_[static_cast<size_t>(i)]->isChecked()) return i;
  return -1;
}

void RadioGroupWidget::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrange();
}

void RadioGroupWidget::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) arrange();
}

void RadioGroupWidget::arrange() {
  // With no items there is nothing to place, and perColumn would be zero.
  if (shown_ == 0) return;
  // The items share the height below the caption; the remainder centres them.
  const int textHeight = fontMetrics().height();
  // Items per column, rounded up: 7 items in 3 columns give 3 per column, so the last column holds
  // one.
  const int perColumn = (shown_ + columns_ - 1) / columns_;
  // 10 pixels of the width are kept for the frame, and each column gets an equal share of at least
  // 1.
  const int columnWidth = std::max(1, (width() - 10) / columns_);
  const int avail = std::max(perColumn, height() - textHeight - 5);
  const int itemHeight = avail / perColumn;
  // With a height of 100, a text height of 15 and 3 items per column, avail is 80, each item gets
  // 26, and the remainder of 2 puts the top margin at 15 + 1 + 1 = 17.
  const int topMargin = textHeight + 1 + (avail % perColumn) / 2;
  for (int i = 0; i < shown_; ++i)
    buttons_[static_cast<size_t>(i)]->setGeometry((i / perColumn) * columnWidth + 8, (i % perColumn) * itemHeight + topMargin,
                                                  columnWidth, itemHeight);
}

bool RadioGroupWidget::eventFilter(QObject* watched, QEvent* event) {
  // Only arrow keys are handled here; every other event passes on to the group box.
  if (event->type() != QEvent::KeyPress || shown_ == 0) return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  int step = 0;
  if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
  if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
  if (step == 0) return QGroupBox::eventFilter(watched, event);
  auto it = std::find(buttons_.begin(), buttons_.end(), watched);
  // A watched object that is not one of the buttons gets the key back unhandled.
  if (it == buttons_.end()) return false;
  // Arrows move through the items and wrap around, selecting as they go.
  const int from = static_cast<int>(it - buttons_.begin());
  // Adding shown_ before the second modulo wraps backwards: from item 0 with step -1 and 5 items,
  // (-1 % 5 + 5) % 5 is 4.
  const int next = ((from + step) % shown_ + shown_) % shown_;
  buttons_[static_cast<size_t>(next)]->setFocus(Qt::TabFocusReason);
  // The new item is only reported, and the key is consumed so the radio button's own arrow
  // handling does not run; the check moves only when the receiver calls setCheckedIndex.
  emit itemClicked(next);
  return true;
}

}  // namespace cq::ui

// Adapters of buttons and of the controls that only show something:
// pictures, progress, the status bar and the button groups.
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "platform/button_group.h"
#include "platform/resources.h"
#include "ui_qt/view/control_adapter.h"
#include "ui_qt/view/view_values.h"
#include "ui_qt/widgets/button_group_widget.h"
#include "ui_qt/widgets/widgets.h"

namespace cq::ui {

namespace {

// Copies the bytes that resource() returns into a QByteArray of their own, which the SVG renderer
// and SvgImageWidget::setSvg take.
QByteArray ResourceBytes(const std::string& path) {
  const std::string_view data = resource(path);
  return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

// Auto-default is off, so taking the focus never makes the button a dialog's default button; Enter
// on a focused button is handled by kButtonAdapter's key instead.
QWidget* CreateButton(QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setAutoDefault(false);
  return b;
}

void SyncButton(Control& control, QWidget& w, AdapterSite&) {
  auto& button = static_cast<Button&>(control);
  auto& b = static_cast<QPushButton&>(w);
  b.setText(ToQString(button.caption()));
  if (!button.glyph().empty() && hasResource(button.glyph())) {
    // Without a caption the glyph fills the button less a 4-pixel margin on each side, but is
    // never under 8: a 40x24 button gets min(40,24)-8 = 16, a 12x12 one gets max(8,4) = 8. With a
    // caption the glyph is always 16.
    const int side = button.caption().empty() ? std::max(8, std::min(button.bounds().width, button.bounds().height) - 8) : 16;
    // Rendered at the widget's device pixel ratio, so the icon stays sharp on a high-density
    // screen.
    const QPixmap pm = RenderSvg(ResourceBytes(button.glyph()), QSize(side, side), b.devicePixelRatioF());
    b.setIcon(QIcon(pm));
    b.setIconSize(QSize(side, side));
  } else {
    // A glyph that was removed, or names no resource, clears the icon rather than leaving the last
    // one shown.
    b.setIcon(QIcon());
  }
}

void SyncImage(Control& control, QWidget& w, AdapterSite&) {
  auto& image = static_cast<Image&>(control);
  auto& img = static_cast<SvgImageWidget&>(w);
  // A missing or unknown picture shows nothing.
  if (!image.picture().empty() && hasResource(image.picture()))
    img.setSvg(ResourceBytes(image.picture()));
  else
    img.setSvg({});
}

QWidget* CreateProgressBar(QWidget* parent) {
  auto* p = new QProgressBar(parent);
  p->setTextVisible(false);
  return p;
}

void SyncProgressBar(Control& control, QWidget& w, AdapterSite&) {
  auto& bar = static_cast<ProgressBar&>(control);
  auto& p = static_cast<QProgressBar&>(w);
  // The range goes first because QProgressBar ignores a value outside its current range; a new
  // position beyond the old maximum would otherwise be dropped.
  p.setRange(bar.min(), bar.max());
  p.setValue(bar.position());
}

void ConnectStatusBar(Control& control, QWidget& w, AdapterSite& site) {
  auto& bar = static_cast<StatusBar&>(control);
  // Only a bar that shows hints automatically is registered with the site; others never get hint
  // or notice text.
  if (bar.autoHint()) site.addHintBar(bar, static_cast<StatusBarWidget&>(w));
}

void SyncStatusBar(Control& control, QWidget& w, AdapterSite&) {
  auto& bar = static_cast<StatusBar&>(control);
  auto& sb = static_cast<StatusBarWidget&>(w);
  std::vector<StatusPanelView> panels;
  for (const StatusPanel& p : bar.panels())
    panels.push_back({ToQString(p.text), p.width, HorizontalAlignment(p.alignment), p.bevel});
  // A new text of its own in panel 0 replaces the hint shown there.
  const QString panel0 = panels.empty() ? QString() : panels.front().text;
  // Panel 0 of the model is compared with what the widget shows now. When a sync changes only
  // other panels, the two texts are equal and the hint stays.
  const QString shown = sb.panels().empty() ? QString() : sb.panels().front().text;
  if (panel0 != shown) sb.setHint(std::nullopt);
  sb.setPanels(std::move(panels));
}

void ConnectButtonGroup(Control& control, QWidget& w, AdapterSite& site) {
  auto* view = static_cast<ButtonGroupWidget*>(&w);
  auto* group = static_cast<ButtonGroup*>(&control);
  // The slots live as long as the site's connection context. Each of them turns a widget signal
  // into the group's user action.
  QObject::connect(view, &ButtonGroupWidget::itemClicked, &site.connectionContext(),
                   [group](int index) { group->userClickItem(index); });
  QObject::connect(view, &ButtonGroupWidget::itemMoved, &site.connectionContext(),
                   [group](int from, int to) { group->userMoveItem(from, to); });
}

void SyncButtonGroup(Control& control, QWidget& w, AdapterSite&) {
  auto& group = static_cast<ButtonGroup&>(control);
  QStringList captions;
  for (const std::string& caption : group.captions()) captions << ToQString(caption);
  static_cast<ButtonGroupWidget&>(w).setItems(captions, group.buttonHeight());
}

}  // namespace

// Each adapter is a constant table that the view looks up by control type. Its create, connect and
// sync entries are called in that order when the widget is made.
constinit const ControlAdapter kButtonAdapter{
    .kind = ControlKind::Button,
    .matches = IsAny<Button>,
    .create = CreateButton,
    .connect = [](Control& control, QWidget& w, AdapterSite& site) {
      // The lambda keeps a pointer to the control, because it runs long after this call returns.
      Control* c = &control;
      QObject::connect(static_cast<QPushButton*>(&w), &QPushButton::clicked, &site.connectionContext(),
                       [c] { c->userClick(); });
    },
    .sync = SyncButton,
    // Enter on a focused button presses it.
    .key = [](Control& control, QObject&, const KeyStroke& stroke, AdapterSite&) {
      // Returning true takes the key event, so the QPushButton does not act on Enter a second
      // time; any other key returns false and goes on to the widget.
      if (stroke.key != kKeyEnter) return false;
      control.userClick();
      return true;
    },
};

// Passive makes FormInput turn a direct left click into userClick and keep mouse events from the
// parent widgets.
constinit const ControlAdapter kImageAdapter{
    .kind = ControlKind::Image,
    .matches = IsAny<Image>,
    .create = Make<SvgImageWidget>,
    .sync = SyncImage,
    .graphic = true,
    .passive = true,
};

constinit const ControlAdapter kProgressBarAdapter{
    .kind = ControlKind::ProgressBar,
    .matches = IsAny<ProgressBar>,
    .create = CreateProgressBar,
    .sync = SyncProgressBar,
};

constinit const ControlAdapter kStatusBarAdapter{
    .kind = ControlKind::StatusBar,
    .matches = IsAny<StatusBar>,
    .create = Make<StatusBarWidget>,
    .connect = ConnectStatusBar,
    .sync = SyncStatusBar,
};

constinit const ControlAdapter kButtonGroupAdapter{
    .kind = ControlKind::ButtonGroup,
    .matches = IsAny<ButtonGroup>,
    .create = Make<ButtonGroupWidget>,
    .connect = ConnectButtonGroup,
    .sync = SyncButtonGroup,
};

}  // namespace cq::ui

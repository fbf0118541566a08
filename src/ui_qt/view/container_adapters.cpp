// Adapters of the controls that hold others: panels, group boxes, tab
// strips and page controls.
#include <QGroupBox>

#include "ui_qt/view/control_adapter.h"
#include "ui_qt/view/view_values.h"
#include "ui_qt/widgets/multi_row_tab_strip.h"
#include "ui_qt/widgets/widgets.h"

namespace cq::ui {

namespace {

// Adapters for controls that hold others. Panels and shapes become PanelWidget, group boxes
// QGroupBox, and tab and page controls MultiRowTabStrip. A click on a strip calls the model's
// userSelect, then site.showContent shows what the model decided. A page control also keeps its
// child pages in the strip's page frame: showPages runs after each sync, when the strip reports a
// new page rectangle, and when the model's bounds or tab index change. A panel on a page hides its
// own caption and resyncs its page control, so the tab text follows the page's caption.
void SyncPanel(Control& control, QWidget& w, AdapterSite& site) {
  auto& p = static_cast<PanelWidget&>(w);
  // Null for any parent that is not a page control, including a missing parent, since dynamic_cast
  // of a null pointer yields null.
  auto* pages = dynamic_cast<PageControl*>(control.parent());
  p.setCaption(ToQString(control.caption()));
  // A page's caption is its tab.
  p.setCaptionShown(!pages);
  // The tabs are built from the pages' captions in SyncPageControl, so a changed page caption
  // reaches its tab only through this resync.
  if (pages) site.showContent(*pages);
}

void ConnectTabControl(Control& control, QWidget& w, AdapterSite& site) {
  auto* tabs = static_cast<TabControl*>(&control);
  QObject::connect(static_cast<MultiRowTabStrip*>(&w), &MultiRowTabStrip::tabClicked, &site.connectionContext(),
                   [&site, tabs](int index) {
                     tabs->userSelect(index);
                     site.showContent(*tabs);
                   });
}

void SyncTabControl(Control& control, QWidget& w, AdapterSite&) {
  auto& tabs = static_cast<TabControl&>(control);
  auto& strip = static_cast<MultiRowTabStrip&>(w);
  strip.setMultiRow(tabs.multiLine());
  strip.setTabs(ToQStringList(tabs.tabs()));
  strip.setCurrentIndex(tabs.tabIndex());
}

QWidget* CreatePageControl(QWidget* parent) {
  auto* strip = new MultiRowTabStrip(parent);
  // A page control's tabs stay on one row; a tab control takes its row mode from the model's
  // multiLine instead.
  strip->setMultiRow(false);
  return strip;
}

void ConnectPageControl(Control& control, QWidget& w, AdapterSite& site) {
  auto* strip = static_cast<MultiRowTabStrip*>(&w);
  auto* pages = static_cast<PageControl*>(&control);
  QObject::connect(strip, &MultiRowTabStrip::tabClicked, &site.connectionContext(), [&site, pages](int index) {
    pages->userSelect(index);
    site.showContent(*pages);
  });
  // A new page rectangle (for example, tabs wrapping onto another row) means the pages must be
  // placed again.
  QObject::connect(strip, &MultiRowTabStrip::pageRectChanged, &site.connectionContext(),
                   [&site, pages] { site.showPages(*pages); });
}

// A page fills its page control's frame, whatever its own bounds say.
void PlacePage(QWidget& w, QRect& r) { r = static_cast<MultiRowTabStrip&>(w).pageRect().adjusted(2, 2, -2, -2); }

// A new size moves the frame; another page shows another page.
void PageControlChanged(Control& control, Prop prop, AdapterSite& site) {
  // Other properties need nothing beyond the view's own step.
  if (prop == Prop::Bounds || prop == Prop::TabIndex) site.showPages(control);
}

void SyncPageControl(Control& control, QWidget& w, AdapterSite& site) {
  auto& pages = static_cast<PageControl&>(control);
  auto& strip = static_cast<MultiRowTabStrip&>(w);
  QStringList captions;
  // One tab per child, in child order, so tab i is page i; both activePage and the clicked index
  // count in this same list.
  for (Control* page : pages.children()) captions << ToQString(page->caption());
  strip.setTabs(captions);
  strip.setCurrentIndex(pages.activePage());
  site.showPages(pages);
}

}  // namespace

// A shape draws as a plain coloured panel: a swatch.
constinit const ControlAdapter kPanelAdapter{
    .kind = ControlKind::Panel,
    .matches = IsAny<Panel, Shape>,
    .create = Make<PanelWidget>,
    .sync = SyncPanel,
    .passive = true,
};

constinit const ControlAdapter kGroupBoxAdapter{
    .kind = ControlKind::GroupBox,
    .matches = IsAny<GroupBox>,
    .create = Make<QGroupBox>,
    .sync = [](Control& control, QWidget& w, AdapterSite&) {
      // The title follows the model's caption; being passive, the box takes no mouse input, so a
      // click on it is the control's click.
      static_cast<QGroupBox&>(w).setTitle(ToQString(control.caption()));
    },
    .passive = true,
};

constinit const ControlAdapter kTabControlAdapter{
    .kind = ControlKind::TabControl,
    .matches = IsAny<TabControl>,
    .create = Make<MultiRowTabStrip>,
    .connect = ConnectTabControl,
    .sync = SyncTabControl,
};

constinit const ControlAdapter kPageControlAdapter{
    .kind = ControlKind::PageControl,
    .matches = IsAny<PageControl>,
    .create = CreatePageControl,
    .connect = ConnectPageControl,
    .sync = SyncPageControl,
    .placeChild = PlacePage,
    .changed = PageControlChanged,
};

}  // namespace cq::ui

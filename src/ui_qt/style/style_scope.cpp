#include "ui_qt/style/style_scope.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <unordered_map>

namespace cq::ui {

namespace {
constexpr const char* kMark = "colourStyle";

QString markSelector(const QString& style) { return QStringLiteral("[%1=\"%2\"]").arg(QLatin1String(kMark), style); }

// A widget made after the switch takes the mark as it is polished, before
// its style sheet rules are worked out. A widget left waiting by a switch
// is restyled as it is shown.
class WindowMarker : public QObject {
 public:
  QString style;
  OwnLook ownLook = nullptr;
  // Hidden widgets whose restyle waits for their showing, each with a
  // guard that empties when it goes: a widget made later at the same
  // address does not wait with it.
  std::unordered_map<const QObject*, QPointer<const QObject>> waiting;

  // Whether the widget waits; forgets one that went.
  bool waits(const QObject* w) {
    const auto at = waiting.find(w);
    if (at == waiting.end()) return false;
    if (at->second) return true;
    waiting.erase(at);
    return false;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Polish:
        if (auto* w = qobject_cast<QWidget*>(watched)) mark(*w);
        break;
      case QEvent::Show:
        if (!waiting.empty() && waits(watched))
          if (auto* w = qobject_cast<QWidget*>(watched)) restyleTree(*w, false, false);
        break;
      default: break;
    }
    return false;
  }

  void mark(QWidget& w) const {
    if (w.property(kMark).toString() != style) w.setProperty(kMark, style);
  }

  // The widget and what it holds, parents first; a hidden one inside its
  // window waits, unless `evenHidden`. `restyledAbove`: a parent's new own
  // sheet restyled this one already.
  void restyleTree(QWidget& w, bool restyledAbove, bool evenHidden) {
    if (!evenHidden && !w.isWindow() && w.isHidden()) {
      waiting.insert_or_assign(&w, &w);
      return;
    }
    waiting.erase(&w);
    const bool ownSheetRestyled = ownLook && ownLook(w);
    if (!restyledAbove && !ownSheetRestyled) restyle(w);
    const QObjectList children = w.children();
    for (QObject* child : children)
      if (auto* cw = qobject_cast<QWidget*>(child)) restyleTree(*cw, restyledAbove || ownSheetRestyled, false);
  }

 private:
  // The widget alone.
  static void restyle(QWidget& w) {
    QStyle* style = w.style();
    style->unpolish(&w);
    style->polish(&w);
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(&w, &changed);
    w.update();
  }
};

QPointer<WindowMarker>& markerOfThisApplication() {
  static QPointer<WindowMarker> m;
  return m;
}

// One marker, owned by the application it watches.
WindowMarker& marker() {
  QPointer<WindowMarker>& m = markerOfThisApplication();
  if (!m) {
    m = new WindowMarker;
    m->setParent(qApp);
    qApp->installEventFilter(m);
  }
  return *m;
}
}  // namespace

QString ScopedSheet(const QString& sheet, const QString& style) {
  static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression leadingType(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*"));
  const QString mark = markSelector(style);
  QString scoped;
  QString text = sheet;
  text.remove(comments);
  for (const QString& rule : text.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
    const qsizetype open = rule.indexOf(QLatin1Char('{'));
    if (open < 0) continue;
    QStringList selectors;
    for (QString selector : rule.left(open).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      selector = selector.trimmed();
      // Every widget carries the mark: its first type needs it, which Qt
      // reads off the widget itself instead of walking up its parents. Each
      // rule gains the same weight, so the rules keep their precedence.
      const qsizetype typeEnd = leadingType.match(selector).capturedLength();
      selectors << selector.left(typeEnd) + mark + selector.mid(typeEnd);
    }
    scoped += selectors.join(QStringLiteral(", ")) + QStringLiteral(" ") + rule.mid(open).trimmed() +
              QStringLiteral("}\n");
  }
  return scoped;
}

void MarkWidgetsWith(const QString& style) {
  WindowMarker& m = marker();
  m.style = style;
  for (QWidget* w : QApplication::allWidgets()) m.mark(*w);
}

void RestyleAllWidgets(OwnLook ownLook, bool rulesRestyled) {
  WindowMarker& m = marker();
  m.ownLook = ownLook;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) m.restyleTree(*w, rulesRestyled, false);
}

void RestyleIfWaiting(QWidget& widget) {
  if (!markerOfThisApplication()) return;
  WindowMarker& m = marker();
  while (!m.waiting.empty()) {
    // The outermost that waits; what waits inside it comes next round.
    QWidget* root = nullptr;
    for (QWidget* w = &widget; w; w = w->parentWidget())
      if (m.waits(w)) root = w;
    if (!root) return;
    m.restyleTree(*root, false, true);
  }
}

}  // namespace cq::ui

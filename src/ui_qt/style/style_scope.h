#pragma once
// One application style sheet for every colour style: each style's rules
// apply to widgets marked with that style's name. A switch then changes
// only the mark and restyles each widget once, where a new application sheet
// restyles every widget once for itself and again for each of its parents.
#include <QString>

class QWidget;

namespace cq::ui {

// The rules of a style's sheet made to apply only to the widgets marked
// with its name.
QString ScopedSheet(const QString& sheet, const QString& style);

// Marks every widget, made or still to come, with the style's name.
void MarkWidgetsWith(const QString& style);

// A widget's own look beyond the application sheet (a sheet and a font of
// its own), brought up to the active style as the widget is restyled. True
// when its sheet changed, which has restyled it and everything inside it.
using OwnLook = bool (*)(QWidget& widget);

// Restyles every widget once, parents before children, each with its own
// look first. A widget hidden inside its window (a page not chosen) waits
// until it is next shown: a switch pays only for what is on screen.
// `rulesRestyled`: the application sheet was just set, which restyled every
// widget already, so only the own looks are brought up to date.
void RestyleAllWidgets(OwnLook ownLook, bool rulesRestyled = false);

// A widget that waits for its showing (or sits inside one that does)
// restyled now, for whoever looks at it before it is shown.
void RestyleIfWaiting(QWidget& widget);

}  // namespace cq::ui

#pragma once
// Characters the carried faces lack (embedded_fonts.h), a name in Chinese
// or Hindi say, are drawn from the machine's own fonts, as any desktop
// program draws them. The program's font configuration holds no system
// fonts (font_configuration.h), so the machine's configuration is read the
// first time a text needs a font from it, and the fonts that draw the
// missing characters join the carried faces, where Qt's fallback finds
// them. A start whose texts the carried faces draw reads no system font
// list.
#include <QString>

namespace cq::ui {

// Before a text reaches a widget: the view's texts pass here (ToQString),
// and so do message boxes and notices. Text typed into a field or a memo
// passes on its way back from the model, and is laid out again when fonts
// were added for it. On the application's thread.
void ProvideGlyphs(const QString& text);

// Lets go of the fonts added and of the system's configuration, as if no
// text had needed them yet: the next text that does reads the
// configuration again. For tests, each of which starts from the carried
// faces alone. On the application's thread.
void ForgetSystemFonts();

}  // namespace cq::ui

/*
 * Reads the font list and registers the carried faces on a jthread joined at destruction.
 */
#include "ui_qt/font_list_reader.h"

#include <QFontDatabase>
#include <QStringList>

#include "ui_qt/embedded_fonts.h"

namespace cq::ui {

FontListReader::FontListReader()
    : thread_([] {
        QFontDatabase::families();
        RegisterEmbeddedFaces();
      }) {}

}  // namespace cq::ui

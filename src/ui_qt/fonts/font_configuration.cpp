#include "ui_qt/fonts/font_configuration.h"

#ifdef CIRQUET_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace cq::ui {

void UseOwnFontConfiguration() {
#ifdef CIRQUET_FONTCONFIG
  // No font folders and no rules; the carried faces join it when the front
  // end registers them.
  static const char kNothing[] = "<?xml version=\"1.0\"?><fontconfig></fontconfig>";
  FcConfig* config = FcConfigCreate();
  if (!config) return;
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kNothing), FcTrue))
    FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration holds its own reference
#endif
}

}  // namespace cq::ui

#pragma once
// What the adapters of controls that take keys share: a keystroke goes
// through the control's key handlers before its widget sees it.
#include "platform/controls.h"
#include "ui_qt/view/keys.h"

namespace cq::ui {

// The key-down handler, then the key-press handler for a key with a
// character. Returns whether the widget must not see the key: a key
// without a character is left to plainKey(key); a character a handler
// swallowed is taken, one it replaced is handed to typeInstead(character)
// and taken, one it left alone goes on to the widget.
template <typename PlainKey, typename TypeInstead>
bool KeyThroughHandlers(KeyControl& control, const KeyStroke& stroke, PlainKey plainKey, TypeInstead typeInstead) {
  if (stroke.key == 0 && stroke.ch == 0) return false;
  const char received = control.userKey(stroke.key, stroke.ch, stroke.shift);
  if (stroke.ch == 0) return plainKey(stroke.key);
  if (received == 0) return true;
  if (received == stroke.ch) return false;
  typeInstead(received);
  return true;
}

}  // namespace cq::ui

#pragma once
// Buttons that leave a window: the key rules of the windows and the Ui's own Esc both ask.
class QWidget;

namespace ar {

// True for a button that leaves the window or drops its entries: its caption, without the
// '&' of its access key and trimmed, is Close, Cancel, Exit or Quit (any case). The focus
// going to such a button runs no check of the box it leaves, so that a refused value never
// keeps the clerk from leaving.
bool IsLeavingButton(const QWidget* widget);

}  // namespace ar

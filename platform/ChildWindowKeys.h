#pragma once

class QMdiArea;

namespace platform {

// The keys desktop users know for the child windows of an MDI area, so that
// every view can be reached and arranged without a mouse:
//   Ctrl+F6 / Ctrl+Tab             the next child window
//   Ctrl+Shift+F6 / Ctrl+Shift+Tab the one before
//   Ctrl+F5                        restore the active child window
//   Ctrl+F9                        minimise it
//   Ctrl+F10                       maximise it
// (Ctrl+F4 closes it, as the frame already does.) The keys act as the
// frame's buttons do, with the same events for the program. Tab and
// Shift+Tab in a child window go on to the controls beside the area, and a
// focus lost to a hidden control returns to the active child window.
void addChildWindowKeys(QMdiArea* area);

}  // namespace platform

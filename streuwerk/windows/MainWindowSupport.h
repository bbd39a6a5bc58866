#pragma once

// Helpers shared by the files that make up the scattering main window.

#include <QAction>
#include <QMenu>

namespace streuwerk::mainwindow {

inline constexpr int kFastInterval = 50;          // ms, animation and trajectory modes
inline constexpr int kSimulationInterval = 1000;  // ms, simulation mode

// A menu hidden from the menu bar (or its parent menu) keeps its items' keys.
inline void setMenuShown(QMenu* menu, bool shown) { menu->menuAction()->setVisible(shown); }

}  // namespace streuwerk::mainwindow

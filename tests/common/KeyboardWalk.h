#pragma once
// Walks a main window with the keyboard only, as a person without a mouse
// does: the Tab order, the menus (Alt + the title's letter, then Down), the
// child windows (Ctrl+F6).

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline QWidget* focused(QWidget* fallback) {
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : fallback;
}

// The object names that Tab visits from `start`, until it comes back to
// `start` (or after `limit` steps).
inline QStringList tabOrderFrom(QWidget* start, int limit = 60) {
    start->setFocus(Qt::TabFocusReason);
    QStringList visited{start->objectName()};
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(focused(start), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        visited << now->objectName();
    }
    return visited;
}

// The menu items that the keyboard does not reach: for each menu of the
// menu bar, Alt with the letter of its title must open it, and Down must
// step onto each of its visible, enabled items in turn. One line per
// failure.
inline QStringList menuItemsOutOfKeyboardReach(QMainWindow* window) {
    QStringList missed;
    for (QAction* title : window->menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (!menu || !title->isVisible())
            continue;
        const QString text = title->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size()) {
            missed << QStringLiteral("menu %1: no letter for Alt").arg(text);
            continue;
        }
        const int letter = text.at(amp + 1).toUpper().unicode();
        QTest::keyClick(focused(window), Qt::Key(letter), Qt::AltModifier);
        if (QApplication::activePopupWidget() != menu) {
            missed << QStringLiteral("menu %1: Alt+%2 does not open it").arg(text, QChar(letter));
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            continue;
        }
        QStringList reached;
        if (menu->activeAction())
            reached << menu->activeAction()->text();
        for (int step = 0; step < menu->actions().size() + 1; ++step) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction())
                reached << menu->activeAction()->text();
        }
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->isVisible() && item->isEnabled() && !reached.contains(item->text()))
                missed << QStringLiteral("%1 / %2: Down never reaches it").arg(text, item->text());
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // The offscreen platform leaves the closed menu the active window.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            missed << QStringLiteral("menu %1: the window does not become active again").arg(text);
    }
    return missed;
}

// The child windows that Ctrl+F6 activates, in order, from the active one,
// until it comes back.
inline QStringList childWindowsByCtrlF6(QMdiArea* area) {
    QStringList visited;
    const int count = int(area->subWindowList().size());
    for (int step = 0; step < count + 1; ++step) {
        QTest::keyClick(focused(area->window()), Qt::Key_F6, Qt::ControlModifier);
        QMdiSubWindow* frame = area->activeSubWindow();
        if (!frame || visited.contains(frame->widget()->objectName()))
            break;
        visited << frame->widget()->objectName();
    }
    return visited;
}

}  // namespace testsupport

// The viewer main window: the File, Window and ? menus, their hints and the window list.

#include "orbivis/windows/ViewerMainWindow.h"

#include "orbivis/physics/ProgramState.h"
#include "orbivis/physics/WindowLayout.h"
#include "orbivis/windows/AboutBox.h"
#include "orbivis/windows/ColoredView.h"
#include "orbivis/windows/DotIntensityView.h"
#include "orbivis/windows/FormulaView.h"
#include "orbivis/windows/RadialView.h"
#include "orbivis/windows/ReliefView.h"
#include "orbivis/windows/SphericalView.h"
#include "platform/DataExport.h"
#include "platform/HelpViewer.h"
#include "platform/Hints.h"
#include "platform/Label.h"
#include "platform/PictureCommands.h"
#include "platform/PrintToFit.h"
#include "platform/Screen.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace orbivis {

// Creates an action parented to the window and stores the hint as the dynamic property "hint",
// which showMenuHint reads back. A null handler leaves the item unconnected, so triggering it does
// nothing. The action is returned so that callers can keep it or give it a shortcut.
QAction* ViewerMainWindow::addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                                       void (ViewerMainWindow::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setProperty("hint", hint);
    menu->addAction(action);
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

// Runs on hovering an item or a menu title. An action that never got a "hint" property passes an
// empty string to platform::longHint, and the result replaces Label7's caption.
void ViewerMainWindow::showMenuHint(QAction* action) {
    Label7->setCaption(platform::longHint(action->property("hint").toString()));
}

// Menus appear in the bar in the order they are added: File, then whatever buildParticleMenu adds
// at that point, then Window, then ?. The hover hookup has to stay last, because findChildren only
// finds the menus that exist when it runs.
void ViewerMainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    file->menuAction()->setProperty("hint", "Dateibefehle");
    addMenuItem(file, "Druckereinrichten1", "Setup &Printer...", "", &ViewerMainWindow::Druckereinrichten1Click);
    addMenuItem(file, "Drucken1", "&Print", "", &ViewerMainWindow::Drucken1Click);
    file->addSeparator()->setObjectName("N2");
    QAction* exit =
        addMenuItem(file, "FileExitItem", "&Close", "Anwendung beenden", &ViewerMainWindow::FileExitItemClick);
    // Alt+F4 becomes the item's own shortcut, so pressing it runs FileExitItemClick and closes the
    // window.
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Beyond the classic menu: the active view's picture as a file or on the clipboard.
    platform::addPictureCommands(file, mdiArea_);
    platform::addDataCommands(file, mdiArea_);

    buildParticleMenu();

    // Window1 and the four arrange items below are kept in members: UpdateMenuItems enables them,
    // and updateWindowList appends to Window1.
    Window1 = menuBar()->addMenu("&Window");
    Window1->setObjectName("Window1");
    Window1->menuAction()->setProperty("hint", "Befehle zum Anordnen von Fenstern");
    addMenuItem(Window1, "NormalEinstellung1", "&All visible", "", &ViewerMainWindow::NormalEinstellung1Click);
    Window1->addSeparator()->setObjectName("N1");
    WindowCascadeItem = addMenuItem(Window1, "WindowCascadeItem", "&Cascade", "Fenster überlappend anordnen",
                                    &ViewerMainWindow::WindowCascadeItemClick);
    WindowTileItem = addMenuItem(Window1, "WindowTileItem", "&Tile", "Fenster nicht überlappend anordnen",
                                 &ViewerMainWindow::WindowTileItemClick);
    WindowArrangeItem = addMenuItem(Window1, "WindowArrangeItem", "&Arrange Icons",
                                    "Fenstersymbole am unteren Rand des Hauptfensters anordnen",
                                    &ViewerMainWindow::WindowArrangeItemClick);
    // Arrange Icons is hidden, yet UpdateMenuItems still enables and disables it along with the
    // others.
    WindowArrangeItem->setVisible(false);
    WindowMinimizeItem = addMenuItem(Window1, "WindowMinimizeItem", "&Minimize All", "Alle Fenster verkleinern",
                                     &ViewerMainWindow::WindowMinimizeItemClick);
    // This last separator marks where updateWindowList starts the list of child windows; it is
    // hidden while there are none.
    windowListSeparator_ = Window1->addSeparator();
    // The list is rebuilt on each opening, so the titles and the checked entry match the child
    // windows at that moment.
    connect(Window1, &QMenu::aboutToShow, this, &ViewerMainWindow::updateWindowList);

    QMenu* help = menuBar()->addMenu("&?");
    help->setObjectName("Help1");
    help->menuAction()->setProperty("hint", "Hilfethemen");
    QAction* programHelp =
        addMenuItem(help, "Programmbedienung1", "&Hilfe", "", &ViewerMainWindow::Programmbedienung1Click);
    QAction* compendium =
        addMenuItem(help, "Quantenmechanik1", "&Repetitorium", "", &ViewerMainWindow::Quantenmechanik1Click);
    addMenuItem(help, "HelpAboutItem", "&Info", "", &ViewerMainWindow::HelpAboutItemClick);
    // Hidden items keep their keys: a key needs only its menu to be enabled.
    const std::pair<QAction*, void (ViewerMainWindow::*)()> hiddenItems[] = {
        {programHelp, &ViewerMainWindow::Programmbedienung1Click},
        {compendium, &ViewerMainWindow::Quantenmechanik1Click}};
    const QKeySequence keys[] = {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F1)};
    for (int i = 0; i < 2; ++i) {
        auto [item, handler] = hiddenItems[i];
        item->setVisible(false);
        // The hidden action still gets the key, but Qt does not fire the shortcut of an invisible
        // action, so a separate QShortcut on the window carries it.
        item->setShortcut(keys[i]);
        auto* shortcut = new QShortcut(keys[i], this);
        // WindowShortcut makes the key work wherever the focus is inside this window, including
        // its child windows.
        shortcut->setContext(Qt::WindowShortcut);
        // The menu's enabled state is read at each key press, so disabling the ? menu also
        // silences both keys. The handler is copied into the lambda on each pass.
        connect(shortcut, &QShortcut::activated, this, [this, help, handler = handler] {
            if (help->isEnabled())
                (this->*handler)();
        });
    }

    // Every menu under the menu bar at this point, nested ones included, reports its hovered
    // items. The menu bar itself reports its titles, whose hints were set on each menu's
    // menuAction.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::hovered, this, &ViewerMainWindow::showMenuHint);
    connect(menuBar(), &QMenuBar::hovered, this, &ViewerMainWindow::showMenuHint);
}

// Enables the four arrange commands only while at least one child window exists. Nothing here
// calls it, so their state changes only when a caller does.
void ViewerMainWindow::UpdateMenuItems() {
    const bool haveChildren = !mdiArea_->subWindowList().isEmpty();
    for (QAction* item : {WindowCascadeItem, WindowTileItem, WindowArrangeItem, WindowMinimizeItem})
        item->setEnabled(haveChildren);
}

void ViewerMainWindow::updateWindowList() {
    // The list of child windows after the last separator, the active one
    // checked.
    for (QAction* old : windowListItems_) {
        Window1->removeAction(old);
        // deleteLater is used rather than delete because this runs from the menu's aboutToShow
        // signal; the deletion waits for the event loop.
        old->deleteLater();
    }
    windowListItems_.clear();
    // Entries are numbered from 1 in creation order, so a window keeps its number while others are
    // activated. With three windows, the second reads "&2 <title>".
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()), Window1);
        item->setCheckable(true);
        item->setChecked(window == mdiArea_->activeSubWindow());
        // A minimised window is restored first, then made the active child window.
        connect(item, &QAction::triggered, this, [this, window] {
            if (window->isMinimized())
                window->showNormal();
            mdiArea_->setActiveSubWindow(window);
        });
        Window1->addAction(item);
        windowListItems_ << item;
    }
    windowListSeparator_->setVisible(!windows.isEmpty());
}

void ViewerMainWindow::FileExitItemClick() { close(); }

void ViewerMainWindow::Druckereinrichten1Click() { platform::runPrinterSetup(this); }

// The client area as the window paints it: panels and child windows, not
// the menu bar.
void ViewerMainWindow::Drucken1Click() { platform::printWidgetToFit(centralWidget(), platform::applicationPrinter()); }

void ViewerMainWindow::WindowCascadeItemClick() { mdiArea_->cascadeSubWindows(); }

void ViewerMainWindow::WindowTileItemClick() { mdiArea_->tileSubWindows(); }

// Only minimised windows move, in creation order, left to right along the bottom of the viewport.
// Two minimised windows 160 by 30 in a viewport 600 high land at (0, 570) and (160, 570).
void ViewerMainWindow::WindowArrangeItemClick() {
    // Minimised child windows in a row along the bottom of the client area.
    int left = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        window->move(left, mdiArea_->viewport()->height() - size.height());
        left += size.width();
    }
}

// Minimises every child window, from the newest back to the first created.
void ViewerMainWindow::WindowMinimizeItemClick() {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (int i = int(windows.size()) - 1; i >= 0; --i)
        windows[i]->showMinimized();
}

// Sets the three flags to 1, then places the six forms by the layout computed from the screen
// width and the state's FreieHoehe.
void ViewerMainWindow::NormalEinstellung1Click() {
    ProgramState& s = state();
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
    const AllVisibleLayout layout = allVisibleLayout(platform::screenWidth(), s.FreieHoehe);
    auto place = [](platform::MdiForm* form, const QRect& bounds) {
        // Each window is set back to normal state before its bounds are set, so the bounds apply
        // to a normal window even if it was minimised or maximised.
        form->setWindowState(platform::WindowState::Normal);
        form->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    };
    place(Form1, layout.dotIntensity);
    place(Form2, layout.threeD);
    place(Form5, layout.radial);
    place(Form6, layout.spherical);
    place(Form3, layout.colored);
    // Form4 only takes its position from the layout; its size is left as it is.
    Form4->setWindowState(platform::WindowState::Normal);
    Form4->setPosition(layout.formula.x(), layout.formula.y());
}

void ViewerMainWindow::Programmbedienung1Click() { platform::helpViewer().showContents("Orbivis.HLP"); }

void ViewerMainWindow::Quantenmechanik1Click() { platform::helpViewer().showContents("KOMPENDA.HLP"); }

void ViewerMainWindow::HelpAboutItemClick() {
    // exec blocks until the box closes, so BitmapsAuffrischen runs only after that.
    AboutBox->exec();
    BitmapsAuffrischen();
}

}  // namespace orbivis

/*
 * Adds three menu actions that act on whichever child window of the MDI area is active when they
 * are triggered. Save and copy use the grabbed pixels of any child, while describe needs an
 * MdiForm. The follow lambda sets their enabled state again each time the area activates a
 * different child window.
 */
#include "platform/PictureCommands.h"

#include "platform/MdiForm.h"
#include "platform/PictureExport.h"
#include "platform/PictureInWords.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace platform {

namespace {

// The client area of the active child window, or nullptr.
QWidget* activeChild(QMdiArea* area) {
    QMdiSubWindow* frame = area->activeSubWindow();
    // A frame with no widget also gives nullptr.
    return frame ? frame->widget() : nullptr;
}

QString captionOf(QWidget* child) {
    if (auto* form = qobject_cast<MdiForm*>(child))
        return form->caption();
    // A child that is not an MdiForm uses its window title as the caption.
    return child->windowTitle();
}

}  // namespace

PictureCommands addPictureCommands(QMenu* menu, QMdiArea* area) {
    menu->addSeparator();
    PictureCommands commands;
    commands.save = menu->addAction(QStringLiteral("&Save picture as..."));
    commands.save->setObjectName(QStringLiteral("SavePicture1"));
    commands.copy = menu->addAction(QStringLiteral("C&opy picture"));
    commands.copy->setObjectName(QStringLiteral("CopyPicture1"));
    // A text field that has the focus takes Ctrl+C for its own copy.
    commands.copy->setShortcut(QKeySequence::Copy);
    commands.describe = menu->addAction(QStringLiteral("&Describe picture..."));
    commands.describe->setObjectName(QStringLiteral("DescribePicture1"));
    commands.describe->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));

    // The area is the connection's context, so the connection ends when the area is destroyed.
    QObject::connect(commands.save, &QAction::triggered, area, [area] {
        if (QWidget* child = activeChild(area))
            savePictureAs(area->window(), shownPicture(child), captionOf(child));
    });
    QObject::connect(commands.copy, &QAction::triggered, area, [area] {
        if (QWidget* child = activeChild(area))
            copyPicture(shownPicture(child));
    });
    QObject::connect(commands.describe, &QAction::triggered, area, [area] {
        if (auto* form = qobject_cast<MdiForm*>(activeChild(area)))
            showPictureInWords(form);
    });
    // Copies the three action pointers, so the lambda does not depend on the returned struct.
    auto follow = [area, commands] {
        QWidget* child = activeChild(area);
        commands.save->setEnabled(child != nullptr);
        commands.copy->setEnabled(child != nullptr);
        commands.describe->setEnabled(qobject_cast<MdiForm*>(child) != nullptr);
    };
    QObject::connect(area, &QMdiArea::subWindowActivated, area, follow);
    // Called once so the starting state fits an area with or without an active child.
    follow();
    return commands;
}

}  // namespace platform

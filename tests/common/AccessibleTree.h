#pragma once
// Reads a window's accessibility tree as a screen reader does (Qt's
// QAccessible interfaces), so tests can find controls without a name.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// Roles a person operates: a screen reader must be able to say what each is.
inline bool isInteractiveRole(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::ComboBox:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::MenuItem:
        case QAccessible::PageTab: return true;
        default: return false;
    }
}

// One line per visible interactive element without a name: its role,
// object name and the names of the objects above it.
inline void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0) {
    if (!node || depth > 40)
        return;
    if (!node->state().invisible && isInteractiveRole(node->role()) &&
        node->text(QAccessible::Name).trimmed().isEmpty()) {
        QString path;
        for (QObject* o = node->object(); o; o = o->parent())
            path.prepend(o->objectName() + QLatin1Char('/'));
        unnamed << QStringLiteral("role %1 at %2").arg(int(node->role())).arg(path);
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, depth + 1);
}

inline QStringList unnamedControls(QWidget* window) {
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

// The names of a picture's list items: the rows of its table in words that
// a screen reader steps through.
inline QStringList listItemNames(QAccessibleInterface* picture) {
    QStringList names;
    for (int i = 0; i < picture->childCount(); ++i) {
        QAccessibleInterface* child = picture->child(i);
        if (child && child->role() == QAccessible::ListItem)
            names << child->text(QAccessible::Name);
    }
    return names;
}

inline QStringList listItemNames(QWidget* picture) {
    return listItemNames(QAccessible::queryAccessibleInterface(picture));
}

// Shows each dialog the main window owns in turn and lists, for each, the
// controls without a name ("dialog: role ... at ...").
inline QStringList unnamedControlsOfDialogs(QWidget* mainWindow, int& dialogsSeen) {
    QStringList unnamed;
    const QList<QDialog*> dialogs = mainWindow->findChildren<QDialog*>();
    dialogsSeen = int(dialogs.size());
    for (QDialog* dialog : dialogs) {
        dialog->show();
        QApplication::processEvents();
        for (const QString& control : unnamedControls(dialog))
            unnamed << dialog->objectName() + QStringLiteral(": ") + control;
        dialog->hide();
    }
    return unnamed;
}

}  // namespace testsupport

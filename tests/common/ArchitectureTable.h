#pragma once

// Reads the window table of docs/ARCHITECTURE.md, so tests can compare it
// with the windows the programs really create.

#include "platform/MdiForm.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// The object names that the table lists for one program ("Orbivis" or
// "Streuwerk"); empty when the page cannot be read.
inline QSet<QString> documentedWindowNames(const QString& program) {
    QFile page(QStringLiteral(PROJECT_SOURCE_PATH "/docs/ARCHITECTURE.md"));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // | program | `object name` | `class` | `file` | what it shows |
    static const QRegularExpression row(
        QStringLiteral(R"(^\|\s*(\w+)\s*\|\s*`(\w+)`\s*\|\s*`\w+`\s*\|\s*`[\w/.]+`\s*\|)"));
    QSet<QString> names;
    for (const QString& line : QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch() && match.captured(1) == program)
            names.insert(match.captured(2));
    }
    return names;
}

// Adds the object names of a main window, its MDI child windows and its
// dialogs.
inline void collectWindowNames(const QWidget* mainWindow, QSet<QString>& names) {
    names.insert(mainWindow->objectName());
    for (const platform::MdiForm* form : mainWindow->findChildren<platform::MdiForm*>())
        names.insert(form->objectName());
    for (const QDialog* dialog : mainWindow->findChildren<QDialog*>())
        names.insert(dialog->objectName());
}

// The windows a program created are exactly those the table lists for it.
inline void expectDocumentedWindows(const QSet<QString>& created, const QString& program) {
    const QSet<QString> documented = documentedWindowNames(program);
    const QStringList missing = QStringList((created - documented).values());
    const QStringList stale = QStringList((documented - created).values());
    EXPECT_TRUE(missing.isEmpty()) << "not in docs/ARCHITECTURE.md: " << missing.join(", ").toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "listed but not created: " << stale.join(", ").toStdString();
}

}  // namespace testsupport

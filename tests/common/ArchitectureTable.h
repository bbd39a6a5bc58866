#pragma once

// Reads the window table of docs/ARCHITECTURE.md, so tests can compare it
// with the windows the programs really create.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace testsupport {

// The object names that the table lists for one program ("Orbivis" or
// "Streuwerk"); empty when the page cannot be read.
inline QSet<QString> documentedWindowNames(const QString& program) {
    QFile page(QStringLiteral(PROJECT_SOURCE_PATH "/docs/ARCHITECTURE.md"));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // | program | `object name` | `class` | `file` | what it shows |
    static const QRegularExpression row(QStringLiteral(R"(^\|\s*(\w+)\s*\|\s*`(\w+)`\s*\|\s*`\w+`\s*\|\s*`[\w/.]+`\s*\|)"));
    QSet<QString> names;
    for (const QString& line : QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch() && match.captured(1) == program)
            names.insert(match.captured(2));
    }
    return names;
}

}  // namespace testsupport

// The README and the architecture page name files and folders; after a
// move they must still be where the pages say.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Paths in backticks: at least one slash, no wildcard, not in a build tree.
QStringList quotedPaths(const QString& page) {
    QFile file(QStringLiteral(PROJECT_SOURCE_PATH "/") + page);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression quoted(QStringLiteral(R"(`([\w.\-]+(?:/[\w.\-]*)+)`)"));
    QStringList paths;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(QString::fromUtf8(file.readAll()))) {
        const QString path = match.captured(1);
        if (!path.startsWith(QLatin1String("build")))
            paths << path;
    }
    return paths;
}

TEST(ArchitecturePage, EveryFileAndFolderNamedInThePagesExists) {
    for (const char* page : {"README.md", "docs/ARCHITECTURE.md"}) {
        const QStringList paths = quotedPaths(QString::fromLatin1(page));
        EXPECT_GT(paths.size(), 10) << page << " names hardly any files: was it read?";
        for (const QString& path : paths)
            EXPECT_TRUE(QFileInfo::exists(QStringLiteral(PROJECT_SOURCE_PATH "/") + path))
                << page << " names " << path.toStdString() << ", which does not exist";
    }
}

}  // namespace

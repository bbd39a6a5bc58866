// Runs every file of the fuzzer's seed corpus through the fuzzer's check,
// so that the normal build keeps the findings fixed without clang.
#include "DataFileCheck.h"

#include "streuwerk/physics/DataFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace streuwerk {
namespace {

class DataFileCorpusTest : public ::testing::Test {
protected:
    static QByteArray contents(const QString& name) {
        QFile file(corpus.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    static QStringList files(const QString& pattern) { return corpus.entryList({pattern}, QDir::Files, QDir::Name); }

    static inline const QDir corpus{QStringLiteral(DATAFILE_CORPUS_DIR)};
};

TEST_F(DataFileCorpusTest, EveryFileKeepsTheReadersRules) {
    const QStringList all = files(QStringLiteral("*"));
    ASSERT_GE(all.size(), 20) << "corpus folder " << corpus.path().toStdString();
    for (const QString& name : all) {
        const DataFileCheck check = checkDataFileText(contents(name));
        EXPECT_EQ(check.fault, QString()) << name.toStdString();
    }
}

TEST_F(DataFileCorpusTest, ValidFilesAreAcceptedAndDamagedOnesRefused) {
    const struct {
        const char* pattern;
        bool accepted;
        int atLeast;
    } kinds[] = {
        {"written-*.dat", true, 4},
        {"valid-*.dat", true, 2},
        {"damaged-*.dat", false, 10},
    };
    for (const auto& kind : kinds) {
        const QStringList names = files(QString::fromLatin1(kind.pattern));
        EXPECT_GE(names.size(), kind.atLeast) << kind.pattern;
        for (const QString& name : names) {
            const DataFileResult reading = parseDataFile(contents(name));
            EXPECT_EQ(reading.ok(), kind.accepted) << name.toStdString() << ": " << reading.error.toStdString();
        }
    }
}

// Files the program wrote earlier must read back to exactly the same text:
// the writer's format is what stored files rely on.
TEST_F(DataFileCorpusTest, WrittenFilesAreWhatTheWriterWritesForTheirValues) {
    for (const QString& name : files(QStringLiteral("written-*.dat"))) {
        const QByteArray text = contents(name);
        const DataFileResult reading = parseDataFile(text);
        ASSERT_TRUE(reading.ok()) << name.toStdString() << ": " << reading.error.toStdString();
        EXPECT_EQ(formatDataFile(reading.data), text) << name.toStdString();
    }
}

}  // namespace
}  // namespace streuwerk

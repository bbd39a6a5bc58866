// Tables out of the programs: the CSV file is written whole or not at all,
// "Save data as..." names the file after the table and reports a failure,
// the clipboard carries the desktop's decimal separator, and the commands
// follow the active window.

#include "common/FileSizeLimit.h"
#include "common/TestSupport.h"
#include "platform/DataExport.h"
#include "platform/FileChooser.h"
#include "platform/MdiForm.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// The title holds a comma and an equals sign, which the save-as test expects unchanged in the
// suggested file name; 1.0 and 2.5 show a whole number written without a decimal part and a
// fraction written with one.
platform::DataTable smallTable() {
    platform::DataTable table;
    table.title = QStringLiteral("Counts of memory 1, Z = 79");
    table.columns = {QStringLiteral("angle (degrees)"), QStringLiteral("hits")};
    table.rows = {{1.0, 20455.0}, {2.5, 0.125}};
    return table;
}

// So many rows that the file is far larger than a few kilobytes.
platform::DataTable largeTable() {
    // Keeps the title and columns of smallTable and replaces only the rows; 2000 lines of at least
    // "0,0" plus a line end come to 10000 bytes or more, well past the 4096-byte limit used below.
    platform::DataTable table = smallTable();
    table.rows.clear();
    for (int i = 0; i < 2000; ++i)
        table.rows.push_back({double(i), i * 1.0001});
    return table;
}

// Each test gets its own temporary folder, and file requests go to a lambda instead of a dialog.
class DataExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The lambda records every request in order and returns whatever answer holds at the
        // moment of the call, so a test sets answer before the command that asks for a file.
        platform::setFileChooser([this](const platform::FileRequest& request) {
            requests.push_back(request);
            return answer;
        });
    }
    // Clearing the replacement lets later tests see the real dialog again, which the file chooser
    // test depends on.
    void TearDown() override { platform::setFileChooser({}); }

    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList folderContents() const {
        // Hidden entries are listed too, so a leftover dot-file from an unfinished write would
        // show up in the comparisons.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    static QByteArray contents(const QString& fileName) {
        QFile file(fileName);
        // A file that cannot be opened reads as an empty array, which then simply fails to match
        // the expected text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    testsupport::RecordingNotifier notifier;
    QString answer;
    std::vector<platform::FileRequest> requests;
};

TEST_F(DataExportTest, TheFileIsTheCsvTextAndAFailedWriteKeepsTheOlderFile) {
    // An empty string means success; the expected bytes show the CSV form: a header joined by
    // commas, CRLF line ends, and no title line.
    EXPECT_EQ(platform::saveData(smallTable(), path("counts.csv")), QString());
    EXPECT_EQ(contents(path("counts.csv")), QByteArray("angle (degrees),hits\r\n1,20455\r\n2.5,0.125\r\n"));

    QString error;
    {
        // The limit lives only inside this block, so the reads that follow are not affected by it.
        const testsupport::FileSizeLimit diskFull(4096);
        error = platform::saveData(largeTable(), path("counts.csv"));
    }
    EXPECT_TRUE(error.startsWith("The data cannot be saved as")) << error.toStdString();
    // A failed write leaves the earlier file byte for byte as it was.
    EXPECT_EQ(contents(path("counts.csv")), QByteArray("angle (degrees),hits\r\n1,20455\r\n2.5,0.125\r\n"));
    EXPECT_EQ(folderContents(), QStringList{"counts.csv"});
    // An empty table yields an error text and, as the next check shows, no file at all.
    EXPECT_FALSE(platform::saveData(platform::DataTable(), path("empty.csv")).isEmpty());
    EXPECT_EQ(folderContents(), QStringList{"counts.csv"});
}

TEST_F(DataExportTest, SaveAsNamesTheFileAfterTheTableAndReportsAFailure) {
    // The answer has no extension; the check below expects ".csv" to be added to it.
    answer = path("memory");
    EXPECT_TRUE(platform::saveDataAs(nullptr, smallTable()));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].caption, "Save data as");
    EXPECT_TRUE(requests[0].suggestedPath.endsWith("/Counts of memory 1, Z = 79.csv"))
        << requests[0].suggestedPath.toStdString();
    EXPECT_EQ(requests[0].filter, "CSV tables (*.csv)");
    // A name typed without the extension gets it.
    EXPECT_EQ(contents(path("memory.csv")), platform::csvText(smallTable()).toUtf8());

    // The folder "missing" does not exist, so the write fails: saveDataAs returns false, reports
    // one error naming the path with native separators, and creates no folder.
    answer = path("missing/memory.csv");
    EXPECT_FALSE(platform::saveDataAs(nullptr, smallTable()));
    ASSERT_EQ(notifier.errors.size(), 1);
    EXPECT_TRUE(notifier.errors[0].contains(QDir::toNativeSeparators(answer))) << notifier.errors[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}

TEST_F(DataExportTest, TheClipboardUsesTheDesktopsDecimalSeparator) {
    // With a German locale, 2.5 becomes "2,5"; unlike the CSV, the clipboard text has a title
    // line, tab separators and LF line ends.
    platform::copyData(smallTable(), QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "Counts of memory 1, Z = 79\nangle (degrees)\thits\n1\t20455\n2,5\t0,125\n");
    platform::copyData(smallTable(), QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("2.5\t0.125\n"));
}

// A form whose table a test sets.
class TableForm : public platform::MdiForm {
public:
    TableForm() : platform::MdiForm(QStringLiteral("Form5")) {}
    // Whether the form offers a table depends only on the field below, so a test switches the
    // commands on by filling it.
    bool hasDataTable() const override { return !table.isEmpty(); }
    platform::DataTable dataTable() const override { return table; }
    platform::DataTable table;
};

TEST_F(DataExportTest, TheCommandsServeTheActiveWindowWhileItHasATable) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    const platform::DataCommands commands = platform::addDataCommands(main.menuBar()->addMenu("File"), area);
    auto* form = new TableForm;
    form->attachTo(area);
    form->frame()->show();
    main.show();
    area->setActiveSubWindow(form->frame());
    QCoreApplication::processEvents();
    // The form is active but its table is still empty.
    EXPECT_FALSE(commands.copy->isEnabled()) << "no table yet";

    form->table = smallTable();
    // The enabled state is refreshed when the menu is about to show, so the test emits that signal
    // on the first menu, "File", instead of opening it.
    emit main.menuBar()->actions().first()->menu()->aboutToShow();
    ASSERT_TRUE(commands.copy->isEnabled());
    EXPECT_EQ(commands.copy->objectName(), "CopyData1");
    EXPECT_EQ(commands.save->objectName(), "SaveData1");
    commands.copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              platform::clipboardText(smallTable(), QLocale::system().decimalPoint().at(0)));
    answer = path("table.csv");
    commands.save->trigger();
    EXPECT_EQ(contents(path("table.csv")), platform::csvText(smallTable()).toUtf8());
}

}  // namespace

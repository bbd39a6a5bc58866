/*
 * Tests how data tables are exported. It covers single cells in point or comma decimals, CSV text
 * with quoted headers and CRLF line ends, and the clipboard's tab-separated text with a title
 * line. It also covers file names made from titles.
 */
#include "platform/numbers/DataTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(DataTable, CellsArePlainNumbersInEitherDecimalSeparator) {
    struct Case {
        double value;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        {0.5, "0.5", "0,5"},
        {1913.0, "1913", "1913"},
        {-12.25, "-12.25", "-12,25"},
        {1.25e-7, "1.25e-07", "1,25e-07"},
        {0.7357588823428847, "0.7357588823", "0,7357588823"},
        {std::numeric_limits<double>::quiet_NaN(), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tableCell(c.value), c.point) << c.point;
        EXPECT_EQ(tableCell(c.value, QLatin1Char(',')), c.comma) << c.comma;
    }
}

TEST(DataTable, CsvHasAHeaderRowCommasAndCrLf) {
    DataTable table;
    table.title = QStringLiteral("Counts, memory 1");
    table.columns = {QStringLiteral("angle (degrees)"), QStringLiteral("hits, both sides"),
                     QStringLiteral("say \"curve\"")};
    // Header cells holding a comma or quote are quoted, with inner quotes doubled. The NaN cell is
    // empty and 1e6 prints as 1000000.
    table.rows = {{1.0, 20455.0, 0.25}, {2.0, std::nan(""), 1e6}};
    EXPECT_EQ(csvText(table).toStdString(),
              "angle (degrees),\"hits, both sides\",\"say \"\"curve\"\"\"\r\n"
              "1,20455,0.25\r\n"
              "2,,1000000\r\n");
    // Short rows leave the missing cells empty; the title is not in the file.
    table.rows = {{3.0}};
    // A one-value row under three columns is padded with two empty cells, giving "3,,".
    EXPECT_EQ(csvText(table).toStdString(), "angle (degrees),\"hits, both sides\",\"say \"\"curve\"\"\"\r\n3,,\r\n");
}

TEST(DataTable, TheClipboardCarriesTitleHeaderAndTabsWithTheDesktopsSeparator) {
    DataTable table;
    table.title = QStringLiteral("Radial function of 1s");
    table.columns = {QStringLiteral("r (a0)"), QStringLiteral("R (a0^-3/2)")};
    table.rows = {{0.5, 1.213061319}, {1.0, 0.7357588823}};
    // The title comes first, and lines end with a plain newline, unlike the CSV's CRLF.
    EXPECT_EQ(clipboardText(table, QLatin1Char(',')).toStdString(),
              "Radial function of 1s\nr (a0)\tR (a0^-3/2)\n0,5\t1,213061319\n1\t0,7357588823\n");
    EXPECT_TRUE(clipboardText(table, QLatin1Char('.')).contains("0.5\t1.213061319\n"));
}

TEST(DataTable, FileNamesKeepTheTitleReadable) {
    EXPECT_EQ(fileNameFor(QStringLiteral("Radial function of 3d (n = 3, l = 2), Proton - Elektron, r in a0")),
              "Radial function of 3d (n = 3, l = 2), Proton - Elektron, r in a0");
    // The characters |, ^, / and : each become a hyphen, while brackets, commas and spaces stay;
    // "|Y(1,0)|^2" becomes "-Y(1,0)--2".
    EXPECT_EQ(fileNameFor(QStringLiteral("|Y(1,0)|^2 / theta: x")), "-Y(1,0)--2 - theta- x");
}

}  // namespace
}  // namespace platform

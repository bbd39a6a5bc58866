#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// The numbers behind a picture, as a table for a spreadsheet or a notebook:
// a title (what and for which state), the column names with their units,
// and the rows. A NaN is an empty cell (a column that has no value in that
// row).
struct DataTable {
    QString title;
    QStringList columns;
    std::vector<std::vector<double>> rows;

    bool isEmpty() const { return columns.isEmpty(); }
};

// A number as a table cell: up to 10 significant digits, a decimal point,
// an exponent only where needed ("0.5", "1913", "1.25e-07"); NaN is empty.
QString tableCell(double value, QChar decimalPoint = QLatin1Char('.'));

// The table as CSV as spreadsheet programs read it by default: a header
// row, commas, decimal points, lines ending in CRLF (RFC 4180), names quoted
// where they hold a comma or a quote.
QString csvText(const DataTable& table);

// The table as the clipboard carries it to a spreadsheet: the title line,
// the header, the rows, tab-separated, with the desktop's decimal separator
// so that the cells paste as numbers.
QString clipboardText(const DataTable& table, QChar decimalPoint);

// A file name from a table's title: letters, digits, blanks and the signs
// "-_,.=()" kept, everything else a hyphen.
QString fileNameFor(const QString& title);

}  // namespace platform

/*
 * Turns a DataTable into text. tableCell formats each number, and joinedRow fits each row to the
 * column count. csvText and clipboardText wrap the header and the rows in their two formats, and
 * fileNameFor makes a file name from the title.
 */
#include "platform/numbers/DataTable.h"

#include <cmath>

namespace platform {

namespace {

QString csvField(const QString& text) {
    // Only a field that holds a comma, a quote or a line feed is quoted, with its inner quotes
    // doubled: a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString joinedRow(const std::vector<double>& row, int columns, QChar separator, QChar decimalPoint) {
    QStringList cells;
    // Rows shorter than the header get empty cells, and longer rows lose their extra values: the
    // row {1, 2} under three columns gives "1,2,".
    for (int i = 0; i < columns; ++i)
        cells << (size_t(i) < row.size() ? tableCell(row[size_t(i)], decimalPoint) : QString());
    return cells.join(separator);
}

}  // namespace

QString tableCell(double value, QChar decimalPoint) {
    if (std::isnan(value))
        return QString();
    // QString::number is independent of the system locale.
    QString text = QString::number(value, 'g', 10);
    if (decimalPoint != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

QString csvText(const DataTable& table) {
    QStringList header;
    for (const QString& column : table.columns)
        header << csvField(column);
    QString text = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const std::vector<double>& row : table.rows)
        text += joinedRow(row, int(table.columns.size()), QLatin1Char(','), QLatin1Char('.')) + QStringLiteral("\r\n");
    return text;
}

QString clipboardText(const DataTable& table, QChar decimalPoint) {
    QString text = table.title + QLatin1Char('\n') + table.columns.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const std::vector<double>& row : table.rows)
        text += joinedRow(row, int(table.columns.size()), QLatin1Char('\t'), decimalPoint) + QLatin1Char('\n');
    return text;
}

QString fileNameFor(const QString& title) {
    QString name;
    for (const QChar c : title) {
        const bool kept = c.isLetterOrNumber() || c == QLatin1Char(' ') || QStringLiteral("-_,.=()").contains(c);
        name += kept ? c : QLatin1Char('-');
    }
    // simplified trims both ends and collapses each run of whitespace into one blank; the hyphens
    // that replaced other characters stay.
    return name.simplified();
}

}  // namespace platform

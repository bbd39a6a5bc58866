#pragma once

#include "platform/numbers/DataTable.h"

#include <QLocale>
#include <QString>

class QAction;
class QMdiArea;
class QMenu;
class QWidget;

namespace platform {

// Writes the table as a CSV file (UTF-8), all or nothing: the file appears
// (or replaces an older one) only once it is complete. Empty on success,
// else a text for the person that names the file and the reason.
QString saveData(const DataTable& table, const QString& fileName);

// Puts the table on the clipboard, tab-separated with the desktop's decimal
// separator (that of `desktop`), so that it pastes into a spreadsheet as
// numbers.
void copyData(const DataTable& table, const QLocale& desktop);
void copyData(const DataTable& table);

// "Save data as...": asks for a file name (from the table's title, in the
// folder used last, else the documents folder; ".csv" added when missing)
// and saves the table there; a failure is reported by the error box. True
// when saved.
bool saveDataAs(QWidget* parent, const DataTable& table);

struct DataCommands {
    QAction* save = nullptr;  // object name "SaveData1"
    QAction* copy = nullptr;  // object name "CopyData1", Ctrl+Shift+C
};

// Adds "Save data as..." and "Copy data" at the end of `menu`, for the
// active child window of `area`; enabled while that window has a table
// (MdiForm::dataTable).
DataCommands addDataCommands(QMenu* menu, QMdiArea* area);

}  // namespace platform

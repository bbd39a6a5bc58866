/*
 * Exports a child window's data table as a CSV file or as clipboard text, and wires two menu
 * actions to whichever MDI child is active. The actions look up the active MdiForm when triggered
 * and call saveDataAs or copyData. saveDataAs asks for a name through chooseSaveFile, remembers
 * the folder in lastFolder and then calls saveData. lastFolder is shared by all saves in the
 * session. The actions' enabled state is worked out again whenever the menu opens or the active
 * child changes.
 */
#include "platform/DataExport.h"

#include "platform/FileChooser.h"
#include "platform/MdiForm.h"
#include "platform/Notifier.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

// The path is shown with the platform's separators, so on Windows "C:/data/a.csv" appears as
// "C:\data\a.csv".
QString cannotSave(const QString& fileName, const QString& reason) {
    return QStringLiteral("The data cannot be saved as \"%1\": %2.").arg(QDir::toNativeSeparators(fileName), reason);
}

// The folder the save dialog opens in: the one used last in this session.
QString& lastFolder() {
    // This is set up once, on the first call. Later saves assign to the returned reference, so the
    // choice lasts until the program exits.
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

// Null when no child is active or when its widget is not an MdiForm; the callers then do nothing.
MdiForm* activeForm(QMdiArea* area) {
    QMdiSubWindow* frame = area->activeSubWindow();
    return frame ? qobject_cast<MdiForm*>(frame->widget()) : nullptr;
}

}  // namespace

QString saveData(const DataTable& table, const QString& fileName) {
    if (table.isEmpty())
        return cannotSave(fileName, QStringLiteral("there are no data"));
    // QSaveFile writes to a temporary file and replaces the target only when commit succeeds, so a
    // failure leaves any older file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotSave(fileName, file.errorString());
    const QByteArray bytes = csvText(table).toUtf8();
    // A short write counts as a failure. The reason is read before cancelWriting throws away the
    // temporary file.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return cannotSave(fileName, reason);
    }
    if (!file.commit())
        return cannotSave(fileName, file.errorString());
    return QString();
}

void copyData(const DataTable& table, const QLocale& desktop) {
    // The one place where the desktop's number format counts: pasted into a
    // spreadsheet on a German desktop, "0,5" is a number and "0.5" is not.
    const QString decimalPoint = desktop.decimalPoint();
    // A locale whose decimal point is not exactly one character falls back to '.'. A German locale
    // gives ','.
    const QChar point = decimalPoint.size() == 1 ? decimalPoint.at(0) : QLatin1Char('.');
    QGuiApplication::clipboard()->setText(clipboardText(table, point));
}

void copyData(const DataTable& table) { copyData(table, QLocale::system()); }

bool saveDataAs(QWidget* parent, const DataTable& table) {
    QString name = fileNameFor(table.title);
    // The check ignores case, so "Orbit.CSV" is kept as it is rather than becoming
    // "Orbit.CSV.csv".
    if (!name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        name += QStringLiteral(".csv");
    const QString fileName = chooseSaveFile(parent, QStringLiteral("Save data as"), QDir(lastFolder()).filePath(name),
                                            QStringLiteral("CSV tables (*.csv)"), QStringLiteral("csv"));
    if (fileName.isEmpty())
        return false;
    // The folder is remembered even if the save that follows fails.
    lastFolder() = QFileInfo(fileName).absolutePath();
    const QString failure = saveData(table, fileName);
    if (!failure.isEmpty()) {
        notifier().error(failure);
        return false;
    }
    return true;
}

DataCommands addDataCommands(QMenu* menu, QMdiArea* area) {
    DataCommands commands;
    commands.save = menu->addAction(QStringLiteral("Save d&ata as..."));
    commands.save->setObjectName(QStringLiteral("SaveData1"));
    commands.copy = menu->addAction(QStringLiteral("Copy da&ta"));
    commands.copy->setObjectName(QStringLiteral("CopyData1"));
    commands.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Passing area as the context object drops the connection when area is destroyed.
    QObject::connect(commands.save, &QAction::triggered, area, [area] {
        if (MdiForm* form = activeForm(area))
            saveDataAs(area->window(), form->dataTable());
    });
    QObject::connect(commands.copy, &QAction::triggered, area, [area] {
        if (MdiForm* form = activeForm(area))
            copyData(form->dataTable());
    });
    // Whether the window has a table is asked when the menu opens: the
    // table follows the picture.
    auto follow = [area, commands] {
        MdiForm* form = activeForm(area);
        const bool hasTable = form && form->hasDataTable();
        commands.save->setEnabled(hasTable);
        commands.copy->setEnabled(hasTable);
    };
    QObject::connect(menu, &QMenu::aboutToShow, area, follow);
    // Switching children while the menu is closed also updates the shortcut's enabled state, not
    // just the menu entries.
    QObject::connect(area, &QMdiArea::subWindowActivated, area, follow);
    // Sets the initial state before either signal has fired.
    follow();
    return commands;
}

}  // namespace platform

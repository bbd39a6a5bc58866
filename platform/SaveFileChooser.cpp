/*
 * Every save-file question goes through one replaceable chooser, kept in a function-local static
 * that starts as the platform's save dialog. chooseSaveFile asks it and then makes sure the name
 * ends in the wanted suffix. setSaveFileChooser swaps the chooser, or restores the dialog when
 * given an empty function.
 */
#include "platform/SaveFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {
namespace {

QString askWithDialog(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

SaveFileChooser& currentChooser() {
    static SaveFileChooser chooser = askWithDialog;
    return chooser;
}

}  // namespace

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter,
                       const QString& suffix) {
    QString fileName = currentChooser()(parent, caption, suggestedPath, filter);
    // An empty name means the person cancelled, so it goes back unchanged and gets no suffix.
    if (fileName.isEmpty())
        return fileName;
    // Also "picture.jpg" becomes "picture.jpg.png": the name never claims a
    // format that the file is not in.
    if (QFileInfo(fileName).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        fileName += QLatin1Char('.') + suffix;
    return fileName;
}

void setSaveFileChooser(SaveFileChooser replacement) {
    currentChooser() = replacement ? std::move(replacement) : SaveFileChooser(askWithDialog);
}

}  // namespace platform

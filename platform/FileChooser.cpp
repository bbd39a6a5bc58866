/*
 * Every file request goes through one replaceable FileChooser, kept in a function-local static
 * whose default is askWithDialog. chooseSaveFile builds a Save request and makes sure the result
 * ends in the wanted suffix. setFileChooser swaps in a replacement, or restores the default when
 * given an empty function.
 */
#include "platform/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {
namespace {

QString askWithDialog(const FileRequest& request) {
    const bool saving = request.kind == FileRequest::Kind::Save;
    // An unnamed save request uses the static convenience dialog. Any other request builds a
    // QFileDialog that carries dialogName as its object name.
    if (saving && request.dialogName.isEmpty())
        return QFileDialog::getSaveFileName(request.parent, request.caption, request.suggestedPath, request.filter);
    QFileDialog dialog(request.parent, request.caption, request.suggestedPath);
    dialog.setObjectName(request.dialogName);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string when nothing is selected, which reads the same as a cancel.
    return dialog.selectedFiles().value(0);
}

FileChooser& currentChooser() {
    static FileChooser chooser = askWithDialog;
    return chooser;
}

}  // namespace

QString chooseFile(const FileRequest& request) { return currentChooser()(request); }

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter,
                       const QString& suffix) {
    FileRequest request;
    request.parent = parent;
    request.caption = caption;
    request.suggestedPath = suggestedPath;
    request.filter = filter;
    // No dialogName or defaultSuffix is set, so this takes the static save dialog, and the suffix
    // is enforced below.
    QString fileName = chooseFile(request);
    if (fileName.isEmpty())
        return fileName;
    // Also "picture.jpg" becomes "picture.jpg.png": the name never claims a
    // format that the file is not in.
    if (QFileInfo(fileName).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        fileName += QLatin1Char('.') + suffix;
    return fileName;
}

void setFileChooser(FileChooser replacement) {
    // An empty replacement falls back to askWithDialog, so the chooser is never left empty.
    currentChooser() = replacement ? std::move(replacement) : FileChooser(askWithDialog);
}

}  // namespace platform

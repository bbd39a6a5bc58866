#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// What a program asks the person for: a file to open or a name to write to.
struct FileRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Save;
    QWidget* parent = nullptr;
    QString dialogName;  // the dialog's object name; empty: the desktop's save dialog
    QString caption;
    QString suggestedPath;
    QString filter;
    QString defaultSuffix;  // what the dialog adds to a name typed without one
};

// Answers a request with a file name; an empty name means the person
// cancelled. The platform's file dialog, or a replacement that a test
// installs so that nothing waits for a person (as with the Notifier).
using FileChooser = std::function<QString(const FileRequest& request)>;

// Asks through the chooser in use.
QString chooseFile(const FileRequest& request);

// A name to write to, with `suffix` (e.g. "png") added when the chosen name
// does not already end in it.
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter,
                       const QString& suffix);

// Installs `replacement`; an empty function brings the file dialog back.
void setFileChooser(FileChooser replacement);

}  // namespace platform

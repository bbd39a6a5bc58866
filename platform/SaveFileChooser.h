#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Asks the person for the name of a file to write: the platform's save
// dialog, or a replacement that a test installs so that nothing waits for
// a person. An empty name means the person cancelled.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                              const QString& filter)>;

// Asks through the chooser in use. The suffix (e.g. "png") is added when
// the chosen name does not already end in it.
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter,
                       const QString& suffix);

// Installs `replacement`; an empty function restores the save dialog.
void setSaveFileChooser(SaveFileChooser replacement);

}  // namespace platform

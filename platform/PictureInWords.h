#pragma once

#include <QString>

class QDialog;

namespace platform {

class MdiForm;

// A form's picture in words as one text: the description, then its rows,
// one per line.
QString pictureInWordsText(const MdiForm& form);

// Shows that text in a small window, so that teachers and sighted students
// can read what a screen reader says. One window per main window (object
// name "PictureInWords"), reused; it follows the form while open.
QDialog* showPictureInWords(MdiForm* form);

}  // namespace platform

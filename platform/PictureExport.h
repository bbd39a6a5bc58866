#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

// The pixels a widget shows on the screen, as the widget paints itself.
QImage shownPicture(QWidget* widget);

// Writes the picture as a PNG file, all or nothing: the file appears (or
// replaces an older one) only once it is complete, so a failed save leaves
// no partial file and the older file as it was. Empty on success, else a
// text for the person that names the file and the reason.
QString savePicture(const QImage& picture, const QString& fileName);

// Puts the picture on the clipboard.
void copyPicture(const QImage& picture);

// "Save picture as...": asks for a file name (the suggested name, e.g. the
// window's caption, in the folder used last, else the pictures folder;
// ".png" added when missing) and saves the picture there. A failure is reported by the error box.
// True when the picture was saved; false when it failed or the person
// cancelled.
bool savePictureAs(QWidget* parent, const QImage& picture, const QString& suggestedName);

}  // namespace platform

#pragma once

class QAction;
class QMdiArea;
class QMenu;

namespace platform {

// "Save picture as...", "Copy picture" and "Describe picture..." for the
// active child window of an MDI area: the pixels the window shows, as a PNG
// file or on the clipboard, or the picture in words in a text window.
struct PictureCommands {
    QAction* save = nullptr;      // object name "SavePicture1"
    QAction* copy = nullptr;      // object name "CopyPicture1", Ctrl+C where no field takes it
    QAction* describe = nullptr;  // object name "DescribePicture1", Ctrl+Shift+D: the picture in words
};

// Adds the commands, after a separator, at the end of `menu`; they are
// enabled while the area has an active child window.
PictureCommands addPictureCommands(QMenu* menu, QMdiArea* area);

}  // namespace platform

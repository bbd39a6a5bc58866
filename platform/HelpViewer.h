#pragma once

#include <QString>
#include <QTextBrowser>

namespace platform {

// The help window: shows the contents page of one of the programs' help
// files. The files ship inside the programs; a name is looked up without
// regard to case and extension ("Orbivis.HLP" shows the Orbivis help).
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents page; false (and an error box) when the program
    // has no such help file.
    bool showContents(const QString& helpFile);
    QString currentFile() const { return currentFile_; }

private:
    QString currentFile_;
};

// The resource that holds a help file's contents page, or an empty text.
QString helpResource(const QString& helpFile);

// The application's help window, created on first use.
HelpViewer& helpViewer();

}  // namespace platform

#pragma once

#include <QString>
#include <QTextBrowser>

class QLineEdit;
class QLocale;
class QPrinter;
class QToolButton;

namespace platform {

// The help window: shows the contents page of one of the programs' help
// files. The files ship inside the programs, in English and in German; a
// name is looked up without regard to case and extension ("Orbivis.HLP"
// shows the Orbivis help) in the help language (see helpLanguage()).
// Links between the help files are followed inside the window. Above the
// text: a find field that searches the page shown (Ctrl+F, Enter for the
// next place, Shift+Enter for the one before, from the end back to the
// start), a button that shows the same page and place in the other
// language, and one that prints the page (Ctrl+P).
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents page; false (and an error box) when the program
    // has no such help file.
    bool showContents(const QString& helpFile);
    QString currentFile() const { return currentFile_; }

    // Selects the next (or previous) place of `text` in the page shown,
    // going round at its end; false when the page does not hold it.
    bool findText(const QString& text, bool backward = false);
    QLineEdit* findField() const { return findField_; }

    // The language of the page shown: "de" or "en".
    QString shownLanguage() const;
    // Shows the page shown, at the same place, in the other language, and
    // keeps that language for the help asked for later.
    void switchLanguage();
    QToolButton* languageButton() const { return languageButton_; }

    // Prints the page shown on the printer (see printDocument()).
    bool printPage(QPrinter& printer);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize defaultSize() const;
    void placeTopRow();
    void followShownLanguage(const QUrl& shown);

    QString currentFile_;
    QLineEdit* findField_ = nullptr;
    QToolButton* languageButton_ = nullptr;
    QToolButton* printButton_ = nullptr;
};

// The language the help is shown in: the desktop's (German for a German
// desktop, English otherwise) until the person switches in the help window.
QString helpLanguage();
void setHelpLanguage(const QString& language);
// "de" for a desktop whose language is German, "en" for any other.
QString helpLanguageFor(const QLocale& desktop);

// The resource that holds a help file's contents page in `language` (the
// help language when empty; English when there is no such translation), or
// an empty text.
QString helpResource(const QString& helpFile, const QString& language = QString());

// The application's help window, created on first use.
HelpViewer& helpViewer();

}  // namespace platform

#include "platform/HelpViewer.h"

#include "platform/Notifier.h"
#include "platform/PrintToFit.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>

static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace platform {

namespace {

constexpr int kFindMargin = 3;  // px around the top row

const QString kGerman = QStringLiteral("de");
const QString kEnglish = QStringLiteral("en");

// The English pages lie in the help folder, their German versions in its
// "de" folder under the same names.
QString pagePath(const QString& fileName, const QString& language) {
    return (language == kGerman ? QStringLiteral("/help/de/") : QStringLiteral("/help/")) + fileName;
}

QString& chosenLanguage() {
    static QString language;  // empty: the desktop's
    return language;
}

}  // namespace

QString helpLanguageFor(const QLocale& desktop) {
    // The languages the desktop shows its texts in come first; its number
    // format may be set apart from them.
    const QStringList languages = desktop.uiLanguages();
    const bool german = languages.isEmpty() ? desktop.language() == QLocale::German
                                            : languages.first().startsWith(kGerman, Qt::CaseInsensitive);
    return german ? kGerman : kEnglish;
}

QString helpLanguage() { return chosenLanguage().isEmpty() ? helpLanguageFor(QLocale::system()) : chosenLanguage(); }

void setHelpLanguage(const QString& language) { chosenLanguage() = language; }

QString helpResource(const QString& helpFile, const QString& language) {
    initHelpResources();
    const QString base = QFileInfo(helpFile).completeBaseName().toLower();
    if (base.isEmpty())
        return QString();
    const QString fileName = base + QStringLiteral(".html");
    QString wanted = QStringLiteral(":") + pagePath(fileName, language.isEmpty() ? helpLanguage() : language);
    if (QFile::exists(wanted))
        return wanted;
    const QString english = QStringLiteral(":") + pagePath(fileName, kEnglish);
    return QFile::exists(english) ? english : QString();
}

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpViewer"));
    setOpenLinks(true);
    setOpenExternalLinks(false);
    findField_ = new QLineEdit(this);
    findField_->setObjectName(QStringLiteral("FindField"));
    findField_->setClearButtonEnabled(true);
    findField_->installEventFilter(this);
    connect(findField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Searching from the start of the current selection keeps the place
        // found while the word grows letter by letter.
        QTextCursor cursor = textCursor();
        cursor.setPosition(cursor.selectionStart());
        setTextCursor(cursor);
        findText(text);
    });

    languageButton_ = new QToolButton(this);
    languageButton_->setObjectName(QStringLiteral("LanguageButton"));
    connect(languageButton_, &QToolButton::clicked, this, &HelpViewer::switchLanguage);
    printButton_ = new QToolButton(this);
    printButton_->setObjectName(QStringLiteral("PrintButton"));
    connect(printButton_, &QToolButton::clicked, this, [this] { printPage(applicationPrinter()); });
    connect(this, &QTextBrowser::sourceChanged, this, &HelpViewer::followShownLanguage);
    followShownLanguage(QUrl());

    resize(defaultSize());
    placeTopRow();
}

// Wide enough for the help's widest pictures, which are shown at their own
// size, as far as the screen allows.
QSize HelpViewer::defaultSize() const {
    const QSize wanted(1200, 760);
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return wanted;
    const QSize available = shown->availableSize();
    return wanted.boundedTo(QSize(available.width() * 9 / 10, available.height() * 85 / 100));
}

bool HelpViewer::showContents(const QString& helpFile) {
    const QString resource = helpResource(helpFile);
    if (resource.isEmpty()) {
        notifier().error(QStringLiteral("The help file %1 cannot be found.").arg(helpFile));
        return false;
    }
    currentFile_ = helpFile;
    setSource(QUrl(QStringLiteral("qrc") + resource));
    if (documentTitle().isEmpty())
        setWindowTitle(helpFile);
    show();
    raise();
    activateWindow();
    return true;
}

bool HelpViewer::findText(const QString& text, bool backward) {
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (find(text, flags))
        return true;
    // Round the end of the page.
    const QTextCursor before = textCursor();
    QTextCursor from(document());
    from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    setTextCursor(from);
    if (find(text, flags))
        return true;
    setTextCursor(before);
    return false;
}

namespace {
QString languageOf(const QUrl& page) {
    return page.path().startsWith(pagePath(QString(), kGerman)) ? kGerman : kEnglish;
}

QString otherLanguage(const QString& language) { return language == kGerman ? kEnglish : kGerman; }

// The resource path of the same page in the other language; empty when
// there is no such page.
QString translatedPage(const QUrl& page) {
    const QString fileName = QFileInfo(page.path()).fileName();
    const QString path = pagePath(fileName, otherLanguage(languageOf(page)));
    return !fileName.isEmpty() && QFile::exists(QStringLiteral(":") + path) ? path : QString();
}
}  // namespace

QString HelpViewer::shownLanguage() const { return languageOf(source()); }

void HelpViewer::switchLanguage() {
    setHelpLanguage(otherLanguage(shownLanguage()));
    QUrl url = source();
    const QString path = translatedPage(url);
    if (path.isEmpty())
        return;
    url.setPath(path);
    setSource(url);  // the fragment takes the page to the same heading
}

bool HelpViewer::printPage(QPrinter& printer) { return printDocument(*document(), this, printer); }

// The window's own texts follow the language of the page shown (`shown`:
// source() still names the page before while the change is reported).
void HelpViewer::followShownLanguage(const QUrl& shown) {
    const bool german = languageOf(shown) == kGerman;
    languageButton_->setText(german ? QStringLiteral("English") : QStringLiteral("Deutsch"));
    languageButton_->setToolTip(german ? QStringLiteral("Diese Seite auf Englisch zeigen")
                                       : QStringLiteral("Show this page in German"));
    languageButton_->setAccessibleName(languageButton_->toolTip());
    languageButton_->setEnabled(!translatedPage(shown).isEmpty());
    printButton_->setText(german ? QStringLiteral("Drucken...") : QStringLiteral("Print..."));
    printButton_->setToolTip(german ? QStringLiteral("Diese Seite drucken (Strg+P)")
                                    : QStringLiteral("Print this page (Ctrl+P)"));
    printButton_->setAccessibleName(printButton_->toolTip());
    findField_->setPlaceholderText(
        german ? QStringLiteral("Auf dieser Seite suchen (Strg+F; Eingabe: weiter, Umschalt+Eingabe: zurück)")
               : QStringLiteral("Find in this page (Ctrl+F; Enter: next, Shift+Enter: back)"));
    findField_->setAccessibleName(german ? QStringLiteral("Auf dieser Seite suchen")
                                         : QStringLiteral("Find in this page"));
    if (!documentTitle().isEmpty())
        setWindowTitle(documentTitle());
    placeTopRow();
}

void HelpViewer::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    placeTopRow();
}

// The find field, then the language and print buttons, beside the vertical
// scroll bar, which runs the whole height.
void HelpViewer::placeTopRow() {
    const int height = findField_->sizeHint().height();
    setViewportMargins(0, height + 2 * kFindMargin, 0, 0);
    const QRect inside = contentsRect();
    int right = inside.right() + 1 - kFindMargin - verticalScrollBar()->sizeHint().width();
    for (QToolButton* button : {printButton_, languageButton_}) {
        const int width = button->sizeHint().width();
        right -= width;
        button->setGeometry(right, inside.top() + kFindMargin, width, height);
        right -= kFindMargin;
    }
    findField_->setGeometry(inside.left() + kFindMargin, inside.top() + kFindMargin,
                            right - inside.left() - kFindMargin, height);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Find)) {
        findField_->setFocus();
        findField_->selectAll();
        return;
    }
    if (event->matches(QKeySequence::Print)) {
        printPage(applicationPrinter());
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findField_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findText(findField_->text(), key->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            setFocus();
            return true;
        }
    }
    return QTextBrowser::eventFilter(watched, event);
}

HelpViewer& helpViewer() {
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // An open help window does not keep the program running.
        viewer->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *viewer;
}

}  // namespace platform

#include "platform/HelpViewer.h"

#include "platform/Notifier.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>

static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace platform {

namespace {
constexpr int kFindMargin = 3;  // px around the find field
}  // namespace

QString helpResource(const QString& helpFile) {
    initHelpResources();
    const QString base = QFileInfo(helpFile).completeBaseName().toLower();
    if (base.isEmpty())
        return QString();
    const QString path = QStringLiteral(":/help/") + base + QStringLiteral(".html");
    return QFile::exists(path) ? path : QString();
}

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpViewer"));
    setOpenLinks(true);
    setOpenExternalLinks(false);
    findField_ = new QLineEdit(this);
    findField_->setObjectName(QStringLiteral("FindField"));
    findField_->setPlaceholderText(QStringLiteral("Find in this page (Ctrl+F; Enter: next, Shift+Enter: back)"));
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
    resize(640, 560);
    placeFindField();
}

bool HelpViewer::showContents(const QString& helpFile) {
    const QString resource = helpResource(helpFile);
    if (resource.isEmpty()) {
        notifier().error(QStringLiteral("The help file %1 cannot be found.").arg(helpFile));
        return false;
    }
    currentFile_ = helpFile;
    setSource(QUrl(QStringLiteral("qrc") + resource));
    setWindowTitle(documentTitle().isEmpty() ? helpFile : documentTitle());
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

void HelpViewer::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    placeFindField();
}

void HelpViewer::placeFindField() {
    const int height = findField_->sizeHint().height();
    setViewportMargins(0, height + 2 * kFindMargin, 0, 0);
    // Beside the vertical scroll bar, which runs the whole height.
    const QRect inside = contentsRect();
    const int width = inside.width() - 2 * kFindMargin - verticalScrollBar()->sizeHint().width();
    findField_->setGeometry(inside.left() + kFindMargin, inside.top() + kFindMargin, width, height);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Find)) {
        findField_->setFocus();
        findField_->selectAll();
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

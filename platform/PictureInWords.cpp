/*
 * Shows a form's description and rows as plain text in one reusable dialog per top-level window.
 * showPictureInWords looks for an existing dialog by object name among that window's descendants,
 * creates one if none is found, and points it at the form. The dialog refreshes on each
 * pictureChanged and closes when the form is destroyed.
 */
#include "platform/PictureInWords.h"

#include "platform/MdiForm.h"
#include "platform/ScreenReader.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace platform {

namespace {

const char* const kWindowName = "PictureInWords";

class PictureInWordsWindow : public QDialog {
public:
    explicit PictureInWordsWindow(QWidget* owner) : QDialog(owner) {
        setObjectName(QString::fromLatin1(kWindowName));
        // Closing deletes the dialog, so the next request creates a new one.
        setAttribute(Qt::WA_DeleteOnClose);
        text_ = new QPlainTextEdit(this);
        text_->setObjectName(QStringLiteral("PictureText"));
        text_->setReadOnly(true);
        // Read-only, yet the cursor moves so that a screen reader reads on.
        text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text_);
        layout->addWidget(buttons);
        resize(480, 320);
    }

    void follow(MdiForm* form) {
        // Drops the links to the previous form, so its changes no longer refresh this dialog.
        if (form_)
            disconnect(form_, nullptr, this, nullptr);
        form_ = form;
        connect(form, &MdiForm::pictureChanged, this, [this] { refresh(); });
        connect(form, &QObject::destroyed, this, &QDialog::close);
        refresh();
    }

private:
    void refresh() {
        if (!form_)
            return;
        const QString title = QStringLiteral("Picture in words: ") + form_->caption();
        setWindowTitle(title);
        nameForScreenReader(text_, title);
        text_->setPlainText(pictureInWordsText(*form_));
    }

    QPlainTextEdit* text_;
    // Becomes null when the form is destroyed, which refresh checks before reading it.
    QPointer<MdiForm> form_;
};

}  // namespace

QString pictureInWordsText(const MdiForm& form) {
    // The description always comes first, so an empty description with rows gives a text that
    // starts with an empty line.
    QStringList lines{form.describePicture()};
    lines << form.describePictureRows();
    return lines.join(QLatin1Char('\n'));
}

QDialog* showPictureInWords(MdiForm* form) {
    QWidget* owner = form->window();
    // findChild searches all descendants of the top-level window, not only its direct children.
    auto* window = static_cast<PictureInWordsWindow*>(owner->findChild<QDialog*>(QString::fromLatin1(kWindowName)));
    if (!window)
        window = new PictureInWordsWindow(owner);
    window->follow(form);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace platform

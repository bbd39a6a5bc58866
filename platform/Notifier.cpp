/*
 * Shows the beep and the message boxes through a replaceable Notifier: notifier() returns a
 * file-level pointer that starts at a DialogNotifier, and setNotifier changes it, falling back to
 * the dialogs on nullptr. Every box goes through showMessageBox, which converts the text's line
 * breaks and gives the icon a name for screen readers.
 */
#include "platform/Notifier.h"

#include "platform/ScreenReader.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace platform {
namespace {

// A modal message box over the active window, as the toolkit's own message
// functions show it, whose icon a screen reader names by the kind of
// message.
int showMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                   QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, messageBoxText(text), buttons, QApplication::activeWindow());
    // The icon label is looked up by its object name inside the box; if no such child is found,
    // the box is shown without that name.
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        // Any icon other than Question or Critical is named Information.
        const QString kind = icon == QMessageBox::Question   ? QStringLiteral("Question")
                             : icon == QMessageBox::Critical ? QStringLiteral("Error")
                                                             : QStringLiteral("Information");
        nameForScreenReader(picture, kind, QStringLiteral("the kind of this message"));
    }
    return box.exec();
}

class DialogNotifier final : public Notifier {
public:
    void beep() override { QApplication::beep(); }

    void information(const QString& text, const QString& caption) override {
        showMessageBox(QMessageBox::Information, caption, text, QMessageBox::Ok);
    }

    bool confirm(const QString& text, const QString& caption) override {
        // Any result other than Yes, including closing the box some other way, counts as No.
        return showMessageBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }

    void error(const QString& text) override {
        showMessageBox(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    }
};

DialogNotifier dialogNotifier;
Notifier* current = &dialogNotifier;

}  // namespace

QString messageBoxText(const QString& text) {
    QString shown = text;
    // Pairs are replaced first; otherwise "a\r\nb" would become "a\n\nb" instead of "a\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

Notifier& notifier() { return *current; }

void setNotifier(Notifier* replacement) { current = replacement ? replacement : &dialogNotifier; }

}  // namespace platform

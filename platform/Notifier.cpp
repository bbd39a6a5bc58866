#include "platform/Notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

class DialogNotifier final : public Notifier {
public:
    void beep() override { QApplication::beep(); }

    void information(const QString& text, const QString& caption) override {
        QMessageBox::information(QApplication::activeWindow(), caption, messageBoxText(text));
    }

    bool confirm(const QString& text, const QString& caption) override {
        return QMessageBox::question(QApplication::activeWindow(), caption, messageBoxText(text),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    void error(const QString& text) override {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), messageBoxText(text));
    }
};

DialogNotifier dialogNotifier;
Notifier* current = &dialogNotifier;

}  // namespace

QString messageBoxText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

Notifier& notifier() { return *current; }

void setNotifier(Notifier* replacement) { current = replacement ? replacement : &dialogNotifier; }

}  // namespace platform

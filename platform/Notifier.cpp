#include "platform/Notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

class DialogNotifier final : public Notifier {
public:
    void beep() override { QApplication::beep(); }

    void information(const QString& text, const QString& caption) override {
        QMessageBox::information(QApplication::activeWindow(), caption, text);
    }

    bool confirm(const QString& text, const QString& caption) override {
        return QMessageBox::question(QApplication::activeWindow(), caption, text,
                                     QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    }

    void error(const QString& text) override {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
    }
};

DialogNotifier dialogNotifier;
Notifier* current = &dialogNotifier;

}  // namespace

Notifier& notifier() { return *current; }

void setNotifier(Notifier* replacement) {
    current = replacement ? replacement : &dialogNotifier;
}

}  // namespace platform

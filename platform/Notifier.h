#pragma once

#include <QString>

namespace platform {

// The beep and the message boxes, behind one interface so that tests can
// observe them and answer for the person.
class Notifier {
public:
    virtual ~Notifier() = default;
    // The system's default warning sound.
    virtual void beep() = 0;
    // Information box with an OK button.
    virtual void information(const QString& text, const QString& caption) = 0;
    // Confirmation box with Yes and No; true for Yes.
    virtual bool confirm(const QString& text, const QString& caption) = 0;
    // The standard error box (input/output and conversion errors).
    virtual void error(const QString& text) = 0;
};

// A message's text as a box shows it: a carriage return, alone or before a
// line feed, breaks the line.
QString messageBoxText(const QString& text);

// The notifier in use: the real dialogs unless a test installed another.
Notifier& notifier();
// Installs `replacement` (not owned); nullptr restores the real dialogs.
void setNotifier(Notifier* replacement);

}  // namespace platform

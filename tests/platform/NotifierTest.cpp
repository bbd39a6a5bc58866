/*
 * Checks that message-box text turns each carriage return, alone or before a line feed, into a
 * single line feed. It tests the pure conversion first, then real modal boxes whose text is read
 * back while they are open.
 */
#include "platform/Notifier.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

TEST(Notifier, ACarriageReturnBreaksTheLineOfABox) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // "\r\n" must collapse to one break, not two, and a lone "\r" becomes a lone "\n".
    const Case cases[] = {{"one\rtwo", "one\ntwo"},
                          {"one\r\ntwo", "one\ntwo"},
                          {"one\ntwo", "one\ntwo"},
                          {"no break", "no break"},
                          {"\r", "\n"}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::messageBoxText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

// The real boxes show that text: read it off the box and close it.
TEST(Notifier, TheRealBoxesShowTheLineBreak) {
    QString shown;
    auto readAndClose = [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        // Closing with No is what makes confirm return false below.
        box->done(QMessageBox::No);
    };
    // A zero-delay timer fires only once the box's own event loop runs, so the lambda finds the
    // box as the active modal widget. Without it the call below would block waiting for a click.
    QTimer::singleShot(0, readAndClose);
    platform::notifier().information(QStringLiteral("Speicher leer!\rÜbertragen Sie erst."), QStringLiteral("Info"));
    EXPECT_EQ(shown, QStringLiteral("Speicher leer!\nÜbertragen Sie erst."));

    shown.clear();
    QTimer::singleShot(0, readAndClose);
    const bool yes =
        platform::notifier().confirm(QStringLiteral("Ladung ändern?\rDaten gehen verloren."), QStringLiteral("Frage"));
    EXPECT_FALSE(yes);
    EXPECT_EQ(shown, QStringLiteral("Ladung ändern?\nDaten gehen verloren."));
}

}  // namespace

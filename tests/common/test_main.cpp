#include "platform/HelpViewer.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <cstdlib>

// One QApplication for the whole test process, on the offscreen platform
// unless the caller chose another. The help is shown in English whatever
// the desktop's language, unless a test chooses.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::setHelpLanguage(QStringLiteral("en"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

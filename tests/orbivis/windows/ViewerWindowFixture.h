#pragma once
// The viewer as the window tests of its pictures want it: the timer
// stopped, every view laid out by "All visible" and drawn for psi(3,1,0),
// and no file chooser of a test left behind.

#include "common/TestSupport.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/Edit.h"
#include "platform/FileChooser.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace orbivis {

class ViewerWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
        testsupport::find<QAction>(form, "NormalEinstellung1")->trigger();
        testsupport::find<platform::Edit>(form, "Edit1")->assignText("3");
        testsupport::find<platform::Edit>(form, "Edit2")->assignText("1");
        testsupport::find<platform::Edit>(form, "Edit3")->assignText("0");
        testsupport::find<QPushButton>(form, "Button1")->click();
        QApplication::processEvents();
    }
    void TearDown() override {
        platform::setFileChooser({});
        delete form;
    }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

}  // namespace orbivis

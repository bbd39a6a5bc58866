/*
 * Runs the whole viewer under a German locale set up by GermanLocaleTest, where the decimal comma
 * is normal. It checks that energies and the length unit are still shown with a point, and that a
 * pasted "3.5" is read as three and a half and rounded to 4 rather than misread.
 */
#include "common/GermanLocale.h"
#include "common/TestSupport.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/Edit.h"
#include "platform/Label.h"

#include <QAction>
#include <QTimer>

using namespace orbivis;
using testsupport::find;

namespace {

class ViewerOnAGermanDesktop : public testsupport::GermanLocaleTest {
protected:
    void SetUp() override {
        testsupport::GermanLocaleTest::SetUp();
        form = StartOrbivis();
        // Timer1 is stopped right after start so no tick runs between the test's steps.
        form->Timer1->stop();
    }
    void TearDown() override {
        delete form;
        testsupport::GermanLocaleTest::TearDown();
    }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(ViewerOnAGermanDesktop, ShowsAndReadsNumbersWithAPoint) {
    find<platform::Edit>(form, "Edit1")->assignText("7");
    EXPECT_EQ(form->Label9->caption(), "Energy: -0.28eV");
    find<platform::Edit>(form, "Edit1")->assignText("1");
    // With n = 1 and the proton chosen, the length unit text must carry a point in its mantissa.
    find<QAction>(form, "Proton1")->trigger();
    EXPECT_EQ(form->Edit6->text(), "a0 = 5.2947E-11 m");
    find<QAction>(form, "Myon1")->trigger();
    EXPECT_EQ(form->Label9->caption(), "Energy:-2527.75eV  ");
    // Pasted into the size field: 3.5 rounds to 4.
    find<platform::Edit>(form, "Edit4")->assignText("3.5");
    EXPECT_EQ(form->Edit4->text(), "4");
}

}  // namespace

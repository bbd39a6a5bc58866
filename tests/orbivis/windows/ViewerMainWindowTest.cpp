/*
 * Drives the running main window through its fields, spin buttons, check box, scroll bar, radio
 * group and menu actions. It checks the shared program state, the label texts, and the beeps and
 * errors a RecordingNotifier records. Each MainFormTest starts the program, stops Timer1 so that
 * redraw passes happen only through Timer1Timer or Button1Click, and waits until the window is
 * active so focus changes take effect. A field's value is applied as it is typed; clamping and the
 * beep come when the focus leaves it. Separate tests cover the term letters, the physics helpers,
 * the timer-driven start-up and recovery after a view throws during a pass.
 */
#include "common/TestSupport.h"
#include "orbivis/physics/Physics.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/RadialView.h"
#include "orbivis/windows/SphericalView.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

using namespace orbivis;
using testsupport::find;

namespace {

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();  // passes run only where a test asks for them
        // hasFocus in leave() is only true once the window is active, so the fixture waits for
        // that before any test types.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void TearDown() override { delete form; }

    platform::Edit* edit(const char* name) { return find<platform::Edit>(form, name); }
    // The main window's own labels (the views have labels of the same names).
    platform::Label* mainLabel(const char* name) {
        // Searches Panel1 first, then Panel2, so a view's label of the same name is never
        // returned; on a miss it records a non-fatal failure and returns nullptr.
        for (QWidget* panel : {form->Panel1, form->Panel2})
            if (auto* found = panel->findChild<platform::Label*>(name))
                return found;
        ADD_FAILURE() << "no main window label " << name;
        return nullptr;
    }
    QString label(const char* name) { return mainLabel(name)->caption(); }

    // Selects the field's text and types over it key by key.
    void type(const char* name, const QString& text) {
        platform::Edit* field = edit(name);
        field->setFocus();
        // Selecting all makes the first typed key replace the old text, and each key press goes
        // through the field's change handling with the partial text.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // The focus moves on to another control of the main window.
    void leave(const char* name) {
        ASSERT_TRUE(edit(name)->hasFocus());
        // Moving the focus to the size field Edit4 is what fires the left field's exit handling,
        // where clamping and beeps happen.
        find<QWidget>(form, "Edit4")->setFocus();
        ASSERT_FALSE(edit(name)->hasFocus());
    }
    void enter(const char* name, const QString& text) {
        type(name, text);
        leave(name);
    }
    void clickSpin(const char* name, bool up) {
        auto* spin = find<platform::SpinButton>(form, name);
        (up ? spin->upButton() : spin->downButton())->click();
    }
    void clearRequests() {
        // The chained assignment zeroes all six request flags, so a test sees only the requests
        // its own steps raise.
        ProgramState& s = state();
        s.NeuPunktdichte = s.NeuFarbig = s.Neu3D = s.NeuKugel = s.NeuRadial = s.NeuFormel = 0;
    }
    // The scroll bar position is the size S in length units.
    int size() { return find<platform::ScrollBar>(form, "ScrollBar1")->position(); }
    bool automatic() { return find<platform::CheckBox>(form, "CheckBox1")->isChecked(); }
    void trigger(const char* item) { find<QAction>(form, item)->trigger(); }

    // The notifier counts beeps and collects error texts; tests reset beeps to 0 to count only the
    // step under test.
    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(MainFormTest, StartsWithItsStartValues) {
    const ProgramState& s = state();
    EXPECT_EQ(s.n, 1);
    EXPECT_EQ(s.l, 0);
    EXPECT_EQ(s.m, 0);
    EXPECT_EQ(size(), 3);
    // Size 3 gives GroesseIndex 3 − 1 = 2 and Zoom 4 / 3, as setSize in the test support computes
    // them.
    EXPECT_EQ(s.GroesseIndex, 2);
    EXPECT_DOUBLE_EQ(s.Zoom, 4.0 / 3.0);
    EXPECT_TRUE(automatic());
    EXPECT_EQ(label("Label14"), "1");
    EXPECT_EQ(label("Label13"), "S");
    EXPECT_EQ(label("Label9"), "Energy: -13.6eV");
    EXPECT_EQ(edit("Edit6")->text(), "a0 = 5.2947E-11 m");
    EXPECT_EQ(edit("Edit5")->text(), "size [a0]:");
    EXPECT_EQ(form->windowTitle(), "Orbivis -> Proton - Elektron");
    EXPECT_EQ(find<platform::RadioGroup>(form, "RadioGroup1")->itemIndex(), 1);
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(s.FreieHoehe, form->mdiArea()->height());
    // Five of the six request flags are set at start; NeuFarbig is not part of this sum.
    EXPECT_EQ(s.NeuFormel + s.NeuRadial + s.NeuKugel + s.NeuPunktdichte + s.Neu3D, 5);
    EXPECT_EQ(s.Bereit, 1);
    for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"})
        EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(notifier.beeps, 0);
}

TEST_F(MainFormTest, TypingInTheNFieldShowsTheRawNumberUntilTheFieldIsLeft) {
    type("Edit1", "25");
    EXPECT_EQ(state().n, 25);
    EXPECT_EQ(label("Label14"), "25");
    // The raw n = 25 is used while typing: −13.6 / 25² ≈ −0.0218 shows as "-0.02"; only leaving
    // clamps to 20, with one beep.
    EXPECT_EQ(label("Label9"), "Energy: -0.02eV");
    EXPECT_EQ(notifier.beeps, 0);
    leave("Edit1");
    EXPECT_EQ(state().n, 20);
    EXPECT_EQ(edit("Edit1")->text(), "20");
    EXPECT_EQ(label("Label14"), "20");
    EXPECT_EQ(notifier.beeps, 1);
}

TEST_F(MainFormTest, LeavingTheNFieldClampsWithOneBeep) {
    struct Case {
        const char* text;
        int n;
        int beeps;
    };
    // Each case first enters 5 and zeroes the beeps. Unreadable text, 0 and negatives become 1
    // with a beep, 70000 becomes 20 with a beep, and "$A" and a leading space are accepted without
    // one.
    const Case cases[] = {{"abc", 1, 1}, {"70000", 20, 1}, {"0", 1, 1},   {"-3", 1, 1},
                          {"7", 7, 0},   {"$A", 10, 0},    {"20", 20, 0}, {" 4", 4, 0}};
    for (const Case& c : cases) {
        enter("Edit1", "5");
        notifier.beeps = 0;
        enter("Edit1", c.text);
        EXPECT_EQ(state().n, c.n) << c.text;
        EXPECT_EQ(notifier.beeps, c.beeps) << c.text;
        EXPECT_EQ(label("Label14"), QString::number(c.n)) << c.text;
    }
}

TEST_F(MainFormTest, LoweringNCorrectsLAndMThroughTheirFields) {
    enter("Edit1", "3");
    enter("Edit2", "2");
    enter("Edit3", "-2");
    ASSERT_EQ(state().m, -2);
    clearRequests();
    // Lowering n to 2 pulls l down to n − 1 = 1 and m to −l = −1 without a beep. It requests the
    // formula, radial and spherical views but not the dot density view.
    enter("Edit1", "2");
    const ProgramState& s = state();
    EXPECT_EQ(s.n, 2);
    EXPECT_EQ(s.l, 1);
    EXPECT_EQ(s.m, -1);
    EXPECT_EQ(edit("Edit2")->text(), "1");
    EXPECT_EQ(edit("Edit3")->text(), "-1");
    EXPECT_EQ(label("Label13"), "P");
    EXPECT_EQ(s.NeuFormel, 1);
    EXPECT_EQ(s.NeuRadial, 1);
    EXPECT_EQ(s.NeuKugel, 1);
    EXPECT_EQ(s.NeuPunktdichte, 0);
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(find<SphericalView>(form, "Form6")->caption(), "|Y(1,-1)|^2: |zugeordnete Kugelflächenfunktion|^2");
    EXPECT_EQ(find<SphericalView>(form, "Form6")->hint(), "||Y(1,-1)|^2: |zugeordnete Kugelflächenfunktion|^2");
}

TEST_F(MainFormTest, LAndMFieldsClampToTheirRules) {
    enter("Edit1", "4");
    notifier.beeps = 0;
    // With n = 4, l above n − 1 becomes 3 and m below −l becomes −3, one beep each.
    enter("Edit2", "9");
    EXPECT_EQ(state().l, 3);
    EXPECT_EQ(edit("Edit2")->text(), "3");
    EXPECT_EQ(notifier.beeps, 1);
    enter("Edit3", "-7");
    EXPECT_EQ(state().m, -3);
    EXPECT_EQ(edit("Edit3")->text(), "-3");
    EXPECT_EQ(notifier.beeps, 2);
    enter("Edit3", "x");  // reads 0, in range: no beep
    EXPECT_EQ(state().m, 0);
    EXPECT_EQ(notifier.beeps, 2);
    EXPECT_EQ(find<SphericalView>(form, "Form6")->caption(), "|Y(3,0)|^2: |Kugelflächenfunktion|^2");
    // A negative l is raised to 0 with a beep.
    enter("Edit2", "-1");
    EXPECT_EQ(state().l, 0);
    EXPECT_EQ(notifier.beeps, 3);
}

TEST_F(MainFormTest, SpinButtonsStepAndBeepAtTheirLimits) {
    // At n = 1 the down button keeps n and beeps.
    clickSpin("SpinButton1", false);
    EXPECT_EQ(state().n, 1);
    EXPECT_EQ(notifier.beeps, 1);
    clickSpin("SpinButton1", true);
    clickSpin("SpinButton1", true);
    EXPECT_EQ(state().n, 3);
    EXPECT_EQ(edit("Edit1")->text(), "3");
    clickSpin("SpinButton2", true);
    clickSpin("SpinButton2", true);
    EXPECT_EQ(state().l, 2);
    EXPECT_EQ(notifier.beeps, 1);
    clickSpin("SpinButton2", true);  // l = n - 1 already
    EXPECT_EQ(state().l, 2);
    EXPECT_EQ(notifier.beeps, 2);
    // From m = 0 and l = 2 the first two clicks reach −2 = −l, and the third beeps and stays
    // there.
    clickSpin("SpinButton3", false);
    clickSpin("SpinButton3", false);
    clickSpin("SpinButton3", false);
    EXPECT_EQ(state().m, -2);
    EXPECT_EQ(notifier.beeps, 3);
    EXPECT_EQ(edit("Edit3")->text(), "-2");
    clickSpin("SpinButton2", false);  // l = 1 pulls m up to -1
    EXPECT_EQ(state().m, -1);
    EXPECT_EQ(label("Label13"), "P");
    enter("Edit1", "20");
    notifier.beeps = 0;
    // At the upper limit n = 20 the up button beeps and keeps n.
    clickSpin("SpinButton1", true);
    EXPECT_EQ(state().n, 20);
    EXPECT_EQ(notifier.beeps, 1);
}

TEST(SpectroscopicLetter, FollowsTheTermLetters) {
    const char* letters = "SPDFGHIJKLMNOQRTUVWX";
    for (int l = 0; l < 20; ++l)
        EXPECT_EQ(spectroscopicLetter(l), QString(QChar(letters[l]))) << l;
    // Outside the table, l = −1 gives "B".
    EXPECT_EQ(spectroscopicLetter(-1), "B");
}

TEST_F(MainFormTest, AutomaticSizeFollowsTheQuantumNumbers) {
    struct Case {
        const char* n;
        const char* l;
        int size;
    };
    // The automatic size is 3n² − l(l+1) within 1..400: n = 4, l = 2 gives 48 − 6 = 42; n = 20, l
    // = 0 gives 1200, held at 400; n = 3, l = 1 gives 27 − 2 = 25.
    const Case cases[] = {{"4", "2", 42}, {"20", "0", 400}, {"1", "0", 3}, {"3", "1", 25}};
    for (const Case& c : cases) {
        enter("Edit1", c.n);
        enter("Edit2", c.l);
        EXPECT_EQ(size(), c.size) << c.n << "," << c.l;
        EXPECT_EQ(edit("Edit4")->text(), QString::number(c.size));
        EXPECT_EQ(state().GroesseIndex, c.size - 1);
        EXPECT_DOUBLE_EQ(state().Zoom, 4.0 / c.size);
        EXPECT_TRUE(automatic());
    }
}

TEST_F(MainFormTest, AutomaticSizeWrapsTo16BitsForLargeTypedNumbers) {
    // While typed, n may be far beyond 20: the rule 3n² − l(l+1) wraps to 16
    // bits (3·30000² = 2 700 000 000 does not fit an int either).
    struct Case {
        const char* n;
        int size;
    };
    // 3·32767² leaves 3 modulo 65536; 2 700 000 000 leaves 47 872, negative as a signed 16-bit
    // value, so the size goes to 1; 3·150² = 67 500 leaves 1964, held at 400.
    const Case cases[] = {{"32767", 3}, {"30000", 1}, {"150", 400}};
    for (const Case& c : cases) {
        type("Edit1", c.n);
        EXPECT_EQ(size(), c.size) << c.n;
    }
}

TEST_F(MainFormTest, SizeFieldKeepsTheNumberPartClampsAndRounds) {
    struct Case {
        const char* typed;
        const char* shown;
        int size;
    };
    // The box is checked again before each case because typing a size switches automatic off. Text
    // after the leading number is dropped, and values are held to 1..400 without a beep.
    const Case cases[] = {{"12x", "12", 12}, {"0", "1", 1}, {"500", "400", 400}, {"abc", "1", 1}, {"77", "77", 77}};
    for (const Case& c : cases) {
        find<platform::CheckBox>(form, "CheckBox1")->assignChecked(true);
        type("Edit4", c.typed);
        EXPECT_EQ(edit("Edit4")->text(), c.shown) << c.typed;
        EXPECT_EQ(size(), c.size) << c.typed;
        EXPECT_FALSE(automatic()) << c.typed;
        EXPECT_EQ(notifier.beeps, 0);
    }
    // Pasted at once, halves go to the even neighbour.
    edit("Edit4")->assignText("2.5");
    EXPECT_EQ(edit("Edit4")->text(), "2");
    EXPECT_EQ(size(), 2);
    // 3.5 goes up to 4, while 2.5 went down to 2.
    edit("Edit4")->assignText("3.5");
    EXPECT_EQ(edit("Edit4")->text(), "4");
    EXPECT_EQ(size(), 4);
}

TEST_F(MainFormTest, CheckingAutomaticAppliesTheRuleAndAManualChangeSwitchesItOff) {
    auto* box = find<platform::CheckBox>(form, "CheckBox1");
    box->click();
    EXPECT_FALSE(automatic());
    box->click();  // size already equals the rule's 3
    EXPECT_TRUE(automatic());
    EXPECT_EQ(size(), 3);
    // A page step adds 10, 3 → 13, and a manual change turns automatic off.
    find<platform::ScrollBar>(form, "ScrollBar1")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(size(), 13);
    EXPECT_FALSE(automatic());
    enter("Edit1", "2");
    EXPECT_EQ(size(), 13);  // no longer automatic
    // Checking the box applies the rule at once: 3·2² − 0 = 12.
    box->click();
    EXPECT_EQ(size(), 12);
}

TEST_F(MainFormTest, SizeChangesRequestNoRedraw) {
    edit("Edit4")->setFocus();  // leaving the n field would request some
    clearRequests();
    type("Edit4", "50");
    const ProgramState& s = state();
    // Not even NeuFarbig is raised by a size change.
    EXPECT_EQ(s.NeuRadial + s.NeuKugel + s.NeuFormel + s.NeuPunktdichte + s.Neu3D + s.NeuFarbig, 0);
}

TEST_F(MainFormTest, RadialModeSetsTheRadialCaptionAndRequestsOnlyThatWindow) {
    clearRequests();
    auto* group = find<platform::RadioGroup>(form, "RadioGroup1");
    // Button 2 picks the r² form of the radial plot; switching the mode requests only the radial
    // view.
    group->button(2)->click();
    auto* radial = find<RadialView>(form, "Form5");
    EXPECT_EQ(radial->caption(), "r^2*R(n,l)^2: r^2*Radialfunktion^2");
    EXPECT_EQ(radial->hint(), "r^2*R(n,l)^2: r^2*Radialfunktion^2");
    const ProgramState& s = state();
    EXPECT_EQ(s.NeuRadial, 1);
    EXPECT_EQ(s.NeuKugel + s.NeuFormel + s.NeuPunktdichte + s.Neu3D + s.NeuFarbig, 0);
    group->button(0)->click();
    // Button 0 gives the plain radial function caption.
    EXPECT_EQ(radial->caption(), "R(n,l): Radialfunktion");
}

TEST_F(MainFormTest, ParticleChoicesRecomputeTheTextsAndRedrawAtOnce) {
    QSignalSpy status(mainLabel("Label1"), &platform::Label::captionChanged);
    trigger("Myon1");
    // The menu actions write their own formats: no space after the arrow here, and an energy with
    // two trailing spaces.
    EXPECT_EQ(form->windowTitle(), "Orbivis ->Proton - Myon");
    EXPECT_EQ(edit("Edit6")->text(), "r0 = 2.8483E-13 m");
    EXPECT_EQ(edit("Edit5")->text(), "Größe [r0]:");
    EXPECT_EQ(label("Label9"), "Energy:-2527.75eV  ");
    EXPECT_EQ(state().Einheit, "r0");
    EXPECT_TRUE(find<QAction>(form, "Myon1")->isChecked());
    EXPECT_FALSE(find<QAction>(form, "Elektron1")->isChecked());
    EXPECT_EQ(label("Label1"), "State: ready");
    // The action runs a whole pass at once, so the status label changes at least seven times, ends
    // on "State: ready" and leaves these requests cleared.
    EXPECT_GE(status.count(), 7);
    EXPECT_EQ(state().NeuPunktdichte + state().NeuRadial + state().NeuFarbig, 0);

    trigger("Elektron1");
    EXPECT_EQ(edit("Edit6")->text(), "a0 = 5.2947E-11 m");
    EXPECT_EQ(label("Label9"), "Energy:-13.60eV  ");
    EXPECT_EQ(form->windowTitle(), "Orbivis ->Proton - Elektron");
    EXPECT_EQ(state().Einheit, "a0");

    trigger("Elektron1");  // the checked item again: everything once more
    EXPECT_TRUE(find<QAction>(form, "Elektron1")->isChecked());
    EXPECT_EQ(label("Label9"), "Energy:-13.60eV  ");
}

TEST_F(MainFormTest, EnergyLineDependsOnWhoWroteIt) {
    enter("Edit1", "2");
    EXPECT_EQ(label("Label9"), "Energy: -3.40eV");
    trigger("Proton1");
    EXPECT_EQ(label("Label9"), "Energy:-3.40eV  ");
}

TEST_F(MainFormTest, RedrawPassShowsItsProgressAndClearsTheRequests) {
    QSignalSpy status(mainLabel("Label1"), &platform::Label::captionChanged);
    form->Button1Click();
    QStringList texts;
    for (const auto& args : status)
        texts << args.at(0).toString();
    // The pass steps run in this order, each status padded with its own run of spaces, the
    // spherical step before the radial one.
    const QStringList expected = {"State: calculating.. ",
                                  "State: Calculating Dot Intensity ",
                                  "State: Calculating Colored Representation" + QString(24, ' '),
                                  "State: Calculating 3-D Wave Function" + QString(21, ' '),
                                  "State: Calculating Spherical Function" + QString(7, ' '),
                                  "State: Calculating Radial Function" + QString(9, ' '),
                                  "State: ready"};
    EXPECT_EQ(texts, expected);
    const ProgramState& s = state();
    EXPECT_EQ(s.NeuPunktdichte + s.NeuFarbig + s.Neu3D + s.NeuKugel + s.NeuRadial + s.NeuFormel, 0);
    EXPECT_EQ(s.Bereit, 1);
    // Textpuffer holds "Formel" with n, l and m; a negative m is written with "m", as "Formel21m1"
    // below shows for m = −1.
    EXPECT_EQ(s.Textpuffer, "Formel100");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(mainLabel("Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(MainFormTest, TheRadialModeChoosesTheStatusTextsOfThePass) {
    auto* group = find<platform::RadioGroup>(form, "RadioGroup1");
    // In modes 0 and 2 the spherical step's status is replaced by a radial one padded with 20
    // spaces; the step after it is the same in every mode.
    for (int mode : {0, 2}) {
        group->setItemIndex(mode);
        QSignalSpy status(mainLabel("Label1"), &platform::Label::captionChanged);
        form->Button1Click();
        ASSERT_GE(status.count(), 3);
        EXPECT_EQ(status.at(status.count() - 3).at(0).toString(),
                  "State: Calculating Radial Function" + QString(20, ' '));
        EXPECT_EQ(status.at(status.count() - 2).at(0).toString(),
                  "State: Calculating Radial Function" + QString(9, ' '));
    }
}

TEST_F(MainFormTest, TimerStartsAPassOnlyWhenOneIsRequestedAndReady) {
    clearRequests();
    // With no request raised, the timer starts no pass and the label keeps its bare "State:".
    form->Timer1Timer();
    EXPECT_EQ(label("Label1"), "State:");
    enter("Edit1", "2");
    enter("Edit2", "1");
    type("Edit3", "-1");
    EXPECT_EQ(state().NeuFormel, 1);
    // Bereit = 0 blocks the timer even with a request pending.
    state().Bereit = 0;  // a pass is running
    form->Timer1Timer();
    EXPECT_EQ(state().NeuFormel, 1);
    state().Bereit = 1;
    form->Timer1Timer();
    EXPECT_EQ(state().NeuFormel, 0);
    EXPECT_EQ(state().Textpuffer, "Formel21m1");
    EXPECT_EQ(label("Label1"), "State: ready");
}

TEST_F(MainFormTest, NumbersStillBeingTypedAreNotDrawnByTheTimerButValidatedByTheButton) {
    enter("Edit1", "2");
    enter("Edit2", "1");
    type("Edit3", "-2");  // not yet left: m breaks |m| <= l
    clearRequests();
    state().NeuKugel = 1;
    // While a typed m breaks |m| ≤ l, the timer leaves the request pending and makes no beep.
    form->Timer1Timer();
    EXPECT_EQ(state().NeuKugel, 1);  // no pass with m = -2
    EXPECT_EQ(notifier.beeps, 0);
    form->Button1Click();      // Enter while the focus is in the field
    EXPECT_EQ(state().m, -1);  // corrected as when the fields are left
    EXPECT_EQ(edit("Edit3")->text(), "-1");
    EXPECT_EQ(state().Textpuffer, "Formel21m1");
    EXPECT_EQ(state().NeuKugel, 0);
}

TEST_F(MainFormTest, EnterPressesTheRedrawButtonEvenFromAField) {
    enter("Edit1", "3");
    type("Edit2", "2");
    ASSERT_EQ(state().NeuPunktdichte, 1);  // still set from the start
    // Return in a field presses the redraw button: the pass runs with n = 3, l = 2, m = 0.
    QTest::keyClick(edit("Edit2"), Qt::Key_Return);
    EXPECT_EQ(label("Label1"), "State: ready");
    EXPECT_EQ(state().Textpuffer, "Formel320");
    EXPECT_EQ(state().NeuPunktdichte, 0);
}

TEST_F(MainFormTest, TheHintLineShowsTheControlUnderTheMouse) {
    QEvent enterEvent(QEvent::Enter);
    // Entering a control writes its hint into Label7.
    QApplication::sendEvent(find<platform::ScrollBar>(form, "ScrollBar1"), &enterEvent);
    EXPECT_EQ(label("Label7"), "nach links verkleinern, nach rechts vergrößern");
    QApplication::sendEvent(find<QWidget>(form, "Button1"), &enterEvent);
    EXPECT_EQ(label("Label7"), "Alle Fenster neu zeichnen");
}

TEST(ParticlePhysics, LengthUnitsAndLevelEnergiesOfThePresets) {
    const double mu = reducedMass(Constants::Elektronenmasse, Constants::Protonmasse);
    const double muMyon = reducedMass(Constants::Myonmasse, Constants::Protonmasse);
    EXPECT_NEAR(lengthUnit(mu, -1, 1), 5.2946638e-11, 1e-17);
    EXPECT_NEAR(lengthUnit(muMyon, -1, 1), 2.8483328e-13, 1e-19);
    // levelEnergy scales with 1 / n²: level 2 is a quarter of level 1.
    EXPECT_NEAR(levelEnergy(1, mu, -1, 1), -13.598, 1e-3);
    EXPECT_NEAR(levelEnergy(1, muMyon, -1, 1), -2527.748, 1e-3);
    EXPECT_NEAR(levelEnergy(2, mu, -1, 1), -13.598 / 4, 1e-3);
    EXPECT_EQ(energyText(levelEnergy(1, mu, -1, 1)), "-13.60");
    // Two decimals: −13.598 / 400 ≈ −0.034 gives "-0.03".
    EXPECT_EQ(energyText(levelEnergy(20, mu, -1, 1)), "-0.03");
    EXPECT_EQ(lengthUnitText("a0 = ", 5.2946638e-11), "a0 = 5.2947E-11 m");
    // The unit text has four decimals in the mantissa, an E exponent and " m".
    EXPECT_EQ(lengthUnitText("r0 = ", 2.8483328e-13), "r0 = 2.8483E-13 m");
    // A charge of 2 halves the length unit.
    EXPECT_NEAR(lengthUnit(mu, -1, 2) / lengthUnit(mu, -1, 1), 0.5, 1e-12);
}

}  // namespace

namespace {

TEST(OrbivisStartUp, TheFirstTimerTickDrawsEveryRequestedWindow) {
    testsupport::RecordingNotifier notifier;
    // Here the timer keeps running, so the first tick alone must draw every requested window
    // within five seconds without any error.
    ViewerMainWindow* form = StartOrbivis();
    EXPECT_EQ(orbivis::state().NeuFarbig, 1);  // the colored view asked for itself once sized
    auto* status = form->Label1;
    EXPECT_EQ(status->caption(), "State:");
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->caption() == "State: ready"; }, 5000));
    const ProgramState& s = state();
    EXPECT_EQ(s.NeuPunktdichte + s.NeuRadial + s.NeuKugel + s.NeuFormel + s.Neu3D + s.NeuFarbig, 0);
    EXPECT_EQ(s.Textpuffer, "Formel100");
    EXPECT_TRUE(notifier.errors.isEmpty());
    delete form;
}

}  // namespace

namespace {

// A spherical view whose drawing fails.
class FailingSphericalView : public SphericalView {
public:
    // Throws from FormPaint so the pass fails at the spherical step.
    void FormPaint() override { throw std::runtime_error("Floating point division by zero"); }
};

TEST(RedrawPassFailure, RestoresCursorAndColourReportsTheErrorAndWaitsForTheButton) {
    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = StartOrbivis();
    form->Timer1->stop();
    SphericalView* working = form->Form6;
    // The throwing view replaces Form6 in the MDI area, and the working one is kept to put back
    // later.
    auto* failing = new FailingSphericalView;
    failing->attachTo(form->mdiArea());
    form->Form6 = failing;

    form->Button1Click();
    EXPECT_EQ(notifier.errors, QStringList{"Floating point division by zero"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_NE(form->Label1->caption(), "State: ready");
    ProgramState& s = state();
    EXPECT_EQ(s.Bereit, 0);
    // The pass stops at the failing spherical step, so its request and that of the radial step
    // after it stay raised, and Bereit stays 0.
    EXPECT_EQ(s.NeuKugel, 1);
    EXPECT_EQ(s.NeuRadial, 1);  // the radial view after it was not drawn

    // The timer starts no pass while Bereit is 0.
    const QString before = form->Label1->caption();
    form->Timer1Timer();
    EXPECT_EQ(form->Label1->caption(), before);

    // The redraw button runs a full pass and restores normal operation.
    form->Form6 = working;
    // Button1Click runs a pass even while Bereit is 0, and with the working view it completes and
    // sets Bereit back to 1.
    form->Button1Click();
    EXPECT_EQ(form->Label1->caption(), "State: ready");
    EXPECT_EQ(s.Bereit, 1);
    EXPECT_EQ(s.NeuKugel, 0);
    delete form;
}

}  // namespace

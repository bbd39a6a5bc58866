// Seeded random actions on the whole viewer, driven through its object names
// as a user would, with the program's promises checked after every action.
//
// Replay or run longer: RANDOM_ACTION_SEED=<seed> RANDOM_ACTION_STEPS=<n>
// orbivis_tests --gtest_filter='RandomActions.*'. RANDOM_ACTION_CLOSE_VIEWS=0
// leaves out closing views with their frames' close buttons;
// RANDOM_ACTION_EXTREME_MASSES=0 leaves out masses beyond double range in
// the particle dialogs.

#include "common/RandomActionDriver.h"
#include "common/TestSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ParticleDialog.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/HelpViewer.h"
#include "platform/Label.h"
#include "platform/MdiForm.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <string>

using namespace orbivis;
using testsupport::RandomActions;

namespace {

// checkPromises requires all six of these views to stay in the MDI area for the whole run.
const char* const kViewNames[] = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};
// The three quantum-number fields. While one of them holds typing that has not been left, the
// checks on n, l, m and the automatic size are skipped.
const char* const kQuantumFields[] = {"Edit1", "Edit2", "Edit3"};

// The size the 'automatic' box is expected to keep: 3n^2 - l(l+1) clamped to 1..400. For example n
// = 2, l = 1 gives 12 - 2 = 10, and n = 20, l = 0 gives 1200, clamped to 400.
int automaticSize(int n, int l) { return std::clamp(3 * n * n - l * (l + 1), 1, 400); }

// The text is lowered first, so "NaN", "Inf" and "-inf" all match anywhere in it.
bool spellsNonNumber(const QString& text) {
    const QString lower = text.toLower();
    return lower.contains("nan") || lower.contains("inf");
}

// The driver's hooks act, afterAction and checkPromises carry out one random action, trace the
// state after it and check the viewer's promises. rawField_ and passBroken_ carry what one action
// leaves for the checks that follow.
class ViewerMonkey : public testsupport::RandomActionDriver {
public:
    ViewerMonkey(uint32_t seed, bool closeViews, bool extremeMasses)
        : RandomActionDriver(seed), closeViews_(closeViews), extremeMasses_(extremeMasses) {
        // The main window is activated at once because typing and focus changes only work in the
        // active window (see makeActive).
        form = StartOrbivis();
        form->activateWindow();
    }
    ~ViewerMonkey() override { delete form; }

    ViewerMainWindow* form = nullptr;

private:
    void afterAction() override {
        // The trace records n, l, m, the size and which field still holds unleft typing, so a
        // failing seed's log shows the state after each step.
        random.trace(QStringLiteral("n=%1 l=%2 m=%3 size=%4 typed, not left: %5")
                         .arg(state().n)
                         .arg(state().l)
                         .arg(state().m)
                         .arg(state().size())
                         .arg(rawField_ ? rawField_->objectName() : QStringLiteral("-")));
    }

    // A control of the main window (the views and dialogs have controls of
    // the same names).
    template <typename T>
    T* mainControl(const char* name) {
        // The search is kept to direct children and the two panels rather than the whole window
        // tree.
        if (auto* direct = form->findChild<T*>(name, Qt::FindDirectChildrenOnly))
            return direct;
        for (QWidget* panel : {form->Panel1, form->Panel2})
            if (auto* found = panel->findChild<T*>(name))
                return found;
        // A missing name is recorded as a test failure and nullptr is returned.
        ADD_FAILURE() << "no main window control " << name;
        return nullptr;
    }
    platform::Edit* field(const char* name) { return mainControl<platform::Edit>(name); }
    platform::MdiForm* view(const char* name) { return form->mdiArea()->findChild<platform::MdiForm*>(name); }

    // Focus only moves inside the active window. If the main window cannot be made active within
    // 1000 ms, callers skip the action.
    bool makeActive() {
        if (QApplication::activeWindow() == form)
            return true;
        form->activateWindow();
        return QTest::qWaitForWindowActive(form, 1000);
    }

    // Moves the input focus from `from` to another control of the main
    // window, which runs the field's exit handler.
    void leaveField(platform::Edit* from) {
        if (!makeActive())
            return;
        const char* others[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
        platform::Edit* to = nullptr;
        // Another of the four fields is picked at random, retrying until it differs from `from`;
        // if `from` is not among them, the first pick stands.
        do
            to = field(others[random.below(4)]);
        while (to == from);
        to->setFocus();
        // The typed field's exit handler has run, now or when the focus
        // came back from another window.
        if (to->hasFocus() && rawField_ == from)
            rawField_ = nullptr;
    }

    void typeInto(platform::Edit* edit, const QString& text, bool leave) {
        if (!makeActive())
            return;
        // Typing elsewhere first leaves the field that holds earlier raw typing, so its exit
        // handler runs before the new typing starts.
        if (rawField_ && rawField_ != edit)
            leaveField(rawField_);
        edit->setFocus();
        // If the field cannot take the focus, the action is logged and nothing is typed.
        if (!edit->hasFocus()) {
            random.log("  (the field did not get the focus)");
            return;
        }
        // 80% of the time the typing replaces the field's text; otherwise it is appended after the
        // cursor placed at the end.
        if (random.chance(0.8))
            edit->selectAll();
        else
            edit->end(false);
        testsupport::typeText(edit, text);
        // Only the quantum-number fields become rawField_.
        if (edit == field("Edit1") || edit == field("Edit2") || edit == field("Edit3"))
            rawField_ = edit;
        if (leave)
            leaveField(edit);
    }

    void answerRandomly() {
        // The answers are cleared and refilled before each action, so any question box gets three
        // fresh random yes/no answers and none left over from an earlier action.
        notifier.answers.clear();
        for (int i = 0; i < 3; ++i)
            notifier.answers.push_back(random.chance(0.5));
    }

    // Types into the particle dialog at random and closes it with OK, Enter
    // or Abort.
    void answerParticleDialog(QWidget* modal) {
        auto* dialog = qobject_cast<ParticleDialog*>(modal);
        if (!dialog)
            return;
        for (int i = random.between(0, 6); i > 0; --i) {
            switch (random.below(5)) {
                case 0: {
                    QString mass = random.junkReal();
                    // With extreme masses left out, any text with an exponent is replaced by
                    // 0.001, which also drops exponents that would stay in range.
                    if (!extremeMasses_ && (mass.contains('e') || mass.contains('E')))
                        mass = "0.001";
                    dialog->Edit1->setFocus();
                    dialog->Edit1->selectAll();
                    testsupport::typeText(dialog->Edit1, mass);
                    random.log("  mass typed: '" + mass + "'");
                    // 70% of the time the focus moves to OK, which runs the mass field's exit
                    // handler; otherwise the dialog closes with the field still focused.
                    if (random.chance(0.7))
                        dialog->OKBtn->setFocus();  // leaves the field
                    break;
                }
                case 1: {
                    const int item = random.below(3);
                    dialog->RadioGroup1->button(item)->click();
                    random.log(QStringLiteral("  unit %1").arg(item));
                    break;
                }
                case 2: {
                    platform::ScrollBar* bar = dialog->ScrollBar1;
                    // The four moves are: to either end, one page up, or one step down.
                    const QAbstractSlider::SliderAction moves[] = {
                        QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum,
                        QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderSingleStepSub};
                    const int move = random.below(4);
                    bar->triggerAction(moves[move]);
                    random.log(QStringLiteral("  mass bar move %1 -> %2").arg(move).arg(bar->position()));
                    break;
                }
                default: {
                    const bool up = random.chance(0.5);
                    const int clicks = random.between(1, 30);
                    for (int c = 0; c < clicks; ++c)
                        (up ? dialog->SpinButton1->upButton() : dialog->SpinButton1->downButton())->click();
                    random.log(QStringLiteral("  charge %1 x%2").arg(up ? "up" : "down").arg(clicks));
                    break;
                }
            }
        }
        // The dialog is closed one of three ways; if it stays open, the next checkPromises reports
        // the open modal window.
        switch (random.below(3)) {
            case 0:
                dialog->OKBtn->click();
                random.log("  OK");
                break;
            case 1:
                QTest::keyClick(dialog, Qt::Key_Return);
                random.log("  Enter");
                break;
            default:
                dialog->CancelBtn->click();
                random.log("  Abort");
                break;
        }
    }

    void answerAnyDialog(QWidget* modal) {
        if (qobject_cast<ParticleDialog*>(modal)) {
            answerParticleDialog(modal);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            random.log("  closes " + modal->objectName());
            if (random.chance(0.5))
                dialog->accept();
            else
                dialog->reject();
        }
    }

    void triggerMenuItem(const char* name) {
        const bool hasKey = QString(name) == "Programmbedienung1" || QString(name) == "Quantenmechanik1";
        // Any modal window the item opens is handed to answerAnyDialog. Only the two help items
        // are triggered with hasKey set.
        RandomActionDriver::triggerMenuItem(testsupport::find<QAction>(form, name), hasKey,
                                            [this](QWidget* modal) { answerAnyDialog(modal); });
    }

    void act() override {
        answerRandomly();
        // below(20) picks one of 20 labels with equal chance, so a case with two labels, such as
        // typing and leaving, runs twice as often as a case with one.
        switch (random.below(20)) {
            case 0:
            case 1: {  // a quantum number typed and left
                platform::Edit* edit = field(kQuantumFields[random.below(3)]);
                const QString text = random.junkInteger();
                random.log(QStringLiteral("type '%1' into %2 and leave").arg(text, edit->objectName()));
                typeInto(edit, text, true);
                break;
            }
            case 2: {  // typed, not left
                platform::Edit* edit = field(kQuantumFields[random.below(3)]);
                const QString text = random.junkInteger();
                random.log(QStringLiteral("type '%1' into %2").arg(text, edit->objectName()));
                typeInto(edit, text, false);
                break;
            }
            case 3: {  // Enter in a field presses the default redraw button
                platform::Edit* edit = field(random.chance(0.8) ? kQuantumFields[random.below(3)] : "Edit4");
                random.log("Enter in " + edit->objectName());
                if (makeActive()) {
                    // Another field holding raw typing is left first, so its exit handler runs
                    // before Return is pressed here.
                    if (rawField_ && rawField_ != edit)
                        leaveField(rawField_);
                    edit->setFocus();
                    // If leaveField did not clear it, moving the focus to `edit` still takes the
                    // focus from the raw field, so the raw field is cleared once `edit` has the
                    // focus.
                    if (edit->hasFocus() && rawField_ && rawField_ != edit)
                        rawField_ = nullptr;
                    QTest::keyClick(edit, Qt::Key_Return);
                }
                break;
            }
            case 4:
            case 5: {  // spin buttons, often into their limits
                const char* names[] = {"SpinButton1", "SpinButton2", "SpinButton3"};
                auto* spin = mainControl<platform::SpinButton>(names[random.below(3)]);
                const bool up = random.chance(0.5);
                // 30% of the time the run is 20 to 45 clicks; otherwise it is 1 to 3.
                const int clicks = random.chance(0.3) ? random.between(20, 45) : random.between(1, 3);
                random.log(QStringLiteral("%1 %2 x%3").arg(spin->objectName(), up ? "up" : "down").arg(clicks));
                for (int i = 0; i < clicks; ++i)
                    (up ? spin->upButton() : spin->downButton())->click();
                break;
            }
            case 6: {  // the size field
                const QString text = random.junkReal();
                random.log(QStringLiteral("type '%1' into Edit4").arg(text));
                // Edit4 never becomes rawField_, so checkPromises compares its text with the
                // scroll bar even when the field has not been left.
                typeInto(field("Edit4"), text, random.chance(0.5));
                break;
            }
            case 7:  // the size scroll bar
                moveAtRandom(mainControl<platform::ScrollBar>("ScrollBar1"));
                break;
            case 8: {
                random.log("click CheckBox1 'automatic'");
                mainControl<platform::CheckBox>("CheckBox1")->click();
                break;
            }
            case 9: {
                const int item = random.below(3);
                random.log(QStringLiteral("radial mode %1").arg(item));
                mainControl<platform::RadioGroup>("RadioGroup1")->button(item)->click();
                break;
            }
            case 10: {
                random.log("redraw button");
                mainControl<QPushButton>("Button1")->click();
                // The check comes right after the click, before any later action, such as a
                // resize, can set a request again.
                checkCompletedPass();
                break;
            }
            case 11:
            case 12: {  // time passes: the redraw timer's tick, or a short wait
                if (random.chance(0.7)) {
                    random.log("Timer1 tick");
                    // Invoking the signal runs its connected slots now, without waiting for the
                    // timer's interval.
                    QMetaObject::invokeMethod(mainControl<QTimer>("Timer1"), "timeout");
                    checkCompletedPass();
                } else {
                    const int ms = random.between(0, 350);
                    random.log(QStringLiteral("wait %1 ms").arg(ms));
                    // The wait processes events, so real timer ticks may run during it; no
                    // completed-pass check follows.
                    QTest::qWait(ms);
                }
                break;
            }
            case 13: {  // particle menu
                const char* items[] = {"Proton1", "Benutzerdefiniert2", "Elektron1", "Myon1", "Benutzerdefiniert1"};
                triggerMenuItem(items[random.below(5)]);
                break;
            }
            case 14: {  // window menu and help
                const char* items[] = {"NormalEinstellung1", "WindowCascadeItem",  "WindowTileItem",
                                       "WindowArrangeItem",  "WindowMinimizeItem", "HelpAboutItem",
                                       "Programmbedienung1", "Quantenmechanik1"};
                triggerMenuItem(items[random.below(8)]);
                // 40% of the time the help viewer stays open into later actions.
                if (random.chance(0.6))
                    platform::helpViewer().close();
                break;
            }
            case 15: {  // a child window chosen from the window list
                auto* menu = testsupport::find<QMenu>(form, "Window1");
                // aboutToShow is emitted so the menu fills in its window list without being
                // opened; the checkable entries are taken as that list.
                emit menu->aboutToShow();
                QList<QAction*> listed;
                for (QAction* item : menu->actions())
                    if (item->isCheckable())
                        listed << item;
                if (!listed.isEmpty()) {
                    QAction* item = listed[random.below(int(listed.size()))];
                    random.log("window list: " + item->text());
                    item->trigger();
                }
                break;
            }
            case 16:
            case 17: {  // a view's frame: minimise, maximise, restore, close
                // frameAction gets closeViews_, which decides whether closing a view is allowed as
                // one of its actions.
                if (platform::MdiForm* target = view(kViewNames[random.below(6)]))
                    frameAction(target, closeViews_);
                break;
            }
            case 18: {  // a view or the main window resized
                const QSize size = random.windowSize();
                if (random.chance(0.8)) {
                    platform::MdiForm* target = view(kViewNames[random.below(6)]);
                    if (!target)
                        break;
                    random.log(QStringLiteral("%1 resized to %2x%3")
                                   .arg(target->objectName())
                                   .arg(size.width())
                                   .arg(size.height()));
                    // The frame is resized, not the view inside it, as a user dragging the frame
                    // would do.
                    target->frame()->resize(size);
                } else {
                    resizeMainWindow(form, size);
                }
                break;
            }
            // Only label 19 falls through to this case. It collects fields that are editable,
            // enabled, visible and focusable and whose top-level window is the main window.
            default: {  // typing into any other field of the main window that takes text
                QList<platform::Edit*> writable;
                for (platform::Edit* edit : form->findChildren<platform::Edit*>())
                    if (!edit->isReadOnly() && edit->isEnabled() && edit->isVisible() &&
                        edit->focusPolicy() != Qt::NoFocus && edit->window() == form)
                        writable << edit;
                if (writable.isEmpty())
                    break;
                platform::Edit* edit = writable[random.below(int(writable.size()))];
                const QString text = random.chance(0.5) ? random.junkInteger() : random.junkReal();
                random.log(QStringLiteral("type '%1' into %2").arg(text, edit->objectName()));
                typeInto(edit, text, random.chance(0.7));
                break;
            }
        }
    }

    // A pass over valid numbers completes: every request cleared, "State:
    // ready". (Views resized later set their requests again, so this is
    // looked at right after the pass.)
    void checkCompletedPass() {
        const ProgramState& s = state();
        // The check is skipped while a field holds raw typing, and once a break has already been
        // recorded.
        if (rawField_ || !broken.isEmpty())
            return;
        // The six request flags are summed after promotion to int, so the sum is zero only if
        // every one of them is zero. A failure is stored in passBroken_ and reported by the next
        // checkPromises.
        if (s.NeuPunktdichte + s.NeuFarbig + s.Neu3D + s.NeuKugel + s.NeuRadial + s.NeuFormel != 0 ||
            form->Label1->caption() != "State: ready")
            passBroken_ = QStringLiteral("after a redraw pass: requests %1%2%3%4%5%6, status '%7'")
                              .arg(s.NeuPunktdichte)
                              .arg(s.NeuFarbig)
                              .arg(s.Neu3D)
                              .arg(s.NeuKugel)
                              .arg(s.NeuRadial)
                              .arg(s.NeuFormel)
                              .arg(form->Label1->caption());
    }

    bool checkPromises() override {
        const ProgramState& s = state();
        // A modal window still open after an action means the action left a dialog unanswered.
        if (QWidget* modal = QApplication::activeModalWidget())
            return fail("a modal window stayed open: " + modal->objectName());
        if (!notifier.errors.isEmpty())
            return fail("error box: " + notifier.errors.join(" | "));
        if (!passBroken_.isEmpty())
            return fail(passBroken_);

        // The six views exist for the whole run.
        if (form->mdiArea()->subWindowList().size() != 6)
            return fail(QStringLiteral("%1 child windows instead of 6").arg(form->mdiArea()->subWindowList().size()));
        for (const char* name : kViewNames)
            if (!view(name) || !form->mdiArea()->subWindowList().contains(view(name)->frame()))
                return fail(QStringLiteral("view %1 is gone").arg(name));
        // ("&Arrange Icons" is not shown, and a hidden item is never enabled.)
        for (const char* name : {"WindowCascadeItem", "WindowTileItem", "WindowMinimizeItem"})
            if (!testsupport::find<QAction>(form, name)->isEnabled())
                return fail(QStringLiteral("%1 disabled while the views exist").arg(name));

        // Quantum numbers, once no field holds raw typing.
        if (!rawField_) {
            // 1 ≤ n ≤ 20, 0 ≤ l ≤ n - 1 and -l ≤ m ≤ l; for example n = 3 allows l = 0..2, and
            // with l = 2, m = -2..2.
            if (s.n < 1 || s.n > 20 || s.l < 0 || s.l > s.n - 1 || s.m < -s.l || s.m > s.l)
                return fail(QStringLiteral("quantum numbers out of range: n=%1 l=%2 m=%3").arg(s.n).arg(s.l).arg(s.m));
            // Label14 must show n and Label13 the spectroscopic letter of l.
            if (mainControl<platform::Label>("Label14")->caption() != QString::number(s.n) ||
                mainControl<platform::Label>("Label13")->caption() != spectroscopicLetter(s.l))
                return fail("term display does not follow n and l");
        }

        // Size of the coordinate systems.
        const int size = mainControl<platform::ScrollBar>("ScrollBar1")->position();
        // Zoom is compared exactly with 4.0 / size, so the program has to keep that same
        // expression; size 3 needs a Zoom of exactly 4.0 / 3.
        if (size < 1 || size > 400 || s.size() != size || s.Zoom != 4.0 / size)
            return fail(QStringLiteral("size %1, GroesseIndex %2, Zoom %3").arg(size).arg(s.GroesseIndex).arg(s.Zoom));
        if (field("Edit4")->text() != QString::number(size))
            return fail(QStringLiteral("size field '%1' while the size is %2").arg(field("Edit4")->text()).arg(size));
        // The automatic size is only demanded once no field holds raw typing, because until then n
        // and l may not yet take the typed values.
        if (!rawField_ && mainControl<platform::CheckBox>("CheckBox1")->isChecked() && size != automaticSize(s.n, s.l))
            return fail(QStringLiteral("'automatic' checked but size %1 for n=%2 l=%3").arg(size).arg(s.n).arg(s.l));

        // Redraw bookkeeping: between actions no pass runs.
        if (s.Bereit != 1)
            return fail("Bereit is not 1 between actions");
        // Each redraw request is a flag that may only be 0 or 1.
        for (uint8_t request : {s.NeuPunktdichte, s.NeuFarbig, s.Neu3D, s.NeuKugel, s.NeuRadial, s.NeuFormel})
            if (request > 1)
                return fail("a redraw request is neither 0 nor 1");
        if (!form->Label1->caption().startsWith("State:"))
            return fail("status line '" + form->Label1->caption() + "'");
        const int maximised = s.MaxFenster;
        // MaxFenster must lie in 0..6 and never be 4.
        if (maximised < 0 || maximised > 6 || maximised == 4)
            return fail(QStringLiteral("MaxFenster %1").arg(maximised));
        const int radialMode = mainControl<platform::RadioGroup>("RadioGroup1")->itemIndex();
        if (radialMode < 0 || radialMode > 2)
            return fail(QStringLiteral("radial mode %1").arg(radialMode));

        // The particle pair keeps the length unit and energy defined.
        if (s.Bahnladung > -1.0 || s.Kernladung < 1.0 || !(s.Bahnmasse > 0.0) || !(s.Kernmasse > 0.0) ||
            !std::isfinite(s.Bahnmasse) || !std::isfinite(s.Kernmasse) || !std::isfinite(s.Laengeneinheit) ||
            !(s.Laengeneinheit > 0.0))
            return fail(QStringLiteral("particle pair: orbit %1 e %2 kg, nucleus %3 e %4 kg, length unit %5 m")
                            .arg(s.Bahnladung)
                            .arg(s.Bahnmasse)
                            .arg(s.Kernladung)
                            .arg(s.Kernmasse)
                            .arg(s.Laengeneinheit));
        // (The unit line Edit6 takes typing, so only the energy line is read.)
        const QString energy = mainControl<platform::Label>("Label9")->caption();
        if (spellsNonNumber(energy))
            return fail("energy line '" + energy + "'");
        return true;
    }

    // Set by checkCompletedPass and reported by the next checkPromises; nothing here clears it.
    QString passBroken_;
    // While this is set, the quantum-number, term-display and automatic-size checks are skipped.
    platform::Edit* rawField_ = nullptr;  // a quantum-number field typed into and not yet left
    // Passed to frameAction to allow or leave out closing views.
    bool closeViews_;
    // Read by answerParticleDialog to keep or replace masses written with an exponent.
    bool extremeMasses_;
};

TEST(RandomActions, TheViewerKeepsItsPromisesUnderRandomUse) {
    // The seed and step count given here are the defaults, used when the environment does not set
    // them.
    const auto settings = testsupport::RandomActionSettings::fromEnvironment(20261213, 300);
    ViewerMonkey monkey(settings.seed, testsupport::actionKindEnabled("RANDOM_ACTION_CLOSE_VIEWS"),
                        testsupport::actionKindEnabled("RANDOM_ACTION_EXTREME_MASSES"));
    // The lambda adds the notifier's beep count, as text, to what the run reports.
    testsupport::runRandomActions(monkey, monkey.form, settings,
                                  [&] { return std::to_string(monkey.notifier.beeps) + " beeps"; });
}

}  // namespace

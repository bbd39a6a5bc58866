// Seeded random actions on the whole scattering program, driven through its
// object names as a user would, with the program's promises checked after
// every action.
//
// Replay or run longer: RANDOM_ACTION_SEED=<seed> RANDOM_ACTION_STEPS=<n>
// streuwerk_tests --gtest_filter='RandomActions.*'. RANDOM_ACTION_CLOSE_VIEWS=0
// leaves out closing the mode windows with their frames' close buttons (the
// graph window is closed either way; a closed window stays away until its
// mode is entered again); RANDOM_ACTION_FULL_BINS=0 keeps loaded
// files from filling both sides of an angle up to 32 bits.

#include "common/RandomActionDriver.h"
#include "common/TestSupport.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/HelpViewer.h"
#include "platform/Label.h"
#include "platform/MdiForm.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"
#include "streuwerk/physics/DataFile.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AnimationPanel.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/SimulationPanel.h"
#include "streuwerk/windows/SourceShape.h"
#include "streuwerk/windows/TrajectoryPanel.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace streuwerk;
using testsupport::RandomActions;

namespace {

// Derived from the mode menu items rather than stored: mode() returns Trajectory when Berechnung
// is checked, Simulation when Simulation is checked, and Animation otherwise, so an unchecked menu
// still reads as Animation here and is caught only by the exactly-one check in checkPromises.
enum class Mode { Animation, Trajectory, Simulation };

// What a successful load must leave in the program: the data as the file
// holds them, the charge limited by its scroll bar.
struct ExpectedData {
    // Compared with ScatteringState::TotalSimulated after a load; writeCraftedFile draws it from
    // zero, just below kMaxSimulated, or up to 5,000,000.
    int32_t totalSimulated = 0;
    int charge = 79;
    // Reduced to a bool because any nonzero value in the file counts as known; checkPromises
    // compares it with ChargeKnown != 0.
    bool chargeKnown = true;
    // Holds bins -179..179 at index bin + 179, so bin -179 is index 0, bin 0 is index 179 and bin
    // 179 is index 358.
    std::array<int32_t, 359> counts{};
};

// Each override is a hook of RandomActionDriver: act performs one seeded action, while
// beforeAction and afterAction bracket it to log only the boxes that action produced.
// checkPromises then judges the resulting program state, using per-action flags that act resets
// and dataFileAction or afterAction set.
class ScatteringMonkey : public testsupport::RandomActionDriver {
public:
    ScatteringMonkey(uint32_t seed, bool closeModeWindows, bool fullBins)
        : RandomActionDriver(seed), closeModeWindows_(closeModeWindows), fullBins_(fullBins) {
        main = CreateStreuwerk();
        // Every file dialog the program opens is answered with chosenFile_, as dataFileAction last
        // set it; an empty name stands for a cancelled dialog.
        platform::setFileChooser([this](const platform::FileRequest&) { return chosenFile_; });
        main->activateWindow();
    }
    ~ScatteringMonkey() override {
        // The main window is deleted while the chooser still refers to this driver; clearing the
        // chooser afterwards leaves no callback into a destroyed driver.
        delete main;
        platform::setFileChooser({});
    }

    ScatteringMainWindow* main = nullptr;

private:
    void beforeAction() override {
        // Box counts before the action, so afterAction starts its loops at the first box this
        // action showed.
        messages_ = notifier.informations.size();
        questions_ = notifier.confirmations.size();
    }

    // Logs the boxes the action showed and notes a transfer into a memory.
    void afterAction() override {
        const qsizetype messages = messages_, questions = questions_;
        // Only the new information boxes are logged, and an exact match with the transfer message
        // for memory 1 or 2 records that memory in transferred_ for checkPromises.
        for (qsizetype i = messages; i < notifier.informations.size(); ++i) {
            random.log("  message: " + notifier.informations[i]);
            for (int memory : {1, 2})
                if (notifier.informations[i] ==
                    QStringLiteral("Daten wurden in den Speicher %1 übertragen!").arg(memory))
                    transferred_ = memory;
        }
        for (qsizetype i = questions; i < notifier.confirmations.size(); ++i) {
            const size_t k = size_t(i - questions);
            // The k-th new confirmation was answered with answers_[k]; any confirmation past the
            // prepared answers is logged as Yes.
            const bool yes = k >= answers_.size() || answers_[k];
            random.log("  question: " + notifier.confirmations[i] + (yes ? " - Yes" : " - No"));
        }
        // A one-line trace of the counters after every action, to follow a failing seed step by
        // step.
        random.trace(QStringLiteral("n=%1 charge=%2 shown=%3 stopped=%4")
                         .arg(scatteringState().TotalSimulated)
                         .arg(scatteringState().SimCharge)
                         .arg(scatteringState().ChargeKnown)
                         .arg(scatteringState().SimStopped));
        // The status caption is logged only when it changed, which keeps long runs readable.
        if (main->Label1->caption() != status_) {
            status_ = main->Label1->caption();
            random.log("  status: " + status_);
        }
    }

    template <typename T>
    T* control(QObject* parent, const char* name) {
        return testsupport::find<T>(parent, name);
    }
    QAction* item(const char* name) { return testsupport::find<QAction>(main, name); }
    // Panels are looked up by object name on every call instead of being cached, so a panel the
    // program recreates is still found.
    SimulationPanel* simulationPanel() { return main->findChild<SimulationPanel*>("Panel1"); }
    TrajectoryPanel* trajectoryPanel() { return main->findChild<TrajectoryPanel*>("SpeedPanel"); }
    AnimationPanel* animationPanel() { return main->findChild<AnimationPanel*>("Panel3"); }
    // Returns null when no form of that name sits under the MDI area; checkPromises relies on that
    // to test whether a mode window exists.
    platform::MdiForm* window(const char* name) { return main->mdiArea()->findChild<platform::MdiForm*>(name); }

    Mode mode() {
        if (item("Berechnung")->isChecked())
            return Mode::Trajectory;
        if (item("Simulation")->isChecked())
            return Mode::Simulation;
        return Mode::Animation;
    }

    // The answers the next confirmation boxes get.
    void answerRandomly() {
        // Three answers are prepared before each action and handed to the notifier in order;
        // answers_ keeps the same list so afterAction can log which answer each question got.
        answers_.clear();
        for (int i = 0; i < 3; ++i)
            answers_.push_back(random.chance(0.5));
        notifier.answers.assign(answers_.begin(), answers_.end());
    }

    void pressButton(QWidget* dialog, const char* name) {
        // A button the dialog lacks is skipped silently, which lets dialogs with different button
        // sets share the same calls.
        if (auto* button = dialog->findChild<QPushButton*>(name)) {
            random.log(QStringLiteral("  %1 %2").arg(dialog->objectName(), name));
            button->click();
        }
    }

    // Answers the program's dialogs at random; the comparison result may
    // also get an estimate, its solution and its help.
    void answerDialog(QWidget* modal) {
        if (modal->objectName() == "ergebnisdialog") {
            // The comparison result's guess bar is moved zero to three times before any button is
            // pressed.
            auto* guess = modal->findChild<platform::ScrollBar*>("ScrollBar1");
            for (int i = random.between(0, 3); i > 0 && guess; --i)
                moveAtRandom(guess);
            if (random.chance(0.5)) {
                // The answerer is created before BitBtn1 is pressed so the dialog that button
                // opens is answered through answerDialog as well; it lives only until the end of
                // this if block.
                testsupport::ModalAnswerer solution([this](QWidget* shown) { answerDialog(shown); });
                pressButton(modal, "BitBtn1");
            }
            if (random.chance(0.1)) {
                pressButton(modal, "HelpBtn");
                // The help viewer is closed right away so it does not stay open over the rest of
                // the dialog.
                platform::helpViewer().close();
            }
            // In one case out of five OK is not pressed, and the dialog is then logged as rejected
            // below.
            if (random.chance(0.8))
                pressButton(modal, "OKBtn");
        } else if (modal->objectName() == "BtnBottomDlg") {
            if (random.chance(0.2))
                pressButton(modal, "HelpBtn");
            // The help button is pressed one time in five, followed by OK or Cancel with equal
            // chance.
            pressButton(modal, random.chance(0.5) ? "OKBtn" : "CancelBtn");
        } else {
            // One of two button names is tried; if the dialog has only the other one, pressButton
            // skips it and nothing is pressed.
            pressButton(modal, random.chance(0.8) ? "OKBtn" : "OKButton");
        }
        if (modal->isVisible())
            random.log("  " + modal->objectName() + " rejected");
    }

    void triggerMenuItem(const char* name) {
        // Only the two help items are passed with hasKey set; every other menu item is triggered
        // without it.
        const bool hasKey = QString(name) == "Programmbedienung1" || QString(name) == "Streuwerkstreuung1";
        RandomActionDriver::triggerMenuItem(item(name), hasKey, [this](QWidget* modal) { answerDialog(modal); });
    }

    void tick() {
        random.log("Timer1 tick");
        // The timeout signal is invoked directly, so one timer step runs at once without waiting
        // for the interval, and a seed replays the same sequence of steps.
        QMetaObject::invokeMethod(testsupport::find<QTimer>(main, "Timer1"), "timeout");
    }

    // --- data files in a temporary folder
    QString fileName(const QString& name) const { return folder_.filePath(name); }

    // What a successful save is expected to write. The charge is read from ScrollBar6's position
    // rather than from SimCharge; checkPromises keeps the two equal.
    ExpectedData snapshotForSave() {
        const ScatteringState& s = scatteringState();
        ExpectedData data;
        data.totalSimulated = s.TotalSimulated;
        data.charge = simulationPanel()->ScrollBar6->position();
        data.chargeKnown = s.ChargeKnown != 0;
        for (int bin = -179; bin <= 179; ++bin)
            data.counts[size_t(bin + 179)] = s.Counts[bin];
        return data;
    }

    // A valid file of random content, now and then at the maximum of
    // particles or with nearly full bins.
    void writeCraftedFile(const QString& path) {
        SimulationData data;
        // Kind 0 (one draw in four) lies within 5000 of kMaxSimulated, kind 1 is zero, and kinds 2
        // and 3 lie anywhere up to 5,000,000.
        const int kind = random.below(4);
        data.totalSimulated = kind == 0   ? ScatteringState::kMaxSimulated - random.between(0, 5000)
                              : kind == 1 ? 0
                                          : random.between(0, 5000000);
        // In 70% of files the charge lies in 39..100; otherwise it is any int16 value, which the
        // expected data clamp below.
        data.charge = int16_t(random.chance(0.7) ? random.between(39, 100) : random.between(-32768, 32767));
        // The flag is 1 in 70% of files, otherwise 0 or a value in -5..5, so several nonzero
        // values all have to mean a known charge.
        data.chargeKnown = int16_t(random.chance(0.7) ? 1 : random.chance(0.5) ? 0 : random.between(-5, 5));
        for (int bin = -179; bin <= 179; ++bin) {
            // One bin in ten gets a nearly full count, two in ten get up to a million, and the
            // rest up to 2000.
            const int size = random.below(10);
            // Both sides of an angle together may fill 32 bits.
            const int32_t nearlyFull = fullBins_ ? 1073741823 : 100000000;
            data.count(bin) = size == 0  ? nearlyFull - random.between(0, 100)
                              : size < 3 ? random.between(0, 1000000)
                                         : random.between(0, 2000);
        }
        QFile file(path);
        // ASSERT_TRUE returns from this void function on failure, so expected_ is then left
        // unchanged.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(formatDataFile(data));
        ExpectedData expected;
        expected.totalSimulated = data.totalSimulated;
        // Clamped as the charge scroll bar limits it: -500 becomes 39 and 30000 becomes 100.
        expected.charge = std::clamp(int(data.charge), 39, 100);
        expected.chargeKnown = data.chargeKnown != 0;
        for (int bin = -179; bin <= 179; ++bin)
            expected.counts[size_t(bin + 179)] = data.count(bin);
        // Recorded under the path, so a later load of this file is compared with exactly this
        // content.
        expected_[path] = expected;
    }

    // A file the reader must refuse: too short, words, negative bins.
    void writeDamagedFile(const QString& path) {
        QByteArray text;
        // Half the time the length is random in 0..400 lines, which includes an empty file;
        // otherwise it is fixed at 362 lines.
        const int lines = random.chance(0.5) ? random.between(0, 400) : 362;
        for (int i = 0; i < lines; ++i) {
            const int kind = random.below(12);
            // Each line is a word, a negative number or empty in one case out of twelve each, and
            // a small number otherwise; line endings mix CRLF and LF.
            text += kind == 0   ? QByteArray("abc")
                    : kind == 1 ? QByteArray("-7")
                    : kind == 2 ? QByteArray("")
                                : QByteArray::number(random.between(0, 100));
            text += random.chance(0.95) ? "\r\n" : "\n";
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Dropping the entry makes a successful load of this file count as unexpected in
        // dataFileAction.
        expected_.remove(path);
    }

    void dataFileAction() {
        const bool saving = random.chance(0.4);
        // Choice 0 cancels the dialog and choice 1 points into a folder that does not exist;
        // choices 2..9 reuse four names, so saves and loads often meet the same file.
        const int choice = random.below(10);
        if (choice == 0)
            chosenFile_.clear();  // the dialog cancelled
        else if (choice == 1)
            chosenFile_ = fileName("no folder/here.dat");
        else
            chosenFile_ = fileName(QStringLiteral("data%1.dat").arg(random.below(4)));
        // Only loads write a file first: content 0 or 1 is crafted and content 2 is damaged, while
        // 3 and 4 leave whatever an earlier step left there, or no file at all.
        if (!saving && choice >= 2) {
            const int content = random.below(5);
            if (content <= 1)
                writeCraftedFile(chosenFile_);
            else if (content == 2)
                writeDamagedFile(chosenFile_);
        }
        // Set after act cleared the flag, so error boxes pass checkPromises only for this kind of
        // action.
        expectErrors_ = true;  // damaged files and unwritable folders are reported
        if (saving) {
            // The snapshot is taken before the menu item runs, so it reflects the state being
            // saved.
            const ExpectedData snapshot = snapshotForSave();
            const qsizetype messages = notifier.informations.size();
            triggerMenuItem("Speichern1");
            // The file's expected content is replaced only when the last new box is the
            // save-success message; a failed save leaves the previous entry in place.
            if (notifier.informations.size() > messages &&
                notifier.informations.last() == QStringLiteral("Daten erfolgreich gespeichert!"))
                expected_[chosenFile_] = snapshot;
            random.log("  saved as '" + chosenFile_ + "'");
        } else {
            const qsizetype messages = notifier.informations.size();
            triggerMenuItem("Laden1");
            random.log("  loaded '" + chosenFile_ + "'");
            // After a load reported as successful, justLoaded_ holds the content written for that
            // path, or stays empty if nothing is known about it.
            if (notifier.informations.size() > messages &&
                notifier.informations.last() == QStringLiteral("Daten erfolgreich geladen!"))
                justLoaded_ = expected_.contains(chosenFile_) ? std::optional(expected_[chosenFile_])
                                                              : std::optional<ExpectedData>();
            // A reported success for a file with no known content, such as a damaged one, is
            // flagged for checkPromises to fail.
            if (!justLoaded_ && notifier.informations.size() > messages &&
                notifier.informations.last() == QStringLiteral("Daten erfolgreich geladen!"))
                unexpectedLoad_ = true;
        }
    }

    void act() override {
        // The per-action flags are reset before anything happens, so checkPromises judges only the
        // action chosen below.
        answerRandomly();
        expectErrors_ = false;
        justLoaded_.reset();
        unexpectedLoad_ = false;
        // Of the 22 cases, 5..8 and the default 15..21 call modeAction, which with half of case 0
        // gives about 11.5 in 22, roughly half of all actions.
        switch (random.below(22)) {
            case 0: {
                if (random.chance(0.5)) {
                    modeAction();
                    break;
                }
                // The simulation mode has the most to try.
                const char* modes[] = {"Trickfil1", "Berechnung", "Simulation", "Simulation"};
                // Simulation appears twice, so half of the mode switches enter it.
                triggerMenuItem(modes[random.below(4)]);
                break;
            }
            case 1:
            case 2:
            case 3: tick(); break;
            case 4: {
                const int ms = random.between(0, 120);
                random.log(QStringLiteral("wait %1 ms").arg(ms));
                // A real wait lets the program's own timers and queued events run, unlike tick,
                // which runs exactly one step.
                QTest::qWait(ms);
                break;
            }
            case 5:
            case 6:
            case 7: modeAction(); break;
            case 8: modeAction(); break;
            case 9: {  // data menu
                const char* items[] = {"Spektrum1Leer1", "Spektrum2leer1", "Spektrenteilen1"};
                if (random.chance(0.4)) {
                    dataFileAction();
                } else {
                    const char* name = items[random.below(3)];
                    triggerMenuItem(name);
                }
                break;
            }
            case 10: {  // options
                const char* items[] = {"schwarz1", "blau1", "rot1", "grn1", "gelb1", "N11", "N21", "N31"};
                triggerMenuItem(items[random.below(8)]);
                break;
            }
            case 11: {  // windows and help
                const char* items[] = {"auffrischen1", "About1", "Programmbedienung1", "Streuwerkstreuung1"};
                triggerMenuItem(items[random.below(4)]);
                // In 40% of these actions the help viewer stays open into the following actions.
                if (random.chance(0.6))
                    platform::helpViewer().close();
                break;
            }
            case 12:
            case 13: {  // a child window's frame
                QList<platform::MdiForm*> forms;
                // Only frames that hold an MdiForm are candidates; other MDI children are ignored.
                for (QMdiSubWindow* frame : main->mdiArea()->subWindowList())
                    if (auto* form = qobject_cast<platform::MdiForm*>(frame->widget()))
                        forms << form;
                if (forms.isEmpty())
                    break;
                platform::MdiForm* form = forms[random.below(int(forms.size()))];
                // Mode windows may be closed only when closeModeWindows_ is set, while the graph
                // window may always be closed.
                const bool mayClose = closeModeWindows_ || form->objectName() == "Graph";
                // The name is copied before frameAction because closing frees the form.
                const QString name = form->objectName();
                if (frameAction(form, mayClose))
                    closedByUser_.insert(name);
                break;
            }
            case 14: {  // a resize
                // The size is drawn first; 80% of the time it goes to a random child frame when
                // one exists, and otherwise to the main window.
                const QSize size = random.windowSize();
                QList<QMdiSubWindow*> frames = main->mdiArea()->subWindowList();
                if (random.chance(0.8) && !frames.isEmpty()) {
                    QMdiSubWindow* frame = frames[random.below(int(frames.size()))];
                    random.log(QStringLiteral("%1 resized to %2x%3")
                                   .arg(frame->widget()->objectName())
                                   .arg(size.width())
                                   .arg(size.height()));
                    frame->resize(size);
                } else {
                    resizeMainWindow(main, size);
                }
                break;
            }
            default: modeAction(); break;
        }
    }

    // The controls of the tool panel of the current mode.
    void modeAction() {
        switch (mode()) {
            case Mode::Animation: animationAction(); break;
            case Mode::Trajectory: trajectoryAction(); break;
            case Mode::Simulation: simulationAction(); break;
        }
    }

    void animationAction() {
        AnimationPanel* panel = animationPanel();
        // Cases 0 to 3 press a control, and case 4 runs 1..30 timer steps.
        switch (random.below(5)) {
            case 0:
                random.log("animation Start/Stop");
                control<QPushButton>(panel, "BitBtn6")->click();
                break;
            case 1:
            case 2: {
                auto* spin = control<platform::SpinButton>(panel, "SpinButton1");
                const bool up = random.chance(0.5);
                const int clicks = random.between(1, 6);
                random.log(QStringLiteral("activity %1 x%2").arg(up ? "up" : "down").arg(clicks));
                for (int i = 0; i < clicks; ++i)
                    (up ? spin->upButton() : spin->downButton())->click();
                break;
            }
            case 3: {
                auto* group = control<platform::RadioGroup>(panel, "RadioGroup1");
                // Any item of the radio group, however many it holds.
                const int choice = random.below(group->count());
                random.log(QStringLiteral("scintillations item %1").arg(choice));
                group->button(choice)->click();
                break;
            }
            default:
                for (int i = random.between(1, 30); i > 0; --i)
                    tick();
                break;
        }
    }

    void trajectoryAction() {
        TrajectoryPanel* panel = trajectoryPanel();
        // Cases 0..6 use a control, and cases 7 and 8 end in timer steps.
        switch (random.below(9)) {
            case 0:
            case 1: {
                const char* bars[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar9"};
                moveAtRandom(control<platform::ScrollBar>(panel, bars[random.below(4)]));
                break;
            }
            case 2: {
                random.log("single shot");
                control<QPushButton>(panel, "BitBtn3")->click();
                // After the shot, 0..40 timer steps let the path advance.
                for (int i = random.between(0, 40); i > 0; --i)
                    tick();
                break;
            }
            case 3:
                random.log("family of paths");
                control<QPushButton>(panel, "BitBtn4")->click();
                break;
            case 4:
                random.log("erase paths");
                control<QPushButton>(panel, "BitBtn5")->click();
                break;
            case 5: {
                const char* zoom = random.chance(0.5) ? "BitBtn1" : "BitBtn2";
                auto* button = control<QPushButton>(panel, zoom);
                // A disabled zoom button is logged but not clicked.
                random.log(QStringLiteral("zoom %1%2").arg(zoom, button->isEnabled() ? "" : " (disabled)"));
                if (button->isEnabled())
                    button->click();
                break;
            }
            case 6:
            case 7: {  // the source shape: dragged with the left button, shot with the right one
                auto* shape = main->findChild<SourceShape*>("RadioProbe");
                // The shape may be absent or hidden, and then the action does nothing.
                if (!shape || !shape->isVisible())
                    break;
                if (random.chance(0.3)) {
                    random.log("right click on the source");
                    QTest::mouseClick(shape, Qt::RightButton);
                } else {
                    const int dy = random.between(-300, 300);
                    random.log(QStringLiteral("drag the source by %1 px").arg(dy));
                    QTest::mousePress(shape, Qt::LeftButton, {}, QPoint(3, 3));
                    // The move event is built by hand so that its buttons report the held left
                    // button while the pointer moves dy pixels, with dy in -300..300.
                    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3 + dy), shape->mapToGlobal(QPointF(3, 3 + dy)),
                                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(shape, &move);
                    // A timer step while the button is still held lets the program react in the
                    // middle of the drag.
                    tick();
                    // One drag in five is never released, which leaves the button held into later
                    // actions.
                    if (random.chance(0.8))
                        QTest::mouseRelease(shape, Qt::LeftButton, {}, QPoint(3, 3 + dy));
                }
                tick();
                break;
            }
            default:
                for (int i = random.between(1, 30); i > 0; --i)
                    tick();
                break;
        }
    }

    void simulationAction() {
        SimulationPanel* panel = simulationPanel();
        // Case 8 is the file menu, 9 and 10 are transfers, 0..4 use panel controls, and 5..7 run
        // 1..5 timer steps.
        switch (random.below(11)) {
            case 8: dataFileAction(); break;
            case 9:
            case 10: {
                // Often as a student would: count a little, then keep it.
                if (random.chance(0.5)) {
                    // Start is pressed only when the button does not already read Stop, so the
                    // data are counting during the 1..3 steps that follow.
                    if (panel->SimulStartStop->text() != "Stop") {
                        random.log("simulation " + panel->SimulStartStop->text());
                        control<QPushButton>(panel, "SimulStartStop")->click();
                    }
                    for (int i = random.between(1, 3); i > 0; --i)
                        tick();
                }
                const char* items[] = {"Spektrum1Leer1", "Spektrum2leer1", "Spektrenteilen1"};
                triggerMenuItem(items[random.below(3)]);
                break;
            }
            case 0:
            case 1:
                random.log("simulation " + panel->SimulStartStop->text());
                control<QPushButton>(panel, "SimulStartStop")->click();
                break;
            case 2:
                random.log("erase");
                control<QPushButton>(panel, "Neu")->click();
                break;
            case 3: {
                auto* bar = control<platform::ScrollBar>(panel, "ScrollBar6");
                // With an unknown charge the bar can be hidden, and then it is left alone.
                if (!bar->isVisible()) {
                    random.log("ScrollBar6 hidden");
                    break;
                }
                moveAtRandom(bar);
                break;
            }
            case 4:
                random.log("unknown charge box");
                control<platform::CheckBox>(panel, "CheckBox1")->click();
                break;
            default:
                for (int i = random.between(1, 5); i > 0; --i)
                    tick();
                break;
        }
    }

    bool checkPromises() override {
        const ScatteringState& s = scatteringState();
        // Any modal still open after an action fails the run.
        if (QWidget* modal = QApplication::activeModalWidget())
            return fail("a modal window stayed open: " + modal->objectName());
        // Error boxes pass only when the action expected them; the list is cleared each time, so
        // only new errors count next time.
        if (!expectErrors_ && !notifier.errors.isEmpty())
            return fail("error box: " + notifier.errors.join(" | "));
        notifier.errors.clear();

        // Exactly one mode, its panel and its windows.
        const int checkedModes = int(item("Trickfil1")->isChecked()) + int(item("Berechnung")->isChecked()) +
                                 int(item("Simulation")->isChecked());
        if (checkedModes != 1)
            return fail(QStringLiteral("%1 modes checked").arg(checkedModes));
        const Mode now = mode();
        // Each panel must be hidden exactly when its mode is not the current one.
        if (animationPanel()->isHidden() != (now != Mode::Animation) ||
            trajectoryPanel()->isHidden() != (now != Mode::Trajectory) ||
            simulationPanel()->isHidden() != (now != Mode::Simulation))
            return fail("the tool panel does not match the mode");
        struct Expected {
            const char* name;
            bool exists;
        };
        const Expected windows[] = {{"trickFilmwindow", now == Mode::Animation},
                                    {"szintillation", now == Mode::Animation},
                                    {"Berechnungwindow", now == Mode::Trajectory},
                                    {"Form1", now == Mode::Simulation}};
        // A mode's windows exist from its entry on, unless the user closed
        // them (closing frees a window; entering a mode creates its windows).
        if (now != lastMode_)
            closedByUser_.clear();
        lastMode_ = now;
        for (const Expected& w : windows) {
            const bool exists = window(w.name) != nullptr;
            // A window found again is removed from the set, so a later absence fails once more.
            if (exists)
                closedByUser_.remove(w.name);
            // A missing window passes only if the user closed it since entering this mode; a
            // window left over from another mode always fails.
            if (exists != w.exists && !(w.exists && closedByUser_.contains(w.name)))
                return fail(QStringLiteral("window %1 %2").arg(w.name, w.exists ? "missing" : "left over"));
        }
        if (now != Mode::Simulation && window("Graph"))
            return fail("the graph outlives the simulation mode");
        // A running simulation requires the simulation mode and the text Stop on its button.
        if (!s.SimStopped && (now != Mode::Simulation || simulationPanel()->SimulStartStop->text() != "Stop"))
            return fail("the simulation runs outside its mode or without 'Stop' on its button");
        if (s.AnimationRunning && now != Mode::Animation)
            return fail("the animation runs outside its mode");
        if (s.TrajectoryRunning && now != Mode::Trajectory)
            return fail("a trajectory runs outside its mode");

        // The result store.
        if (s.TotalSimulated < 0 || s.TotalSimulated > ScatteringState::kMaxSimulated)
            return fail(QStringLiteral("TotalSimulated %1").arg(s.TotalSimulated));
        // Bins -181..181 must never be negative, and the four outer ones must stay zero.
        for (int bin = -181; bin <= 181; ++bin)
            if (s.Counts[bin] < 0)
                return fail(QStringLiteral("Counts[%1] = %2").arg(bin).arg(s.Counts[bin]));
        for (int bin : {-181, -180, 180, 181})
            if (s.Counts[bin] != 0)
                return fail(QStringLiteral("Counts[%1] = %2 outside the counted bins").arg(bin).arg(s.Counts[bin]));
        // MaxBin must name a counted bin and MaxCount must not be negative.
        if (s.MaxBin < -179 || s.MaxBin > 179 || s.MaxCount < 0)
            return fail(QStringLiteral("MaxBin %1, MaxCount %2").arg(s.MaxBin).arg(s.MaxCount));
        for (const auto* memory : {&s.Memory1, &s.Memory2})
            for (int32_t value : *memory)
                if (value < 0)
                    return fail("a memory holds a negative count");
        for (const char* name : {"Spektrum1Leer1", "Spektrum2leer1"}) {
            const QString caption = item(name)->text();
            // Character 8 of each item name gives the memory number: "Spektrum1Leer1" has '1'
            // there and "Spektrum2leer1" has '2'.
            const QString number = name[8] == '1' ? "1" : "2";
            // A memory item reads either as the empty form or as a caption beginning with its
            // number and Z=.
            if (caption != "Data -> Memory &" + number + " (empty)" &&
                !caption.startsWith("Speicher " + number + ": Z="))
                return fail("memory item '" + caption + "'");
        }

        // The charge of the simulation.
        platform::ScrollBar* chargeBar = simulationPanel()->ScrollBar6;
        // The bar must stay in 39..100, and SimCharge must follow its position exactly.
        if (chargeBar->position() < 39 || chargeBar->position() > 100 || s.SimCharge != chargeBar->position())
            return fail(QStringLiteral("charge bar %1, SimCharge %2").arg(chargeBar->position()).arg(s.SimCharge));
        // Only once SpeedTested is set must an unknown charge show up as a checked box, a hidden
        // bar and the question-mark text, and a known one as the opposite.
        if (s.SpeedTested) {
            const bool hidden = s.ChargeKnown == 0;
            if (simulationPanel()->CheckBox1->isChecked() != hidden || chargeBar->isHidden() != hidden ||
                (hidden && simulationPanel()->Edit6->text() != "Charge of Nucleus: ?"))
                return fail(QStringLiteral("hidden charge: ChargeKnown %1, box %2, bar hidden %3, text '%4'")
                                .arg(s.ChargeKnown)
                                .arg(simulationPanel()->CheckBox1->isChecked())
                                .arg(chargeBar->isHidden())
                                .arg(simulationPanel()->Edit6->text()));
        }

        // Trajectory and animation settings.
        const double widths[] = {100, 200, 400, 800, 1600, 3200, 6400};
        // ViewWidth doubles from 100 up to 6400 and may take no other value.
        if (std::find(std::begin(widths), std::end(widths), s.ViewWidth) == std::end(widths))
            return fail(QStringLiteral("ViewWidth %1").arg(s.ViewWidth));
        platform::ScrollBar* impact = trajectoryPanel()->ScrollBar1;
        // The impact bar spans ±ViewWidth/4, for example ±25 at 100 and ±1600 at 6400.
        if (impact->maximum() != std::lround(s.ViewWidth / 4) || impact->minimum() != -impact->maximum())
            return fail(QStringLiteral("impact range %1..%2 at view width %3")
                            .arg(impact->minimum())
                            .arg(impact->maximum())
                            .arg(s.ViewWidth));
        // The trajectory charge follows ScrollBar9 and stays in 40..99.
        if (s.TrajectoryCharge != trajectoryPanel()->ScrollBar9->position() || s.TrajectoryCharge < 40 ||
            s.TrajectoryCharge > 99)
            return fail(QStringLiteral("TrajectoryCharge %1").arg(s.TrajectoryCharge));
        if (s.ActivityLevel != 1 && s.ActivityLevel != 3 && s.ActivityLevel != 6)
            return fail(QStringLiteral("ActivityLevel %1").arg(s.ActivityLevel));
        if (s.FlightTicks < 0 || s.PenWidth < 0 || s.PenWidth > 3)
            return fail(QStringLiteral("FlightTicks %1, PenWidth %2").arg(s.FlightTicks).arg(s.PenWidth));
        // Exactly one pen colour item and exactly one pen width item must be checked.
        const int colours = int(item("schwarz1")->isChecked()) + int(item("blau1")->isChecked()) +
                            int(item("rot1")->isChecked()) + int(item("grn1")->isChecked()) +
                            int(item("gelb1")->isChecked());
        const int widthsChecked =
            int(item("N11")->isChecked()) + int(item("N21")->isChecked()) + int(item("N31")->isChecked());
        if (colours != 1 || widthsChecked != 1)
            return fail("pen colour or width not checked exactly once");
        if (!main->Label1->caption().startsWith("State:"))
            return fail("status line '" + main->Label1->caption() + "'");

        // A transfer keeps n and both sides of every angle, and names them.
        if (transferred_ != 0) {
            const int memory = transferred_;
            // The flag is consumed here, so only the check right after the transfer compares the
            // memory with the state.
            transferred_ = 0;
            const auto& kept = memory == 1 ? s.Memory1 : s.Memory2;
            // Slot 0 keeps n, and slot k keeps both sides of angle k: Counts[30] = 5 and
            // Counts[-30] = 7 must give 12 at slot 30.
            if (kept[0] != s.TotalSimulated)
                return fail(
                    QStringLiteral("memory %1 holds n %2, not %3").arg(memory).arg(kept[0]).arg(s.TotalSimulated));
            for (int k = 1; k <= 179; ++k)
                if (kept[size_t(k)] != s.Counts[k] + s.Counts[-k])
                    return fail(QStringLiteral("memory %1 holds %2 at %3 degrees, not %4")
                                    .arg(memory)
                                    .arg(kept[size_t(k)])
                                    .arg(k)
                                    .arg(s.Counts[k] + s.Counts[-k]));
            // The caption shows the bar's position only when ChargeKnown is exactly 1; any other
            // value, including other nonzero ones, shows "?".
            const QString charge = s.ChargeKnown == 1 ? QString::number(chargeBar->position()) : QStringLiteral("?");
            const QString caption =
                QStringLiteral("Speicher %1: Z=%2; n=%3").arg(memory).arg(charge).arg(s.TotalSimulated);
            const QString shown = item(memory == 1 ? "Spektrum1Leer1" : "Spektrum2leer1")->text();
            if (shown != caption)
                return fail("memory item '" + shown + "', not '" + caption + "'");
        }

        // A loaded file is taken over exactly.
        if (unexpectedLoad_)
            return fail("a damaged file was loaded: '" + chosenFile_ + "'");
        if (justLoaded_) {
            const ExpectedData& e = *justLoaded_;
            // The charge is compared with the clamped value, and the flag only as zero or nonzero.
            if (s.TotalSimulated != e.totalSimulated || s.SimCharge != e.charge ||
                (s.ChargeKnown != 0) != e.chargeKnown)
                return fail(QStringLiteral("loaded n %1, charge %2, shown %3; the file holds %4, %5, %6")
                                .arg(s.TotalSimulated)
                                .arg(s.SimCharge)
                                .arg(s.ChargeKnown)
                                .arg(e.totalSimulated)
                                .arg(e.charge)
                                .arg(e.chargeKnown));
            for (int bin = -179; bin <= 179; ++bin)
                if (s.Counts[bin] != e.counts[size_t(bin + 179)])
                    return fail(QStringLiteral("loaded Counts[%1] = %2, the file holds %3")
                                    .arg(bin)
                                    .arg(s.Counts[bin])
                                    .arg(e.counts[size_t(bin + 179)]));
        }
        return true;
    }

    bool closeModeWindows_;
    // Compared with the current mode on every check; the first check in another mode empties
    // closedByUser_.
    Mode lastMode_ = Mode::Animation;
    QSet<QString> closedByUser_;  // mode windows closed since their mode was entered
    bool fullBins_;
    qsizetype messages_ = 0, questions_ = 0;  // boxes shown before the action
    QString status_;
    // The answers prepared for this action's confirmations, kept for logging.
    std::vector<bool> answers_;
    // Holds every file the run writes and is removed together with the driver.
    QTemporaryDir folder_;
    // What the file chooser returns; an empty name stands for cancelling.
    QString chosenFile_;
    QMap<QString, ExpectedData> expected_;  // the content of every file written
    // Set only after a successful load of a file with known content, and reset by act.
    std::optional<ExpectedData> justLoaded_;
    bool unexpectedLoad_ = false;
    int transferred_ = 0;  // the memory a transfer just filled
    // True only during a file action, when error boxes are allowed.
    bool expectErrors_ = false;
};

TEST(RandomActions, TheScatteringProgramKeepsItsPromisesUnderRandomUse) {
    // Its actions are cheap: a longer default run than the viewer's.
    const auto settings = testsupport::RandomActionSettings::fromEnvironment(20261213, 1000);
    // Both kinds of action stay enabled unless their variable turns them off.
    ScatteringMonkey monkey(settings.seed, testsupport::actionKindEnabled("RANDOM_ACTION_CLOSE_VIEWS"),
                            testsupport::actionKindEnabled("RANDOM_ACTION_FULL_BINS"));
    // The callback adds the number of information boxes shown to the run's report.
    testsupport::runRandomActions(monkey, monkey.main, settings,
                                  [&] { return std::to_string(monkey.notifier.informations.size()) + " messages"; });
}

}  // namespace

/*
 * Drives the simulation mode's Data menu and hidden-charge check box through the main window, then
 * checks the shared ScatteringState, the menu texts and the messages the RecordingNotifier
 * collects. Tests write counts and charges straight into state(), transfer them into memory 1 or
 * 2, compare the memories and judge a guessed charge in the result and solution dialogs. Modal
 * dialogs are answered by a zero-delay timer queued before the action, and that timer fires inside
 * the dialog's own event loop. DataFileMenuTest adds a file chooser that records each request's
 * kind and returns fileName, and covers saving, loading and refusing data files.
 */
#include "StreuwerkWindowFixture.h"
#include "common/TestSupport.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/ScrollBar.h"
#include "streuwerk/physics/DataFile.h"
#include "streuwerk/physics/MemoryComparison.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/ComparisonResultDialog.h"
#include "streuwerk/windows/MemoryConfirmDialog.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/SimulationPanel.h"
#include "streuwerk/windows/SolutionDialog.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <ostream>
#include <set>

// Readable texts in the test's failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

class DataMenuTest : public StreuwerkWindowFixture {
protected:
    void SetUp() override {
        StreuwerkWindowFixture::SetUp();
        enterSimulationMode(3000);
        // Transfers store this flag with the charge, so with 1 the memory items read Z=79 rather
        // than Z=?.
        state().ChargeKnown = 1;  // as the speed test leaves it
        // Lets the events queued by the mode entry run before the test body starts.
        QApplication::processEvents();
    }

    // Runs `answer` on the modal dialog that `action` opens.
    static void answerDialog(const std::function<void(QDialog*)>& answer, const std::function<void()>& action) {
        bool answered = false;
        // Queued before action() so that it fires inside the modal dialog's event loop, where
        // activeModalWidget() is that dialog. If no dialog opens, it fires during the
        // processEvents() below and the assertion fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A failed assertion only leaves this lambda; answered then stays false and the check
            // below reports it as well.
            ASSERT_NE(dialog, nullptr);
            answered = true;
            answer(dialog);
            // An answer that left the dialog open would keep action() from returning, so the
            // dialog is rejected here.
            if (dialog->isVisible())
                dialog->reject();
        });
        action();
        QApplication::processEvents();
        EXPECT_TRUE(answered) << "no dialog was shown";
    }

    // Runs `action`; a modal dialog that it opens fails the test and is closed.
    static void withoutDialog(const std::function<void()>& action) {
        QString opened;
        // Same timing as in answerDialog: it runs inside any modal loop that action() starts,
        // records the dialog's name and closes it so action() can return.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        action();
        QApplication::processEvents();
        EXPECT_EQ(opened, QString()) << "a dialog was shown";
    }

    // Hits on both sides of the beam, n particles.
    static void fillCounts(int32_t n, const std::function<int32_t(int)>& perSide) {
        ScatteringState& s = state();
        // Bins 1..179 are mirrored onto -1..-179; bin 0 and the bins beyond 179 keep what
        // clearCounts() left. Example: fillCounts(25000, k == 5 ? 21 : 0) sets Counts[5] and
        // Counts[-5] to 21 and TotalSimulated to 25000.
        s.clearCounts();
        for (int k = 1; k <= 179; ++k) {
            s.Counts[k] = perSide(k);
            s.Counts[-k] = perSide(k);
        }
        s.TotalSimulated = n;
    }

    // Sets the charge while no data are counted, so that nothing asks.
    void setCharge(int charge) {
        // With TotalSimulated at 0 there are no counted data, so the scroll bar move asks nothing.
        // The total is then restored, and the counts are never touched.
        const int32_t total = state().TotalSimulated;
        state().TotalSimulated = 0;
        main->Panel1->ScrollBar6->setPosition(charge);
        state().TotalSimulated = total;
    }

    void runBatches(int batches) {
        // Starts or resumes the simulation, then calls the timer handler directly once per batch
        // instead of waiting for Timer1. The simulation is left running.
        main->Panel1->SimulStartStop->click();
        for (int i = 0; i < batches; ++i)
            main->Timer1Timer();
    }

    // Any number other than 1 selects memory 2.
    QAction* memoryItem(int memory) const { return memory == 1 ? main->Spektrum1Leer1 : main->Spektrum2leer1; }
    const DataMemory& memoryData(int memory) const { return memory == 1 ? state().Memory1 : state().Memory2; }

    // The result dialog's texts as the comparison leaves them.
    struct ResultTexts {
        QString caption, result, count, guessLine;
        bool guessShown = false;
    };
    // Opens the comparison from the menu and reads the result dialog while it is shown: its title,
    // Label2 for the ratio, Label4 for the count of values, Label15 for the guess line, and
    // whether the guess section is visible.
    ResultTexts compare() {
        ResultTexts texts;
        answerDialog(
            [&](QDialog* dialog) {
                auto* result = static_cast<ComparisonResultDialog*>(dialog);
                texts = {result->windowTitle(), result->Label2->caption(), result->Label4->caption(),
                         result->Label15->caption(), result->guessSectionVisible()};
            },
            [&] { main->Spektrenteilen1->trigger(); });
        return texts;
    }

    // Judges `estimate` in the result dialog; the solution dialog's texts.
    struct SolutionTexts {
        QString verdict, memory, charge;
        bool hint = false;
    };
    // Works two dialogs deep. Inside the result dialog the estimate is set and BitBtn1 opens the
    // solution dialog, whose own zero-delay timer reads its texts and clicks OK. OK then closes
    // the result dialog, so each call leaves no dialog open.
    SolutionTexts judge(int estimate) {
        SolutionTexts texts;
        answerDialog(
            [&](QDialog* dialog) {
                auto* result = static_cast<ComparisonResultDialog*>(dialog);
                result->ScrollBar1->setPosition(estimate);
                EXPECT_EQ(result->Edit1->text(), QStringLiteral("Kernladungszahl:%1").arg(estimate));
                answerDialog(
                    [&](QDialog* shown) {
                        EXPECT_EQ(shown, main->Loesung);
                        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Lösung"));
                        texts = {main->Loesung->Label4->caption(), main->Loesung->Label1->caption(),
                                 main->Loesung->Label3->caption(), main->Loesung->hintShown()};
                        main->Loesung->OKBtn->click();
                    },
                    [&] { result->BitBtn1->click(); });
                result->OKBtn->click();
            },
            [&] { main->Spektrenteilen1->trigger(); });
        return texts;
    }

    // Collects informations, confirmations and errors, and answers confirmations from its answers
    // list; tests compare these lists before and after an action.
    testsupport::RecordingNotifier notifier;
};

TEST_F(DataMenuTest, AFirstTransferAsksNothingALaterOneAsksAndCancelKeepsTheMemory) {
    for (int memory : {1, 2}) {
        SCOPED_TRACE(memory);
        const QString number = QString::number(memory);
        EXPECT_EQ(memoryItem(memory)->text(), QStringLiteral("Data -> Memory &%1 (empty)").arg(memory));
        // Memory bin 5 adds both sides: 21 above plus the 12 set below gives 33, and bin 0 holds
        // the particle count.
        fillCounts(25000, [](int k) { return k == 5 ? 21 : 0; });
        state().Counts[-5] = 12;
        // The memory is still empty, so the first transfer asks nothing.
        withoutDialog([&] { memoryItem(memory)->trigger(); });
        EXPECT_EQ(memoryItem(memory)->text(), QStringLiteral("Speicher %1: Z=79; n=25000").arg(memory));
        EXPECT_EQ(memoryData(memory)[0], 25000);
        EXPECT_EQ(memoryData(memory)[5], 33);
        EXPECT_EQ(memory == 1 ? state().Memory1Charge : state().Memory2Charge, 79);
        EXPECT_EQ(memory == 1 ? state().Memory1ChargeKnown : state().Memory2ChargeKnown, 1);
        EXPECT_EQ(notifier.informations.last(),
                  QStringLiteral("Daten wurden in den Speicher %1 übertragen!").arg(memory));

        fillCounts(26000, [](int k) { return k == 5 ? 50 : 0; });
        // A cancelled transfer must add no message, so the count is taken before it.
        const int messages = int(notifier.informations.size());
        answerDialog(
            [&](QDialog* dialog) {
                EXPECT_EQ(dialog, main->BtnBottomDlg);
                EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Daten -> Spektrum 1"));
                EXPECT_EQ(main->BtnBottomDlg->Label1->caption(),
                          QStringLiteral("Sind sie sicher, daß sie die Daten in den"));
                EXPECT_EQ(main->BtnBottomDlg->Label2->caption(), QStringLiteral("Speicher ") + number);
                EXPECT_EQ(main->BtnBottomDlg->Label3->caption(), QStringLiteral("übertragen wollen?"));
                EXPECT_EQ(main->BtnBottomDlg->Label4->caption(),
                          QStringLiteral("Vorher im Speicher %1 vorhandene Daten gehen dadurch verloren").arg(memory));
                main->BtnBottomDlg->CancelBtn->click();
            },
            [&] { memoryItem(memory)->trigger(); });
        // Cancel leaves the first transfer in place: n = 25000 and 33 hits at 5°.
        EXPECT_EQ(memoryItem(memory)->text(), QStringLiteral("Speicher %1: Z=79; n=25000").arg(memory));
        EXPECT_EQ(memoryData(memory)[5], 33);
        EXPECT_EQ(notifier.informations.size(), messages);

        // Confirmed, the second transfer replaces it: 50 + 50 = 100 hits at 5°, n = 26000.
        answerDialog([&](QDialog*) { main->BtnBottomDlg->OKBtn->click(); }, [&] { memoryItem(memory)->trigger(); });
        EXPECT_EQ(memoryItem(memory)->text(), QStringLiteral("Speicher %1: Z=79; n=26000").arg(memory));
        EXPECT_EQ(memoryData(memory)[5], 100);
        EXPECT_EQ(memoryData(memory)[0], 26000);
    }
}

TEST_F(DataMenuTest, ATransferStopsTheSimulationAndKeepsAHiddenChargeHidden) {
    // With no counted data, ticking the box hides the charge without asking.
    main->Panel1->CheckBox1->click();
    const int hiddenCharge = main->Panel1->ScrollBar6->position();
    runBatches(2);
    ASSERT_FALSE(state().SimStopped);
    const int32_t simulated = state().TotalSimulated;
    ASSERT_GT(simulated, 0);
    // Transferring during a run stops the simulation. The memory keeps the real charge but marks
    // it hidden, so its item reads Z=?.
    withoutDialog([&] { main->Spektrum2leer1->trigger(); });
    EXPECT_TRUE(state().SimStopped);
    EXPECT_EQ(main->Panel1->SimulStartStop->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(main->Spektrum2leer1->text(), QStringLiteral("Speicher 2: Z=?; n=%1").arg(simulated));
    EXPECT_EQ(state().Memory2ChargeKnown, 0);
    EXPECT_EQ(state().Memory2Charge, hiddenCharge);
    EXPECT_EQ(state().Memory2[0], simulated);
    // Memory bins add both sides of the beam, as bin 3 shows here.
    EXPECT_EQ(state().Memory2[3], state().Counts[3] + state().Counts[-3]);
}

TEST_F(DataMenuTest, TheComparisonRefusesMemoriesWithoutParticles) {
    const QString refusal = QStringLiteral(
        "Speicher 1 oder/und Speicher 2 enthalten keine Daten!\rÜbertragen Sie erst die Daten in den Speicher!");
    // Both memories are empty at the start, so the comparison is refused with a message and opens
    // no dialog.
    withoutDialog([&] { main->Spektrenteilen1->trigger(); });
    EXPECT_EQ(notifier.informations.last(), refusal);

    // Transfers before any particle was simulated leave n = 0.
    withoutDialog([&] { main->Spektrum1Leer1->trigger(); });
    EXPECT_EQ(main->Spektrum1Leer1->text(), QStringLiteral("Speicher 1: Z=79; n=0"));
    fillCounts(50000, [](int) { return 2000; });
    withoutDialog([&] { main->Spektrum2leer1->trigger(); });
    // Memory 1 holds n = 0, which is enough for the refusal even though memory 2 holds 50000
    // particles.
    withoutDialog([&] { main->Spektrenteilen1->trigger(); });
    EXPECT_EQ(notifier.informations.last(), refusal);
    // A refused comparison computes no ratios.
    EXPECT_EQ(state().CompareCount, 0);

    // Entering the simulation mode again empties both memories for the comparison.
    answerDialog([&](QDialog*) { main->BtnBottomDlg->OKBtn->click(); }, [&] { main->Spektrum1Leer1->trigger(); });
    // Memory 1 now holds 50000 particles, so both memories have data before the mode switch.
    ASSERT_EQ(state().Memory1[0], 50000);
    // Switching to Trickfil1 and back to Simulation re-enters the mode; after that the comparison
    // is refused again.
    main->Trickfil1->trigger();
    main->Simulation->trigger();
    withoutDialog([&] { main->Spektrenteilen1->trigger(); });
    EXPECT_EQ(notifier.informations.last(), refusal);
}

TEST_F(DataMenuTest, TheSameDistributionInBothMemoriesGivesOneWithoutSpread) {
    fillCounts(3000000, [](int k) { return 1500000 / (k * k); });  // more than 1000 per memory up to 54°
    withoutDialog([&] { main->Spektrum1Leer1->trigger(); });
    withoutDialog([&] { main->Spektrum2leer1->trigger(); });
    // Cleared so that the comparison can be seen to stop the simulation.
    state().SimStopped = false;
    const ResultTexts texts = compare();
    EXPECT_TRUE(state().SimStopped);
    EXPECT_EQ(texts.caption, QStringLiteral("Ergebnis des Speichervergleichs"));
    // Equal memories give every ratio exactly 1, so the mean is 1 and the spread 0. 53 angles
    // qualify, and Ratios[52] is the last of them.
    EXPECT_EQ(texts.result, QStringLiteral("=1.000±0.000"));
    EXPECT_EQ(texts.count, QStringLiteral("Der Mittelwert wurde aus 53 Werten berechnet"));
    EXPECT_FALSE(texts.guessShown);
    EXPECT_EQ(state().CompareCount, 53);
    EXPECT_EQ(state().RatioMean, 1.0);
    EXPECT_EQ(state().Ratios[52], 1.0);
}

TEST_F(DataMenuTest, AHiddenChargeIsGuessedAndJudged) {
    // Memory 1: Z = 60, shown. Memory 2: hidden Z = 80; half the relative
    // rate of memory 1, so the data imply 60 / √0.5 = 84.85, that is 85.
    setCharge(60);
    // Bins 1..20 get 1000 per side in memory 1 and 2000 per side in memory 2 at the same n, so
    // each ratio is 1000 / 2000 = 0.5. 19 of those 20 angles enter the mean.
    fillCounts(1000000, [](int k) { return k <= 20 ? 1000 : 0; });
    withoutDialog([&] { main->Spektrum1Leer1->trigger(); });
    // Hidden from here on, so memory 2 records Z = 80 as hidden and becomes the memory to guess.
    state().ChargeKnown = 0;
    setCharge(80);
    fillCounts(1000000, [](int k) { return k <= 20 ? 2000 : 0; });
    withoutDialog([&] { main->Spektrum2leer1->trigger(); });

    const ResultTexts texts = compare();
    EXPECT_EQ(texts.result, QStringLiteral("=0.500±0.000"));
    EXPECT_EQ(texts.count, QStringLiteral("Der Mittelwert wurde aus 19 Werten berechnet"));
    EXPECT_TRUE(texts.guessShown);
    EXPECT_EQ(texts.guessLine, QStringLiteral("Targets im Speicher 2 abgeben wollen, denn stellen Sie"));
    EXPECT_EQ(state().GuessMemory, 2);

    // 80 is the hidden charge; 85, the value the data imply, is wrong but earns the hint; 70 is
    // wrong without it.
    const struct {
        int estimate;
        const char* verdict;
        bool hint;
    } estimates[] = {{80, "Richtig", false}, {85, "Falsch", true}, {70, "Falsch", false}};
    for (const auto& e : estimates) {
        const SolutionTexts solution = judge(e.estimate);
        EXPECT_EQ(solution.verdict, QString::fromUtf8(e.verdict)) << e.estimate;
        EXPECT_EQ(solution.memory, QStringLiteral("Die Kernladungszahl der zu Speicher 2"));
        EXPECT_EQ(solution.charge, QStringLiteral("80"));
        EXPECT_EQ(solution.hint, e.hint) << e.estimate;
    }
    // The dialog keeps its estimate from one showing to the next.
    EXPECT_EQ(main->ergebnisdialog->ScrollBar1->position(), 70);
}

TEST_F(DataMenuTest, BothChargesHiddenNameMemoryTwoAndTooFewDataStillShowTheGuess) {
    state().ChargeKnown = 0;
    // Both transfers happen with the charge hidden, so the guess names memory 2. Five hits per
    // side at 2° among 1000 particles give no ratio to average.
    fillCounts(1000, [](int k) { return k == 2 ? 5 : 0; });
    withoutDialog([&] { main->Spektrum1Leer1->trigger(); });
    ResultTexts texts;
    withoutDialog([&] { main->Spektrum2leer1->trigger(); });
    texts = compare();
    EXPECT_EQ(texts.result, QStringLiteral("?"));
    EXPECT_EQ(texts.count, QStringLiteral("zu wenig Datenmaterial"));
    EXPECT_TRUE(texts.guessShown);
    EXPECT_EQ(texts.guessLine, QStringLiteral("Targets im Speicher 2 abgeben wollen, denn stellen Sie"));
    EXPECT_EQ(state().GuessMemory, 2);
    // Without a mean there is no estimate to hint at, and nothing divides by zero.
    const SolutionTexts solution = judge(1);
    EXPECT_EQ(solution.verdict, QStringLiteral("Falsch"));
    EXPECT_FALSE(solution.hint);

    // Memory 1 alone hidden.
    state().ChargeKnown = 1;
    // Memory 2 already holds data, so overwriting it asks first. It gets the same counts with a
    // shown charge, so only memory 1 stays hidden and the guess names it.
    answerDialog([&](QDialog*) { main->BtnBottomDlg->OKBtn->click(); }, [&] { main->Spektrum2leer1->trigger(); });
    texts = compare();
    EXPECT_EQ(texts.guessLine, QStringLiteral("Targets im Speicher 1 abgeben wollen, denn stellen Sie"));
    EXPECT_EQ(state().GuessMemory, 1);
}

TEST_F(DataMenuTest, TickingTheBoxWithoutDataDrawsAHiddenChargeAndUntickingRevealsIt) {
    platform::CheckBox* box = main->Panel1->CheckBox1;
    platform::ScrollBar* bar = main->Panel1->ScrollBar6;
    std::set<int> drawn;
    // Forty rounds: each tick draws a charge from 40 to 89 and hides it, and each untick shows
    // that same charge again. More than ten distinct draws show the charge is not fixed.
    for (int round = 0; round < 40; ++round) {
        box->click();
        ASSERT_TRUE(box->isChecked());
        const int charge = bar->position();
        drawn.insert(charge);
        EXPECT_GE(charge, 40);
        EXPECT_LE(charge, 89);
        EXPECT_EQ(state().SimCharge, charge);
        EXPECT_EQ(state().ChargeKnown, 0);
        EXPECT_TRUE(bar->isHidden());
        EXPECT_EQ(main->Panel1->Edit6->text(), QStringLiteral("Charge of Nucleus: ?"));
        box->click();
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(main->Panel1->Edit6->text(), QStringLiteral("Charge of Nucleus:%1").arg(charge));
        EXPECT_EQ(state().ChargeKnown, 1);
    }
    EXPECT_GT(drawn.size(), 10u);
    // No data were counted, so no round asks for confirmation.
    EXPECT_TRUE(notifier.confirmations.isEmpty());
}

TEST_F(DataMenuTest, TickingTheBoxWithDataAsksFirst) {
    platform::CheckBox* box = main->Panel1->CheckBox1;
    runBatches(1);
    // Stops the run so the box is clicked on stopped data.
    main->Panel1->SimulStartStop->click();
    const int32_t simulated = state().TotalSimulated;

    // The refused confirmation leaves the box, the data and the shown charge as they were.
    notifier.answers = {false};
    box->click();
    EXPECT_EQ(notifier.confirmations, QStringList{QStringLiteral("Do you really want to erase the current data?")});
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(state().TotalSimulated, simulated);
    EXPECT_EQ(state().ChargeKnown, 1);
    EXPECT_FALSE(main->Panel1->ScrollBar6->isHidden());
    EXPECT_EQ(main->Panel1->Edit6->text(), QStringLiteral("Charge of Nucleus:79"));

    // Confirmed, the box clears every bin from -181 to 181 and the particle count, then hides the
    // charge.
    notifier.answers = {true};
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(state().TotalSimulated, 0);
    for (int k = -181; k <= 181; ++k)
        ASSERT_EQ(state().Counts[k], 0) << k;
    EXPECT_EQ(main->Label1->caption(), QStringLiteral("State: 0 simulierte Alpha-Teilchen"));
    EXPECT_EQ(state().ChargeKnown, 0);
    EXPECT_EQ(main->Panel1->Edit6->text(), QStringLiteral("Charge of Nucleus: ?"));
}

// ---- Data file ---------------------------------------------------------------------

class DataFileMenuTest : public DataMenuTest {
protected:
    void SetUp() override {
        DataMenuTest::SetUp();
        // The chooser records each request's kind and returns the current fileName, so each test
        // sets the file before it triggers the command.
        platform::setFileChooser([this](const platform::FileRequest& request) {
            asked.push_back(request.kind);
            return fileName;
        });
    }
    void TearDown() override {
        // The chooser captures this fixture, so it is reset before the fixture goes away.
        platform::setFileChooser({});
        DataMenuTest::TearDown();
    }

    // The QFile closes when the function returns, so the text is written out before a load reads
    // it.
    QString writeFile(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    void load(const QString& path) {
        fileName = path;
        withoutDialog([&] { main->Laden1->trigger(); });
        // Whatever the outcome, the load must not leave the Loading flag set.
        EXPECT_FALSE(state().Loading);
    }

    QTemporaryDir dir;
    QString fileName;
    std::vector<platform::FileRequest::Kind> asked;
};

TEST_F(DataFileMenuTest, SavingAndLoadingRestoreTheCountingResultWithItsHiddenCharge) {
    main->Panel1->CheckBox1->click();
    const int hiddenCharge = main->Panel1->ScrollBar6->position();
    runBatches(3);
    const BinCounts counted = state().Counts;
    const int32_t simulated = state().TotalSimulated;

    fileName = dir.filePath(QStringLiteral("messung.dat"));
    withoutDialog([&] { main->Speichern1->trigger(); });
    EXPECT_TRUE(state().SimStopped);  // saving stops the running simulation
    EXPECT_EQ(notifier.informations.last(), QStringLiteral("Daten erfolgreich gespeichert!"));
    // The save asked for exactly one file name, of kind Save.
    ASSERT_EQ(asked, std::vector{platform::FileRequest::Kind::Save});
    const DataFileResult written = readDataFile(fileName);
    ASSERT_EQ(written.status, DataFileStatus::Ok);
    // The file carries the hidden charge together with its hidden flag.
    EXPECT_EQ(written.data.charge, hiddenCharge);
    EXPECT_EQ(written.data.chargeKnown, 0);

    main->NeuClick();
    main->Panel1->CheckBox1->click();  // reveals the charge
    // Chooses a charge that differs from the hidden one, so the load must visibly restore it.
    setCharge(hiddenCharge == 50 ? 51 : 50);
    load(fileName);
    EXPECT_TRUE(notifier.confirmations.isEmpty());
    EXPECT_EQ(notifier.informations.last(), QStringLiteral("Daten erfolgreich geladen!"));
    EXPECT_EQ(state().TotalSimulated, simulated);
    for (int k = -181; k <= 181; ++k)
        ASSERT_EQ(state().Counts[k], counted[k]) << k;
    // The loaded charge is restored and hidden again, with the box ticked.
    EXPECT_EQ(main->Panel1->ScrollBar6->position(), hiddenCharge);
    EXPECT_EQ(state().SimCharge, hiddenCharge);
    EXPECT_EQ(state().ChargeKnown, 0);
    EXPECT_TRUE(main->Panel1->CheckBox1->isChecked());
    EXPECT_TRUE(main->Panel1->ScrollBar6->isHidden());
    EXPECT_EQ(main->Panel1->Edit6->text(), QStringLiteral("Charge of Nucleus: ?"));
    EXPECT_TRUE(
        main->Label1->caption().startsWith(QStringLiteral("State: %1 simulated Alpha particles - ").arg(simulated)));

    // The simulation continues from the loaded data.
    runBatches(1);
    // The next batch adds to the loaded counts and total.
    EXPECT_GT(state().TotalSimulated, simulated);
}

TEST_F(DataFileMenuTest, BinsKeptWithNoParticlesAfterAModeChangeAreSavedAndLoadedBack) {
    runBatches(2);
    main->Panel1->SimulStartStop->click();
    const BinCounts counted = state().Counts;
    main->Trickfil1->trigger();
    main->Simulation->trigger();
    ASSERT_EQ(state().TotalSimulated, 0);  // the mode entry keeps the bins

    fileName = dir.filePath(QStringLiteral("nach-moduswechsel.dat"));
    // A file with n = 0 but counted bins must save and load back without an error.
    withoutDialog([&] { main->Speichern1->trigger(); });
    main->NeuClick();
    load(fileName);
    // Streams the first error, if any, into the failure message.
    EXPECT_TRUE(notifier.errors.isEmpty()) << notifier.errors.value(0).toStdString();
    EXPECT_EQ(state().TotalSimulated, 0);
    for (int k = -179; k <= 179; ++k)
        ASSERT_EQ(state().Counts[k], counted[k]) << k;
}

TEST_F(DataFileMenuTest, ALoadedFileSetsChargeShownStateAndVerdict) {
    // 1100 hits at 3° are not enough for comparison and 1101 are. A charge of 20 or -32768 ends as
    // 39 and 500 as 100. A chargeKnown of 0 hides the charge and ticks the box.
    const struct {
        int lineCharge;
        int chargeKnown;
        int32_t hitsAtThreeDegrees;
        int expectedCharge;
        const char* verdict;
    } cases[] = {
        {79, 1, 1100, 79, "- not enough for comparison"},  {79, 1, 1101, 79, "- enough for comparison"},
        {20, 1, 0, 39, "- not enough for comparison"},     {500, 0, 5000, 100, "- enough for comparison"},
        {-32768, 1, 0, 39, "- not enough for comparison"},
    };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineCharge);
        SimulationData data;
        data.totalSimulated = 100000;
        data.charge = int16_t(c.lineCharge);
        data.chargeKnown = int16_t(c.chargeKnown);
        // The hits at 3° are split over both sides, e.g. 1101 as 550 above and 551 below.
        data.count(3) = c.hitsAtThreeDegrees / 2;
        data.count(-3) = c.hitsAtThreeDegrees - c.hitsAtThreeDegrees / 2;
        // Each case gets its own file, f1.dat to f5.dat.
        load(writeFile(QStringLiteral("f%1.dat").arg(++file), formatDataFile(data)));
        EXPECT_EQ(main->Label1->caption(), QStringLiteral("State: 100000 simulated Alpha particles ") + c.verdict);
        EXPECT_EQ(main->Panel1->ScrollBar6->position(), c.expectedCharge);
        EXPECT_EQ(state().SimCharge, c.expectedCharge);
        EXPECT_EQ(state().ChargeKnown, c.chargeKnown);
        EXPECT_EQ(main->Panel1->CheckBox1->isChecked(), c.chargeKnown == 0);
        EXPECT_EQ(main->Panel1->Edit6->text(), c.chargeKnown == 0
                                                   ? QStringLiteral("Charge of Nucleus: ?")
                                                   : QStringLiteral("Charge of Nucleus:%1").arg(c.expectedCharge));
    }
    EXPECT_TRUE(notifier.confirmations.isEmpty());
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(DataFileMenuTest, ADamagedFileIsRefusedWholeAndTheCountedDataStay) {
    runBatches(2);
    main->Panel1->SimulStartStop->click();
    // This is the state before the damaged loads, and every refused file must leave all of it
    // unchanged.
    const BinCounts counted = state().Counts;
    const int32_t simulated = state().TotalSimulated;
    const QString status = main->Label1->caption();

    SimulationData valid;
    valid.totalSimulated = 5000;
    valid.charge = 45;
    valid.chargeKnown = 0;
    valid.count(10) = 4000;
    // Each damaged file starts from this valid text: 5000 particles, hidden charge 45, 4000 hits
    // at 10°.
    const QByteArray text = formatDataFile(valid);
    const struct {
        const char* what;
        QByteArray content;
    } files[] = {
        {"cut short", text.left(text.size() / 2)},
        {"a word in the bins", QByteArray(text).replace("4000\r\n", "viertausend\r\n")},
        {"a count below zero", QByteArray(text).replace("4000\r\n", "-4000\r\n")},
        {"n beyond 32 bits", QByteArray(text).replace("5000\r\n", "4294972296\r\n")},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    int file = 0;
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        // Each refused file must add exactly one error.
        const auto errors = notifier.errors.size();
        load(writeFile(QStringLiteral("damaged%1.dat").arg(++file), f.content));
        EXPECT_EQ(notifier.errors.size(), errors + 1);
        EXPECT_TRUE(notifier.informations.isEmpty());
        EXPECT_EQ(state().TotalSimulated, simulated);
        for (int k = -181; k <= 181; ++k)
            ASSERT_EQ(state().Counts[k], counted[k]) << k;
        // The shown charge of 79 from the fixture stays, and the box stays unticked.
        EXPECT_EQ(main->Panel1->ScrollBar6->position(), 79);
        EXPECT_EQ(state().ChargeKnown, 1);
        EXPECT_FALSE(main->Panel1->CheckBox1->isChecked());
        EXPECT_EQ(main->Label1->caption(), status);
    }
}

TEST_F(DataFileMenuTest, ACancelledOrUnreadableOpenChangesNothingAndTheBoxStillWorks) {
    runBatches(1);
    const int32_t simulated = state().TotalSimulated;
    // With fileName cleared, the chooser returns an empty path and nothing is opened; the load
    // below then names a path with no file behind it.
    fileName.clear();
    withoutDialog([&] { main->Laden1->trigger(); });
    load(dir.filePath(QStringLiteral("missing.dat")));
    EXPECT_FALSE(state().Loading);
    EXPECT_EQ(state().TotalSimulated, simulated);
    // The open stopped the run started above, even though nothing was loaded.
    EXPECT_TRUE(state().SimStopped);
    EXPECT_TRUE(notifier.informations.isEmpty());
    EXPECT_TRUE(notifier.errors.isEmpty());

    // After both failed opens, the box must still ask before erasing and hide the charge when
    // confirmed.
    notifier.answers = {true};
    main->Panel1->CheckBox1->click();
    EXPECT_EQ(notifier.confirmations.size(), 1);
    EXPECT_EQ(state().ChargeKnown, 0);
}

TEST_F(DataFileMenuTest, ASaveThatFailsSaysSoAndACancelledSaveWritesNothing) {
    // A folder that does not exist makes the write fail; the error names the file and no success
    // message is given.
    fileName = dir.filePath(QStringLiteral("no/such/folder/messung.dat"));
    withoutDialog([&] { main->Speichern1->trigger(); });
    ASSERT_EQ(notifier.errors.size(), 1);
    EXPECT_TRUE(notifier.errors[0].contains(QStringLiteral("messung.dat")));
    EXPECT_TRUE(notifier.informations.isEmpty());

    // With an empty name nothing is written, and no message or error is added.
    fileName.clear();
    withoutDialog([&] { main->Speichern1->trigger(); });
    EXPECT_TRUE(notifier.informations.isEmpty());
    EXPECT_EQ(notifier.errors.size(), 1);
}

}  // namespace
}  // namespace streuwerk

// The main window's "D&ata" menu and the unknown-charge check box: data
// memories, their comparison, and the simulation data file.
#include "streuwerk/windows/ScatteringMainWindow.h"

#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Notifier.h"
#include "platform/ScrollBar.h"
#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/CountingSimulation.h"
#include "streuwerk/physics/DataFile.h"
#include "streuwerk/physics/MemoryComparison.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/ComparisonResultDialog.h"
#include "streuwerk/windows/MemoryConfirmDialog.h"
#include "streuwerk/windows/SimulationPanel.h"

#include <QAction>
#include <QPushButton>

namespace streuwerk {

namespace {

// The title of this menu's message boxes.
const QString kCaption = QStringLiteral("Streuwerk");
const QString kFileFilter = QStringLiteral("Simulationsdaten (*.dat)");

// Sets Loading for the time of a load, whichever way it ends.
class LoadingFlag {
public:
    // Construction sets Loading and destruction clears it, so every early return from a load
    // clears the flag as well.
    explicit LoadingFlag(ScatteringState& state) : state_(state) { state_.Loading = true; }
    ~LoadingFlag() { state_.Loading = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    ScatteringState& state_;
};

}  // namespace

// SimulStartStopClick toggles the simulation, so it is called only while a simulation runs.
void ScatteringMainWindow::stopRunningSimulation() {
    if (!scatteringState().SimStopped)
        SimulStartStopClick();
}

// ---- Data memories ---------------------------------------------------------------

void ScatteringMainWindow::Spektrum1Leer1Click() { transferToMemory(1); }

void ScatteringMainWindow::Spektrum2leer1Click() { transferToMemory(2); }

void ScatteringMainWindow::transferToMemory(int memory) {
    ScatteringState& s = scatteringState();
    stopRunningSimulation();
    const QString number = platform::IntText(memory);
    QAction* item = memory == 1 ? Spektrum1Leer1 : Spektrum2leer1;
    // The menu caption doubles as the emptiness flag: after a transfer it reads "Speicher n: Z=…;
    // n=…", so every later transfer to that memory asks for confirmation first.
    const QString emptyCaption = QStringLiteral("Data -> Memory &") + number + QStringLiteral(" (empty)");
    if (item->text() != emptyCaption) {
        BtnBottomDlg->Label2->setCaption(QStringLiteral("Speicher ") + number);
        BtnBottomDlg->Label4->setCaption(QStringLiteral("Vorher im Speicher ") + number +
                                         QStringLiteral(" vorhandene Daten gehen dadurch verloren"));
        // Cancelling leaves the memory and its caption unchanged.
        if (BtnBottomDlg->exec() != QDialog::Accepted)
            return;
    }
    const bool chargeShown = s.ChargeKnown == 1;
    // The charge is stored even when it is hidden, so the comparison's solution can judge an
    // estimate against it.
    const int charge = Panel1->ScrollBar6->position();
    const QString chargeText = chargeShown ? platform::IntText(charge) : QStringLiteral("?");
    item->setText(QStringLiteral("Speicher ") + number + QStringLiteral(": Z=") + chargeText + QStringLiteral("; n=") +
                  platform::IntText(s.TotalSimulated));
    const DataMemory folded = foldIntoMemory(s.Counts, s.TotalSimulated);
    if (memory == 1) {
        s.Memory1ChargeKnown = chargeShown ? 1 : 0;
        s.Memory1 = folded;
        s.Memory1Charge = charge;
    } else {
        s.Memory2ChargeKnown = chargeShown ? 1 : 0;
        s.Memory2 = folded;
        s.Memory2Charge = charge;
    }
    platform::notifier().information(
        QStringLiteral("Daten wurden in den Speicher ") + number + QStringLiteral(" übertragen!"), kCaption);
}

// ---- Comparison ------------------------------------------------------------------

void ScatteringMainWindow::Spektrenteilen1Click() {
    // Memory data, stored charges and the hidden-charge flags all come from transferToMemory; the
    // results are stored in the state for BitBtn1Click to judge against.
    ScatteringState& s = scatteringState();
    stopRunningSimulation();
    if (!memoriesHoldData(s.Memory1, s.Memory2)) {
        platform::notifier().information(QStringLiteral("Speicher 1 oder/und Speicher 2 enthalten keine Daten!\r"
                                                        "Übertragen Sie erst die Daten in den Speicher!"),
                                         kCaption);
        return;
    }
    const MemoryComparison comparison = compareMemories(s.Memory1, s.Memory2);
    s.CompareCount = comparison.count;
    s.Ratios = comparison.ratios;
    s.RatioMean = comparison.mean;
    s.RatioSpread = comparison.spread;
    ergebnisdialog->Label2->setCaption(comparisonResultText(comparison));
    ergebnisdialog->Label4->setCaption(comparisonCountText(comparison));

    // If both charges are hidden, memory 2 wins because it is tested last. If neither is hidden,
    // GuessMemory keeps its earlier value but the guess section is hidden.
    if (s.Memory1ChargeKnown == 0) {
        ergebnisdialog->Label15->setCaption(QStringLiteral("Targets im Speicher 1 abgeben wollen, denn stellen Sie"));
        s.GuessMemory = 1;
    }
    if (s.Memory2ChargeKnown == 0) {
        ergebnisdialog->Label15->setCaption(QStringLiteral("Targets im Speicher 2 abgeben wollen, denn stellen Sie"));
        s.GuessMemory = 2;
    }
    ergebnisdialog->setGuessSectionVisible(s.Memory1ChargeKnown == 0 || s.Memory2ChargeKnown == 0);
    ergebnisdialog->exec();
}

// ---- Hidden charge ---------------------------------------------------------------

void ScatteringMainWindow::CheckBox1Click() {
    // While a load runs, applyLoadedData sets the box itself, so the handler must not prompt or
    // draw a new charge then.
    ScatteringState& s = scatteringState();
    if (s.Loading)
        return;
    platform::CheckBox* box = Panel1->CheckBox1;
    platform::ScrollBar* chargeBar = Panel1->ScrollBar6;
    if (box->isChecked()) {
        // If the user agrees, NeuClick runs and the test below then finds no data. If the user
        // refuses, the box is unchecked, which re-enters this handler and shows the charge; the
        // second block below then shows it once more.
        if (s.TotalSimulated != 0) {
            if (platform::notifier().confirm(QStringLiteral("Do you really want to erase the current data?"), kCaption))
                NeuClick();
            else
                box->assignChecked(false);  // reveals the charge through this handler
        }
        if (s.TotalSimulated == 0) {
            // The hidden charge is a random value below 50 plus 40, and the bar is hidden so it
            // cannot be read off.
            chargeBar->setPosition(s.RandomGenerator.below(50) + 40);
            Panel1->Edit6->assignText(QStringLiteral("Charge of Nucleus: ?"));
            chargeBar->hide();
            s.ChargeKnown = 0;
        }
    }
    if (!box->isChecked()) {
        chargeBar->show();
        Panel1->Edit6->assignText(QStringLiteral("Charge of Nucleus:") + platform::IntText(chargeBar->position()));
        s.ChargeKnown = 1;
    }
}

// ---- Data file -------------------------------------------------------------------

QString ScatteringMainWindow::chooseDataFile(platform::FileRequest::Kind kind) {
    platform::FileRequest request;
    request.kind = kind;
    request.parent = this;
    const bool saving = kind == platform::FileRequest::Kind::Save;
    // The dialog name depends on whether a file is saved or opened.
    request.dialogName = saving ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1");
    request.filter = kFileFilter;
    // A name typed without extension gets the one the filter shows, so that
    // every saved file appears in the open dialog.
    request.defaultSuffix = QStringLiteral("dat");
    return platform::chooseFile(request);
}

void ScatteringMainWindow::Speichern1Click() {
    const ScatteringState& s = scatteringState();
    stopRunningSimulation();
    const QString name = chooseDataFile(platform::FileRequest::Kind::Save);
    if (name.isEmpty())
        return;
    SimulationData data;
    data.totalSimulated = s.TotalSimulated;
    // The bar's position is saved even when the charge is hidden, and chargeKnown is saved with it
    // so a load can hide it again.
    data.charge = int16_t(Panel1->ScrollBar6->position());
    data.chargeKnown = s.ChargeKnown;
    // Bins from kLowestBin through kHighestBin inclusive are copied.
    for (int bin = SimulationData::kLowestBin; bin <= SimulationData::kHighestBin; ++bin)
        data.count(bin) = s.Counts[bin];
    const DataFileResult written = writeDataFile(name, data);
    if (!written.ok()) {
        platform::notifier().error(written.error);
        return;
    }
    platform::notifier().information(QStringLiteral("Daten erfolgreich gespeichert!"), kCaption);
}

void ScatteringMainWindow::Laden1Click() {
    ScatteringState& s = scatteringState();
    stopRunningSimulation();
    // Set before the file dialog, so CheckBox1Click stays silent for the whole load and the flag
    // is cleared on every return below.
    const LoadingFlag loading(s);
    const QString name = chooseDataFile(platform::FileRequest::Kind::Open);
    if (name.isEmpty())
        return;
    const DataFileResult file = readDataFile(name);
    // A file that could not be opened returns without a message.
    if (file.status == DataFileStatus::NotOpened)
        return;
    // A damaged file is refused whole: the data in memory stay as they were.
    if (file.status == DataFileStatus::Damaged) {
        platform::notifier().error(file.error);
        return;
    }
    applyLoadedData(file.data);
    platform::notifier().information(QStringLiteral("Daten erfolgreich geladen!"), kCaption);
}

void ScatteringMainWindow::applyLoadedData(const SimulationData& data) {
    ScatteringState& s = scatteringState();
    platform::ScrollBar* chargeBar = Panel1->ScrollBar6;
    chargeBar->setPosition(data.charge);  // limited to 39..100
    // SimCharge is read back from the bar, so it holds the limited value, not the raw value from
    // the file.
    s.SimCharge = int16_t(chargeBar->position());
    s.TotalSimulated = data.totalSimulated;
    if (data.chargeKnown == 0) {
        Panel1->Edit6->assignText(QStringLiteral("Charge of Nucleus: ?"));
        chargeBar->hide();
        s.ChargeKnown = 0;
        // Loading is set during Laden1Click, so CheckBox1Click returns at once; hiding the bar and
        // setting ChargeKnown are therefore done here.
        Panel1->CheckBox1->assignChecked(true);
    } else {
        chargeBar->show();
        Panel1->Edit6->assignText(QStringLiteral("Charge of Nucleus:") + platform::IntText(chargeBar->position()));
        s.ChargeKnown = 1;
        Panel1->CheckBox1->assignChecked(false);
    }
    for (int bin = SimulationData::kLowestBin; bin <= SimulationData::kHighestBin; ++bin)
        s.Counts[bin] = data.count(bin);
    // The status and all result pictures are rebuilt from the loaded counts.
    showStatus(CountingSimulation(s).batchStatusText(false));
    redrawResults();
}

}  // namespace streuwerk

// "Copy data" and "Save data as..." of the File menu: the graph and the
// polar diagram give the counts they show, the trajectory window the last
// shot step by step or the last family path by path; without numbers the
// commands are off.

#include "StreuwerkWindowFixture.h"
#include "common/TestSupport.h"
#include "platform/MdiForm.h"
#include "platform/numbers/DataTable.h"
#include "streuwerk/physics/DataFile.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AngularGraph.h"
#include "streuwerk/windows/PolarDiagram.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/TrajectoryPanel.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <ostream>

// Readable texts in the test's failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

using testsupport::find;

// The separator the copy uses: the desktop's, when it is one character.
QChar desktopDecimalPoint() {
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

// The clipboard's text as cells: title line, header, rows.
QList<QStringList> clipboardCells() {
    QList<QStringList> lines;
    const QStringList text = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : text)
        lines << line.split(QLatin1Char('\t'));
    return lines;
}

double cellValue(const QString& cell) {
    QString text = cell;
    return text.replace(desktopDecimalPoint(), QLatin1Char('.')).toDouble();
}

class DataCommandsTest : public StreuwerkWindowFixture {
protected:
    void SetUp() override {
        StreuwerkWindowFixture::SetUp();
        copy = find<QAction>(main, "CopyData1");
        save = find<QAction>(main, "SaveData1");
    }

    void activate(platform::MdiForm* form) {
        main->mdiArea()->setActiveSubWindow(form->frame());
        QApplication::processEvents();
        // The commands follow the window's table when the menu opens.
        emit main->File1->aboutToShow();
    }

    // Loads `data` through the Data menu's Load, as the user does.
    void load(const SimulationData& data) {
        const QString path = folder.filePath(QStringLiteral("counts.dat"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(formatDataFile(data));
        file.close();
        platform::setFileChooser([path](const platform::FileRequest&) { return path; });
        notifier.informations.clear();
        main->Laden1->trigger();
        QApplication::processEvents();
        ASSERT_EQ(notifier.informations.value(0), "Daten erfolgreich geladen!");
    }

    // Copies the active window's table; the clipboard must hold it as the
    // window gives it.
    QList<QStringList> copyTable(const platform::MdiForm* form) {
        EXPECT_TRUE(copy->isEnabled());
        copy->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  platform::clipboardText(form->dataTable(), desktopDecimalPoint()));
        return clipboardCells();
    }

    QAction* copy = nullptr;
    QAction* save = nullptr;
    QTemporaryDir folder;
    testsupport::RecordingNotifier notifier;
};

TEST_F(DataCommandsTest, TheGraphAndThePolarDiagramCopyTheHitsOfALoadedFile) {
    state().SpeedTested = true;  // the one-second speed test is tested on its own
    state().ParticlesPerTick = 2;
    main->Simulation->trigger();
    QApplication::processEvents();
    AngularGraph* graph = main->Graph;
    PolarDiagram* polar = main->Form1;
    activate(graph);
    EXPECT_FALSE(copy->isEnabled());  // nothing simulated, no hits
    EXPECT_FALSE(save->isEnabled());

    SimulationData data;
    data.count(1) = 600;
    data.count(-1) = 400;
    data.count(2) = 60;
    data.count(-2) = 40;
    data.count(30) = 3;
    data.count(-30) = 2;
    data.count(150) = 1;
    data.count(-179) = 7;
    // The charge as the panel shows it, or "?" where it is hidden.
    const struct {
        int32_t particles;
        int16_t charge, chargeKnown;
        const char* title;
    } files[] = {
        {5000, 64, 1, "Angular distribution, 5000 alpha particles, Z = 64"},
        {7000, 57, 0, "Angular distribution, 7000 alpha particles, Z = ?"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.title);
        data.totalSimulated = file.particles;
        data.charge = file.charge;
        data.chargeKnown = file.chargeKnown;
        load(data);
        activate(graph);
        const QList<QStringList> cells = copyTable(graph);
        ASSERT_EQ(cells.size(), 2 + 180);
        EXPECT_EQ(cells[0].join(' '), file.title);
        EXPECT_EQ(cells[1].size(), 7);
        for (int angle = 1; angle <= 180; ++angle) {
            SCOPED_TRACE(angle);
            const QStringList& row = cells[angle + 1];
            ASSERT_EQ(row.size(), 7);
            EXPECT_EQ(row[0].toInt(), angle);
            const int32_t above = angle <= 179 ? data.count(angle) : 0;
            const int32_t below = angle <= 179 ? data.count(-angle) : 0;
            EXPECT_EQ(row[1].toInt(), above);
            EXPECT_EQ(row[2].toInt(), below);
            EXPECT_EQ(row[3].toInt(), above + below);
            EXPECT_TRUE(row[5].isEmpty() && row[6].isEmpty());  // both memories empty
        }
        // The curve passes through the 1000 hits of 1° (at 1.4°).
        EXPECT_EQ(cells[2][4], "1000");

        activate(polar);
        const QList<QStringList> polarCells = copyTable(polar);
        ASSERT_EQ(polarCells.size(), 2 + 179);
        for (int angle = 1; angle <= 179; ++angle) {
            EXPECT_EQ(polarCells[angle + 1], QStringList({QString::number(angle), QString::number(data.count(angle)),
                                                          QString::number(data.count(-angle))}));
        }
    }

    // The memory keeps both sides from 1° to 179°, and its hidden charge.
    main->Spektrum1Leer1->trigger();
    activate(graph);
    const QList<QStringList> cells = copyTable(graph);
    ASSERT_EQ(cells.size(), 2 + 180);
    EXPECT_EQ(cells[0].join(' '), "Angular distribution, 7000 alpha particles, Z = ?, memory 1 (n = 7000, Z = ?)");
    for (int angle = 1; angle <= 179; ++angle)
        EXPECT_EQ(cells[angle + 1][5].toInt(), data.count(angle) + data.count(-angle)) << angle;
    EXPECT_TRUE(cells[181][5].isEmpty());
}

TEST_F(DataCommandsTest, TheTrajectoryWindowGivesTheLastShotStepByStepAndTheLastFamilyPathByPath) {
    main->Berechnung->trigger();
    QApplication::processEvents();
    TrajectoryWindow* view = main->Berechnungwindow;
    ASSERT_TRUE(view);
    TrajectoryPanel* panel = main->SpeedPanel;
    activate(view);
    EXPECT_FALSE(copy->isEnabled());  // no path yet
    EXPECT_FALSE(save->isEnabled());

    panel->BitBtn3->click();
    for (int tick = 0; state().TrajectoryRunning && tick < 1000; ++tick)
        main->Timer1Timer();
    ASSERT_FALSE(state().TrajectoryRunning);
    activate(view);
    const QList<QStringList> shot = copyTable(view);
    ASSERT_GT(shot.size(), 100);
    EXPECT_EQ(shot[0].join(' '), "Path of a single shot, b = 200 fm, E = 4.0 MeV, Z = 79 (nucleus at 0, y upward)");
    EXPECT_EQ(shot[1], QStringList({"t (zs)", "x (fm)", "y (fm)"}));
    // It starts 1200 fm before the nucleus, 200 fm above the beam, and ends
    // where the integrator left the particle.
    EXPECT_EQ(shot[2], QStringList({"0", "-1200", "200"}));
    const QStringList& end = shot.last();
    EXPECT_NEAR(cellValue(end[1]), state().PosX * 1e15, 1e-6);
    EXPECT_NEAR(cellValue(end[2]), -state().PosY * 1e15, 1e-6);

    // Saved, the same table is the file.
    const QString path = folder.filePath(QStringLiteral("shot.csv"));
    platform::setFileChooser([path](const platform::FileRequest&) { return path; });
    save->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), platform::csvText(view->dataTable()));

    panel->BitBtn4->click();
    const QList<QStringList> family = copyTable(view);
    ASSERT_EQ(family.size(), 2 + 21);
    EXPECT_EQ(family[0].join(' '), "Family of 21 paths, E = 4.0 MeV, Z = 79");
    // The scroll bar limits the spread of 50 fm per path to ±400 fm.
    EXPECT_EQ(family[2][0], "-400");
    EXPECT_EQ(family[5][0], "-350");
    EXPECT_EQ(family[12].mid(0, 3), QStringList({"0", "180", "180"}));  // head-on, turned back
    EXPECT_EQ(family[22][0], "400");

    // Erased, the view has no paths and no table.
    panel->BitBtn5->click();
    activate(view);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(save->isEnabled());
}

}  // namespace
}  // namespace streuwerk

/*
 * Checks the scattering program's help against the running program. F1 must open the program help
 * and Ctrl+F1 the compendium in every mode and help language, and the comparison dialog's help
 * button must open the help modally above it. The HelpNumbers suite reads the English or German
 * help pages and requires every number they quote to equal what the trajectory integrator, the
 * counting rules or the data-file reader produce. The about box must name no person.
 */
#include "common/TestSupport.h"
#include "platform/HelpViewer.h"
#include "platform/PersonNames.h"
#include "streuwerk/physics/CountingSimulation.h"
#include "streuwerk/physics/DataFile.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/physics/TrajectoryIntegrator.h"
#include "streuwerk/windows/AboutBox.h"
#include "streuwerk/windows/ScatteringMainWindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ostream>

// Lets googletest print a QString in a failed expectation as quoted text; it is found through the
// argument's type when values are printed.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

// Only the file name of the viewer's source is compared, so the same page matches whether it comes
// from the English or the German help folder.
QString shownPage() { return QFileInfo(platform::helpViewer().source().path()).fileName(); }

class HelpKeysTest : public ::testing::Test {
protected:
    // Stopping the timer keeps ticks from running between key presses, so nothing but the test
    // changes the program's state.
    void SetUp() override {
        main = CreateStreuwerk();
        main->Timer1->stop();
        scatteringState().SpeedTested = true;  // no one-second speed test
        scatteringState().ParticlesPerTick = 2;
        activate();
    }
    // The viewer and the help language are reached through functions rather than the fixture, so
    // they outlive each test; closing and resetting to English keeps one test's language from
    // leaking into the next. Sending DeferredDelete runs pending deleteLater calls before the next
    // window is created.
    void TearDown() override {
        platform::helpViewer().close();
        platform::setHelpLanguage(QStringLiteral("en"));
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // An ASSERT in a void helper only returns from the helper; the calling test goes on after a
    // failure.
    void activate() {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    // The key click goes to the main window, which must be active first or F1 reaches no shortcut;
    // returns the page the viewer then shows.
    QString press(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        activate();
        QTest::keyClick(main, Qt::Key_F1, modifiers);
        EXPECT_TRUE(platform::helpViewer().isVisible());
        return shownPage();
    }

    // Collects the errors the program reports; the first test expects none after all key presses.
    testsupport::RecordingNotifier notifier;
    ScatteringMainWindow* main = nullptr;
};

TEST_F(HelpKeysTest, F1ShowsTheProgramHelpAndCtrlF1TheCompendiumInEveryModeAndLanguage) {
    const struct {
        const char* language;
        const char* title;
    } languages[] = {{"en", "Streuwerk – Help"}, {"de", "Streuwerk – Hilfe"}};
    // One action for each of the three modes; triggering it switches the mode before F1 is
    // pressed.
    QAction* const modes[] = {main->Trickfil1, main->Berechnung, main->Simulation};
    for (const auto& language : languages) {
        platform::setHelpLanguage(QLatin1String(language.language));
        for (QAction* mode : modes) {
            SCOPED_TRACE(mode->objectName().toStdString() + " " + language.language);
            mode->trigger();
            EXPECT_EQ(press(), QStringLiteral("streuwerk.html"));
            EXPECT_EQ(platform::helpViewer().documentTitle(), QString::fromUtf8(language.title));
            // Ctrl+F1 must open the compendium in the same language that F1 used.
            EXPECT_EQ(press(Qt::ControlModifier), QStringLiteral("kompenda.html"));
            EXPECT_EQ(platform::helpViewer().shownLanguage(), QLatin1String(language.language));
        }
    }
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(HelpKeysTest, TheComparisonResultsHelpButtonShowsTheProgramHelpAboveTheDialog) {
    main->Simulation->trigger();
    ScatteringState& s = scatteringState();
    // Gives both memories counts and a known charge, which the comparison command reads.
    for (auto* memory : {&s.Memory1, &s.Memory2}) {
        (*memory)[0] = 100000;
        for (int k = 2; k <= 6; ++k)
            (*memory)[k] = 5000;
    }
    s.Memory1ChargeKnown = s.Memory2ChargeKnown = 1;
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        platform::setHelpLanguage(QLatin1String(language));
        QString page, shownLanguage;
        bool modalAboveDialog = false;
        // The comparison command blocks in the dialog's own event loop, so the checks run from a
        // zero-delay timer that fires once that loop has started. The results are written to
        // locals and checked after the command returns.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->objectName(), QStringLiteral("ergebnisdialog"));
            dialog->findChild<QPushButton*>(QStringLiteral("HelpBtn"))->click();
            page = shownPage();
            shownLanguage = platform::helpViewer().shownLanguage();
            modalAboveDialog =
                platform::helpViewer().isVisible() && platform::helpViewer().windowModality() == Qt::ApplicationModal;
            // The viewer is modal, so it is closed before the dialog; closing the dialog ends the
            // blocking trigger call.
            platform::helpViewer().close();
            dialog->close();
        });
        main->Spektrenteilen1->trigger();
        EXPECT_EQ(page, QStringLiteral("streuwerk.html"));
        EXPECT_EQ(shownLanguage, QLatin1String(language));
        EXPECT_TRUE(modalAboveDialog);
    }
}

// The help quotes numbers that the programs show, in English and in German;
// they must stay what the programs compute.
class HelpNumbers : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Called only for its side effect, so that the resource paths below exist.
        platform::helpResource(QStringLiteral("Streuwerk.HLP"));  // loads the help resources
        const QString folder = german() ? QStringLiteral(":/help/de/") : QStringLiteral(":/help/");
        for (const char* page : {"streuwerk.html", "kompenda.html", "worksheet-keys.html"}) {
            QFile file{folder + QLatin1String(page)};
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            help += QString::fromUtf8(file.readAll());
        }
        // Collapses runs of whitespace and line breaks to single spaces, so the phrases searched
        // for below match even where a page wraps them.
        help = help.simplified();  // a quoted number may be broken over two lines
    }
    bool german() const { return QLatin1String(GetParam()) == QLatin1String("de"); }
    // The words around a quoted number in the language of the pages.
    QString say(const char* english, const char* inGerman) const {
        return QString::fromUtf8(german() ? inGerman : english);
    }
    // One single shot to its end; the smallest distance from the nucleus, fm.
    double shoot(double impactFm, double energyMeV, int charge, double viewWidth) {
        // The shot runs on the suite's own ScatteringState, so each call overwrites the previous
        // charge and view width.
        s.TrajectoryCharge = int16_t(charge);
        s.ViewWidth = viewWidth;
        TrajectoryIntegrator path(s);
        path.startSingleShot(impactFm, energyMeV);
        // Tick by tick as the window shows it: the read-out after each tick's
        // steps; the last tick replaces its read-out by the formula's angle.
        QStringList readOuts;
        double closest = 1e9;
        bool finished = false;
        while (!finished) {
            // The number of steps per tick depends on the view width. The closest approach is
            // taken after every step, converted from metres to femtometres.
            for (int i = 0; i < TrajectoryIntegrator::stepsPerTick(viewWidth); ++i) {
                path.step();
                closest = std::min(closest, s.Distance * 1e15);
            }
            readOuts << path.runningAngleText();
            finished = path.finished();
        }
        // firstReadOut is after the first tick. lastReadOut is the tick before the final one, or
        // empty if the shot took a single tick. endReadOut is the final tick's running value, and
        // finalReadOut the formula's angle that the window shows in its place.
        firstReadOut = readOuts.first();
        lastReadOut = readOuts.size() > 1 ? readOuts[readOuts.size() - 2] : QString();
        endReadOut = readOuts.last();  // at the end of the path; the line shows the formula's angle instead
        finalReadOut = path.formulaAngleText();
        return closest;
    }
    static QString angleOf(const QString& readOut) {
        // Takes everything after the first colon and drops the degree sign, e.g. "angle: 16.2°"
        // gives "16.2".
        return readOut.section(QLatin1Char(':'), 1).remove(QStringLiteral("°")).trimmed();
    }

    ScatteringState s;
    QString help, firstReadOut, lastReadOut, endReadOut, finalReadOut;
};

TEST_P(HelpNumbers, FormulaAnglesOfTheTableAndTheActivities) {
    const struct {
        int impactFm;
        const char* angle;
    } table[] = {{400, "8.1"}, {200, "16.2"}, {100, "31.8"}, {50, "59.3"}, {30, "86.9"}, {20, "109.8"}, {10, "141.3"}};
    for (const auto& row : table) {
        shoot(row.impactFm, 4.0, 79, 1600.0);
        EXPECT_EQ(angleOf(finalReadOut), QLatin1String(row.angle)) << row.impactFm;
        EXPECT_TRUE(help.contains(QStringLiteral("<td>%1</td>").arg(QLatin1String(row.angle)))) << row.angle;
    }
}

TEST_P(HelpNumbers, RunningReadOutOfTheDefaultShot) {
    // The shot the help walks through: 200 fm at 4 MeV on charge 79, whose formula angle 16.2° is
    // also a row of the table above.
    shoot(200, 4.0, 79, 1600.0);
    EXPECT_EQ(angleOf(firstReadOut), QStringLiteral("170.1"));
    EXPECT_EQ(angleOf(lastReadOut), QStringLiteral("19.5"));
    EXPECT_EQ(angleOf(endReadOut), QStringLiteral("19.4"));
    EXPECT_EQ(angleOf(finalReadOut), QStringLiteral("16.2"));
    for (const char* quoted : {"170.1°", "19.5°", "19.4°", "16.2°"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(quoted))) << quoted;
}

TEST_P(HelpNumbers, ClosestApproachOfHeadOnShots) {
    const struct {
        double energyMeV;
        int charge;
        double viewWidth;
        int quotedFm;
    } shots[] = {{4.0, 79, 1600.0, 54}, {4.0, 79, 200.0, 41}, {7.0, 79, 1600.0, 32}, {4.0, 40, 1600.0, 28}};
    for (const auto& shot : shots) {
        const double closest = shoot(0, shot.energyMeV, shot.charge, shot.viewWidth);
        // A tolerance of 1 fm allows for the help rounding the closest approach to whole
        // femtometres.
        EXPECT_NEAR(closest, shot.quotedFm, 1.0) << shot.energyMeV << " MeV, Z " << shot.charge;
        EXPECT_TRUE(help.contains(say("about %1 fm", "etwa %1 fm").arg(shot.quotedFm))) << shot.quotedFm;
    }
}

TEST(StreuwerkAboutBox, NamesNoPerson) {
    // Label texts and the window title together must contain the program name but no person's
    // name.
    AboutDialog box;
    QString texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts += label->text() + QLatin1Char('\n');
    ASSERT_TRUE(texts.contains(QStringLiteral("Streuwerk")));
    EXPECT_EQ(testsupport::personNamesIn(texts + box.windowTitle()), QStringList());
}

// Thousands as the help writes them: "966 000".
QString thousands(int64_t particles) {
    // Rounds half up to whole thousands, e.g. 965 600 gives (965600+500)/1000 = 966 and the text
    // "966 000".
    const int64_t rounded = (particles + 500) / 1000;
    return QStringLiteral("%1 000").arg(rounded);
}

// How long each memory of the hidden-charge exercise must run, and what
// the 4° and 8° bins hold: from the counting rules, as the help quotes them.
TEST_P(HelpNumbers, RunLengthsOfTheHiddenChargeExerciseAndTheBinsOfActivity7) {
    QString row;
    // The help's table row must list these charges' run lengths as consecutive cells, in this
    // order, right after the header cell.
    for (int charge : {40, 45, 50, 55, 60, 65, 70, 75, 79, 85, 89})
        row += QStringLiteral("<td>") + thousands(CountingSimulation::particlesUntilEnoughForComparison(charge, s)) +
               QStringLiteral("</td>");
    EXPECT_TRUE(help.contains(say("<th>particles</th>", "<th>Teilchen</th>") + row)) << row.toStdString();
    EXPECT_TRUE(help.contains(say("for Z = 79 after about ", "für Z = 79 nach etwa ") +
                              thousands(CountingSimulation::particlesUntilEnoughForComparison(79, s)) +
                              say(" particles", " Teilchen")));

    // With 300 000 particles a memory needs both 3° bins above 1000 hits.
    int largestFailing = 0, failing = 0;
    // The loop ascends through all 50 charges from 40 to 89, so largestFailing ends as the highest
    // charge whose expected 3° hits after 300 000 particles stay at or below 1000.
    for (int charge = 40; charge <= 89; ++charge) {
        if (300000.0 * CountingSimulation::hitChance(3, charge, s) <= 1000.0) {
            largestFailing = charge;
            ++failing;
        }
    }
    EXPECT_TRUE(help.contains(
        say("every hidden charge up to about %1", "jede verborgene Ladung bis etwa %1").arg(largestFailing)));
    EXPECT_NEAR(failing, 30, 2) << "\"some 30 of the 50\"";

    // Expected hits in the 8° bin per million particles. Its relative counting error is 1/√N, e.g.
    // N = 400 gives 100/20 = 5 %.
    const double perMillion8 = 1e6 * CountingSimulation::hitChance(8, 79, s);
    const double ratio = CountingSimulation::hitChance(4, 79, s) / CountingSimulation::hitChance(8, 79, s);
    EXPECT_TRUE(
        help.contains(say("a ratio of about %1 between 4° and 8°", "ein Verhältnis von etwa %1 zwischen 4° und 8°")
                          .arg(ratio, 0, 'f', 1)));
    EXPECT_TRUE(
        help.contains(say("about %1 hits per million", "etwa %1 Treffer pro Million").arg(std::lround(perMillion8))));
    EXPECT_TRUE(help.contains(say("about %1 % (1/√%2)", "etwa %1 % (1/√%2)")
                                  .arg(std::lround(100.0 / std::sqrt(perMillion8)))
                                  .arg(std::lround(perMillion8))));
    // 300 000 particles are 0.3 million, so the expected hits scale by 0.3.
    const double hitsAt300k = 0.3 * perMillion8;
    EXPECT_TRUE(
        help.contains(say("after 300 000 (about %1 hits) about %2 %", "nach 300 000 (etwa %1 Treffer) etwa %2 %")
                          .arg(std::lround(hitsAt300k))
                          .arg(std::lround(100.0 / std::sqrt(hitsAt300k)))));
}

// The help quotes the reader's messages for refused files: they are the
// program's own words for such files.
TEST_P(HelpNumbers, TheQuotedMessagesOfARefusedFileAreTheReadersOwn) {
    SimulationData data;
    data.totalSimulated = 1000;
    data.charge = 79;
    data.chargeKnown = 1;
    // The reader's own format serves as the base, with CRLF line ends turned into bare line feeds.
    QByteArray lineFeedsOnly = formatDataFile(data);
    lineFeedsOnly.replace("\r\n", "\n");
    QList<QByteArray> lines = formatDataFile(data).split('\n');
    // Built from the split lines before the fifth line is changed, so the short file holds the
    // first 200 lines of a valid file.
    const QByteArray tooShort = lines.mid(0, 200).join('\n') + '\n';
    // The split was on line feeds only, so each element keeps its carriage return; the bad line
    // keeps one too, and only the number differs.
    lines[4] = "12a\r";  // the fifth line
    const QByteArray notANumber = lines.join('\n');
    const QByteArray tooLong = formatDataFile(data) + "0\r\n";
    // Each variant must be refused, and its error text must appear in the help enclosed in double
    // quotes.
    for (const QByteArray& text : {lineFeedsOnly, notANumber, tooShort, tooLong}) {
        const DataFileResult result = parseDataFile(text);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(help.contains(QLatin1Char('"') + result.error + QLatin1Char('"'))) << result.error.toStdString();
    }
}

// Counts as the key writes them: groups of three digits from 10 000 on.
QString keyCount(double count) {
    // Four digits stay ungrouped; from five on, a space goes before each group of three counted
    // from the right, e.g. 123456.4 gives "123 456" and 9876 gives "9876".
    const QString digits = QString::number(std::llround(count));
    if (digits.size() < 5)
        return digits;
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(' ');
        grouped += digits[i];
    }
    return grouped;
}

// The key of worksheet 4: b·tan(ϑ/2) from the angles as the read-out shows
// them; of worksheet 5: the hits per million and their counting error.
TEST_P(HelpNumbers, TheWorksheetKeysTablesAreTheProgramsNumbers) {
    QString tangents;
    for (int impactFm : {400, 200, 100, 50, 20}) {
        shoot(impactFm, 4.0, 79, 1600.0);
        // The angle as the read-out rounds it, so the key's products come from the numbers a pupil
        // would copy.
        const double angle = angleOf(finalReadOut).toDouble();
        // Halving the angle and converting to radians in one step: angle·π/360. For Rutherford
        // scattering b·tan(ϑ/2) is constant, so the cells should nearly agree.
        tangents += QStringLiteral("<td>%1</td>").arg(impactFm * std::tan(angle * M_PI / 360.0), 0, 'f', 1);
    }
    EXPECT_TRUE(help.contains(QStringLiteral("<td>b · tan(ϑ/2) (fm)</td>") + tangents)) << tangents.toStdString();

    QString perMillion, error;
    for (int degrees : {2, 4, 8, 16}) {
        const double hits = 1e6 * CountingSimulation::hitChance(degrees, 79, s);
        perMillion += QStringLiteral("<td>%1</td>").arg(keyCount(hits));
        const double percent = 100.0 / std::sqrt(hits);
        // One decimal below 10 %, whole percents from there on.
        error += QStringLiteral("<td>%1 %</td>").arg(percent, 0, 'f', percent < 10.0 ? 1 : 0);
    }
    EXPECT_TRUE(help.contains(say("<td>hits per million</td>", "<td>Treffer pro Million</td>") + perMillion))
        << perMillion.toStdString();
    EXPECT_TRUE(
        help.contains(say("<td>counting error after a million</td>", "<td>Zählfehler nach einer Million</td>") + error))
        << error.toStdString();
}

// Runs every HelpNumbers test once with the English pages and once with the German ones.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpNumbers, ::testing::Values("en", "de"));

}  // namespace
}  // namespace streuwerk

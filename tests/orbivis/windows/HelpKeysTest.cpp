/*
 * Tests help from inside the viewer. F1 opens the program help page and Ctrl+F1 the compendium,
 * from the panel's fields and from child views, in English and German. F1 after following a link
 * returns to the top of the contents. A second group reads help pages from the resources and
 * checks that the quoted length units, energies and radii match what the physics functions
 * compute. A last test scans the about box for person names.
 */
#include "common/TestSupport.h"
#include "orbivis/physics/Physics.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/physics/RadialCurve.h"
#include "orbivis/windows/AboutBox.h"
#include "orbivis/windows/ParticleDialog.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/HelpViewer.h"
#include "platform/MdiForm.h"
#include "platform/PersonNames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <string>

#include <cmath>
#include <iterator>
#include <ostream>
#include <string>

// GoogleTest picks up this overload for QString values, so failed comparisons print the text in
// quotes instead of raw bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace orbivis;
using testsupport::find;

// Keeps only the file name of the viewer's source, so "…/de/orbivis.html" and "…/orbivis.html"
// both give "orbivis.html"; the language is checked separately.
QString shownPage() { return QFileInfo(platform::helpViewer().source().path()).fileName(); }

class HelpKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
        activate(form);
    }
    void TearDown() override {
        platform::helpViewer().close();
        // Resets the help language, because the first test switches to German and would otherwise
        // carry it into the next test.
        platform::setHelpLanguage(QStringLiteral("en"));
        delete form;
    }
    // Key clicks and focus only reach an active window, so every press is preceded by waiting for
    // activation.
    static void activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Presses `key` where the focus is and returns the page the help shows.
    QString press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Falls back to the main window when nothing holds the focus, so the key still reaches the
        // viewer's shortcuts.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        EXPECT_TRUE(platform::helpViewer().isVisible());
        return shownPage();
    }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(HelpKeysTest, F1ShowsTheProgramHelpAndCtrlF1TheCompendiumFromEveryWindowInEitherLanguage) {
    struct Place {
        const char* name;
        const char* focus;  // control or view that holds the focus
    };
    const Place places[] = {
        {"n field", "Edit1"}, {"size field", "Edit4"}, {"radial view", "Form5"}, {"dot-intensity view", "Form1"}};
    const struct {
        const char* language;
        const char* title;
    } languages[] = {{"en", "Orbivis – Help"}, {"de", "Orbivis – Hilfe"}};
    for (const auto& language : languages) {
        platform::setHelpLanguage(QLatin1String(language.language));
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(place.name) + " " + language.language);
            // Only child views are found as MdiForm; they are restored and made the active
            // subwindow before focusing, so F1 comes from inside the view. Plain controls such as
            // Edit1 give null here and are focused directly.
            if (auto* view = form->findChild<platform::MdiForm*>(QLatin1String(place.focus))) {
                view->setWindowState(platform::WindowState::Normal);
                form->mdiArea()->setActiveSubWindow(view->frame());
            }
            // The help viewer took activation on the previous press, so the main window is
            // reactivated before each key.
            activate(form);
            find<QWidget>(form, place.focus)->setFocus();
            EXPECT_EQ(press(Qt::Key_F1), QStringLiteral("orbivis.html"));
            // The page name is the same in both languages, so the title is what shows that the
            // right language was loaded.
            EXPECT_EQ(platform::helpViewer().documentTitle(), QString::fromUtf8(language.title));
            activate(form);
            find<QWidget>(form, place.focus)->setFocus();
            EXPECT_EQ(press(Qt::Key_F1, Qt::ControlModifier), QStringLiteral("kompenda.html"));
            EXPECT_EQ(platform::helpViewer().shownLanguage(), QLatin1String(language.language));
        }
    }
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(HelpKeysTest, F1ReturnsToTheContentsAfterALinkWasFollowed) {
    press(Qt::Key_F1);
    platform::HelpViewer& viewer = platform::helpViewer();
    // Follows a link to an anchor inside the compendium, leaving the viewer on another page with a
    // fragment.
    viewer.setSource(viewer.source().resolved(QUrl(QStringLiteral("kompenda.html#reduced"))));
    ASSERT_EQ(shownPage(), QStringLiteral("kompenda.html"));
    activate(form);
    EXPECT_EQ(press(Qt::Key_F1), QStringLiteral("orbivis.html"));
    // F1 must load the contents again without the fragment and scrolled to the top, not merely
    // stay on the last position.
    EXPECT_FALSE(platform::helpViewer().source().hasFragment());
    EXPECT_EQ(platform::helpViewer().verticalScrollBar()->value(), 0);
}

QString helpPage(const char* path) {
    platform::helpResource(QStringLiteral("Orbivis.HLP"));  // loads the help resources
    // A page that cannot be opened records a failure and yields empty text, because readAll on an
    // unopened file returns nothing.
    QFile file{QString::fromLatin1(path)};
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The pages that quote the particle pairs' numbers, in both languages.
const char* const kParticlePages[] = {":/help/orbivis.html", ":/help/worksheet-keys.html", ":/help/de/orbivis.html",
                                      ":/help/de/worksheet-keys.html"};

// The worked examples of the help and the key of worksheet 3 quote the
// length unit and the energies that the program shows for each pair.
TEST(HelpNumbers, WorkedExamplesShowWhatTheProgramComputes) {
    // All four pages are joined; each expected row must then occur once per page, so its count
    // equals the number of pages.
    QString help;
    for (const char* page : kParticlePages)
        help += helpPage(page) + QLatin1Char('\n');
    const double electron = Constants::Elektronenmasse;
    const struct {
        const char* system;
        double orbitMass, nucleusMass, nucleusCharge;
        const char* prefix;
    } pairs[] = {
        {"hydrogen", electron, Constants::Protonmasse, 1, "a0 = "},
        {"deuterium", electron, particleMass(1875.61, 1), 1, "r0 = "},
        {"He⁺ ion", electron, particleMass(3727.38, 1), 2, "r0 = "},
        {"positronium", electron, particleMass(511.0, 0), 1, "r0 = "},
        {"muonic hydrogen", Constants::Myonmasse, Constants::Protonmasse, 1, "r0 = "},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.system);
        // For each pair, the reduced mass gives the length unit and the n = 1 and n = 2 energies,
        // with orbit charge -1 and the pair's nucleus charge.
        const double mu = reducedMass(pair.orbitMass, pair.nucleusMass);
        const QString unit = lengthUnitText(QLatin1String(pair.prefix), lengthUnit(mu, -1.0, pair.nucleusCharge));
        // The pages write a typographic minus, U+2212, so the program's ASCII minus is replaced
        // before comparing.
        auto energy = [&](int n) {
            return energyText(levelEnergy(n, mu, -1.0, pair.nucleusCharge))
                .trimmed()
                .replace(QLatin1Char('-'), QChar(0x2212));
        };
        const QString row = QStringLiteral("<td>%1</td><td>%2 eV (%3)</td>").arg(unit, energy(1), energy(2));
        EXPECT_EQ(help.count(row), int(std::size(kParticlePages))) << qPrintable(row);
    }
}

// A radius as the key writes it: whole numbers without decimals.
QString keyRadius(double r) {
    // A radius within 0.005 of a whole number is written without decimals, so 4.996 gives "5",
    // while 5.23 gives "5.23".
    return std::abs(r - std::round(r)) < 0.005 ? QString::number(std::lround(r)) : QString::number(r, 'f', 2);
}

// The key of worksheets 1 and 2: the radii of nodes and maxima and the mean
// radius are those of the radial window (its words say the same).
TEST(HelpNumbers, TheWorksheetKeysRadiiAreTheRadialWindowsOwn) {
    const QString key = helpPage(":/help/worksheet-keys.html");
    // The 3s radial function R has two nodes, each quoted in the key with two decimals.
    const RadialFeatures threeS = radialFeatures(WaveKernel{3, 0, 0, 0.0, 0.0}, RadialCurve::R);
    ASSERT_EQ(threeS.nodes.size(), 2u);
    EXPECT_TRUE(key.contains(
        QStringLiteral("r = %1 a0 and r = %2 a0").arg(threeS.nodes[0], 0, 'f', 2).arg(threeS.nodes[1], 0, 'f', 2)));
    const struct { int n, l; } states[] = {{1, 0}, {2, 1}, {3, 2}, {3, 1}, {3, 0}};
    for (const auto& state : states) {
        const QString term = termName(state.n, state.l).toUpper();
        SCOPED_TRACE(term.toStdString());
        const RadialFeatures curve =
            radialFeatures(WaveKernel{int16_t(state.n), int16_t(state.l), 0, 0.0, 0.0}, RadialCurve::r2RSquared);
        const double mean = radialExpectation(state.n, state.l);
        // The mean radius fills two columns and its double, rounded, the last. If
        // radialExpectation returned 1.5 for 1S, the row would hold 1.5 twice and then 3.
        const QString row = QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%3</td><td>%4</td></tr>")
                                .arg(term, keyRadius(curve.highestMaximum), QString::number(mean),
                                     QString::number(std::lround(2 * mean)));
        EXPECT_TRUE(key.contains(row)) << row.toStdString();
    }
    // The density r²R² of 3s has three maxima, which the key lists in order with two decimals.
    const RadialFeatures threeSDensity = radialFeatures(WaveKernel{3, 0, 0, 0.0, 0.0}, RadialCurve::r2RSquared);
    QStringList maxima;
    for (double r : threeSDensity.maxima)
        maxima << QString::number(r, 'f', 2);
    ASSERT_EQ(maxima.size(), 3);
    EXPECT_TRUE(key.contains(QStringLiteral("3S lie at r = %1, %2 and %3 a0").arg(maxima[0], maxima[1], maxima[2])));
}

TEST(OrbivisAboutBox, NamesNoPerson) {
    AboutDialog box;
    QString texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts += label->text() + QLatin1Char('\n');
    // Confirms that label texts were actually collected before checking them and the title for
    // person names.
    ASSERT_TRUE(texts.contains(QStringLiteral("Orbivis")));
    EXPECT_EQ(testsupport::personNamesIn(texts + box.windowTitle()), QStringList());
}

}  // namespace

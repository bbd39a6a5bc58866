#include "common/TestSupport.h"
#include "orbivis/physics/Physics.h"
#include "orbivis/physics/ProgramState.h"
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

#include <ostream>

static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace orbivis;
using testsupport::find;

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
        delete form;
    }
    static void activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Presses `key` where the focus is and returns the page the help shows.
    QString press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        EXPECT_TRUE(platform::helpViewer().isVisible());
        return shownPage();
    }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(HelpKeysTest, F1ShowsTheProgramHelpAndCtrlF1TheCompendiumFromEveryWindow) {
    struct Place {
        const char* name;
        const char* focus;  // control or view that holds the focus
    };
    const Place places[] = {
        {"n field", "Edit1"}, {"size field", "Edit4"}, {"radial view", "Form5"}, {"dot-intensity view", "Form1"}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        if (auto* view = form->findChild<platform::MdiForm*>(QLatin1String(place.focus))) {
            view->setWindowState(platform::WindowState::Normal);
            form->mdiArea()->setActiveSubWindow(view->frame());
        }
        activate(form);
        find<QWidget>(form, place.focus)->setFocus();
        EXPECT_EQ(press(Qt::Key_F1), QStringLiteral("orbivis.html"));
        EXPECT_EQ(platform::helpViewer().documentTitle(), QStringLiteral("Orbivis – Help"));
        activate(form);
        find<QWidget>(form, place.focus)->setFocus();
        EXPECT_EQ(press(Qt::Key_F1, Qt::ControlModifier), QStringLiteral("kompenda.html"));
    }
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(HelpKeysTest, F1ReturnsToTheContentsAfterALinkWasFollowed) {
    press(Qt::Key_F1);
    platform::HelpViewer& viewer = platform::helpViewer();
    viewer.setSource(viewer.source().resolved(QUrl(QStringLiteral("kompenda.html#reduced"))));
    ASSERT_EQ(shownPage(), QStringLiteral("kompenda.html"));
    activate(form);
    EXPECT_EQ(press(Qt::Key_F1), QStringLiteral("orbivis.html"));
    EXPECT_FALSE(platform::helpViewer().source().hasFragment());
    EXPECT_EQ(platform::helpViewer().verticalScrollBar()->value(), 0);
}

// The worked examples of the help quote the length unit and the energies
// that the program shows for each particle pair.
TEST(HelpNumbers, WorkedExamplesShowWhatTheProgramComputes) {
    platform::helpResource(QStringLiteral("Orbivis.HLP"));  // loads the help resources
    QFile file(QStringLiteral(":/help/orbivis.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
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
        const double mu = reducedMass(pair.orbitMass, pair.nucleusMass);
        const QString unit = lengthUnitText(QLatin1String(pair.prefix), lengthUnit(mu, -1.0, pair.nucleusCharge));
        auto energy = [&](int n) {
            return energyText(levelEnergy(n, mu, -1.0, pair.nucleusCharge))
                .trimmed()
                .replace(QLatin1Char('-'), QChar(0x2212));
        };
        const QString row = QStringLiteral("<td>%1</td><td>%2 eV (%3)</td>").arg(unit, energy(1), energy(2));
        EXPECT_TRUE(help.contains(row)) << qPrintable(row);
    }
}

TEST(OrbivisAboutBox, NamesNoPerson) {
    AboutDialog box;
    QString texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts += label->text() + QLatin1Char('\n');
    ASSERT_TRUE(texts.contains(QStringLiteral("Orbivis")));
    EXPECT_EQ(testsupport::personNamesIn(texts + box.windowTitle()), QStringList());
}

}  // namespace

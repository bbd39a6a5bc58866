/*
 * Tests the formula window, FormulaView. ShowFormula takes a picture name and, depending on the
 * quantum numbers set in the shared program state, shows that picture in an image label or a fixed
 * text memo. When its second argument is true it also sizes the window to the content. The fixture
 * reaches the label and the memo by object name, and setQuantumNumbers sets the state before each
 * call. Other tests check the resize-request flag BitmapsNeu, the minimised start and its
 * position, and the case-insensitive lookup formulaPicture with its larger pictures for scaled
 * screens.
 */
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/FormulaView.h"
#include "platform/Screen.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>

#include "ViewTestSupport.h"
#include "common/TestSupport.h"

#include <string>

namespace {

using orbivis::FormulaView;
using viewtest::setQuantumNumbers;

// Fixture built on viewtest::ViewInArea, which supplies the form. The helpers return the two
// children that ShowFormula switches between, the picture label and the text memo.
class FormulaViewTest : public viewtest::ViewInArea<FormulaView> {
protected:
    QLabel* image() { return testsupport::find<QLabel>(form, QStringLiteral("Image1")); }
    QPlainTextEdit* memo() { return testsupport::find<QPlainTextEdit>(form, QStringLiteral("Memo1")); }
};

// One parameter row: the quantum numbers set before the call, the picture name, and the client
// size the window must take. That size is the picture size plus two pixels each way, so Formel100
// with its 200 x 54 pixmap gives 202 x 56.
struct FormulaCase {
    int n, l, m;
    const char* name;
    int clientWidth, clientHeight;
};

class FormulaPictures : public FormulaViewTest, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(FormulaPictures, WindowFitsThePictureWithATwoPixelMargin) {
    const FormulaCase c = GetParam();
    setQuantumNumbers(c.n, c.l, c.m);
    // Marks a pending refresh so the test can see ShowFormula with the size request clear it to 0.
    orbivis::state().BitmapsNeu = 1;
    form->ShowFormula(QString::fromLatin1(c.name), true);
    EXPECT_EQ(form->clientWidth(), c.clientWidth);
    EXPECT_EQ(form->clientHeight(), c.clientHeight);
    ASSERT_TRUE(image()->isVisibleTo(form));
    EXPECT_FALSE(memo()->isVisibleTo(form));
    // The expected picture is read under the upper-cased name, while the last row passes
    // "formel43M3" in mixed case, so a match also shows that the lookup ignores case.
    const QImage expected = QImage(QStringLiteral(":/formulas/") + QString::fromLatin1(c.name).toUpper());
    ASSERT_FALSE(expected.isNull());
    // Converting both images to RGB32 compares pixels only, whatever format each was stored in.
    EXPECT_EQ(image()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(image()->size(), QSize(c.clientWidth - 2, c.clientHeight - 2));
    EXPECT_EQ(orbivis::state().BitmapsNeu, 0);
}

INSTANTIATE_TEST_SUITE_P(States, FormulaPictures,
                         ::testing::Values(FormulaCase{1, 0, 0, "Formel100", 202, 56},
                                           FormulaCase{2, 1, -1, "Formel21m1", 351, 54},
                                           FormulaCase{4, 2, 1, "Formel421", 459, 57},
                                           FormulaCase{4, 3, -3, "formel43M3", 335, 52}));

// With false, the window keeps the 202 x 56 it took for Formel100, while the label already holds
// the 380 x 55 pixmap of Formel311.
TEST_F(FormulaViewTest, WithoutTheRequestThePictureChangesButNotTheSize) {
    setQuantumNumbers(1, 0, 0);
    form->ShowFormula(QStringLiteral("Formel100"), true);
    setQuantumNumbers(3, 1, 1);
    form->ShowFormula(QStringLiteral("Formel311"), false);
    EXPECT_EQ(form->clientWidth(), 202);
    EXPECT_EQ(form->clientHeight(), 56);
    EXPECT_EQ(image()->pixmap().size(), QSize(380, 55));
}

// QChar(48 + n) gives the digit for n = 5 but a letter for n = 20. The test expects the memo in
// both cases, so the switch follows n rather than whether the name matches a picture.
TEST_F(FormulaViewTest, FromNFiveOnTheMemoStandsInForThePicture) {
    for (int n : {5, 20}) {
        setQuantumNumbers(1, 0, 0);
        form->ShowFormula(QStringLiteral("Formel100"), true);
        setQuantumNumbers(n, 0, 0);
        form->ShowFormula(QStringLiteral("Formel") + QChar(48 + n) + QStringLiteral("00"), false);
        EXPECT_FALSE(image()->isVisibleTo(form));
        ASSERT_TRUE(memo()->isVisibleTo(form));
        EXPECT_EQ(memo()->toPlainText(), QStringLiteral("Wellenfunktion nicht\nexplizit gespeichert"));
        EXPECT_EQ(memo()->geometry(), QRect(0, 0, 125, 41));
        // Although the call passed false, the window takes the memo's 125 x 41 exactly, with no
        // two-pixel margin, unlike the picture case in the test above.
        EXPECT_EQ(form->clientWidth(), 125) << n;
        EXPECT_EQ(form->clientHeight(), 41) << n;
    }
    // Dropping back below n = 5 hides the memo and brings the label back, here at 316 pixels wide
    // for Formel200.
    setQuantumNumbers(2, 0, 0);
    form->ShowFormula(QStringLiteral("Formel200"), true);
    EXPECT_TRUE(image()->isVisibleTo(form));
    EXPECT_FALSE(memo()->isVisibleTo(form));
    EXPECT_EQ(form->clientWidth(), 316);
}

// l = 3 with n = 2 is no valid state, so there is no picture: the label gets a null pixmap and
// only the 2 x 2 margin remains as client size.
TEST_F(FormulaViewTest, AStateWithoutPictureShowsAnEmptyOne) {
    setQuantumNumbers(2, 3, 0);
    form->ShowFormula(QStringLiteral("Formel230"), true);
    EXPECT_TRUE(image()->pixmap().isNull());
    EXPECT_EQ(form->clientWidth(), 2);
    EXPECT_EQ(form->clientHeight(), 2);
}

// A resize alone recomputes the label as client minus two (300 x 80 gives 298 x 78) and sets
// BitmapsNeu to request a redraw.
TEST_F(FormulaViewTest, ResizeKeepsThePictureTwoPixelsSmallerAndAsksForARefresh) {
    orbivis::state().BitmapsNeu = 0;
    form->setClientSize(300, 80);
    EXPECT_EQ(orbivis::state().BitmapsNeu, 1);
    EXPECT_EQ(image()->size(), QSize(298, 78));
}

TEST_F(FormulaViewTest, StartsMinimisedRightOfTheSphericalWindow) {
    form->FormCreate();
    EXPECT_EQ(form->windowState(), platform::WindowState::Minimized);
    EXPECT_EQ(form->caption(), QStringLiteral("Psi: Wave Function"));
    EXPECT_EQ(form->hint(), QStringLiteral("Psi: Wave Function"));
    form->setWindowState(platform::WindowState::Normal);
    // The frame opens at x = 2/5 of the screen width plus 330 and y = 600; on a 1280-pixel screen
    // that is x = 512 + 330 = 842.
    EXPECT_EQ(form->frame()->pos(), QPoint(2 * platform::screenWidth() / 5 + 300 + 30, 600));
    EXPECT_EQ(form->clientWidth(), 268);
    EXPECT_EQ(form->clientHeight(), 121);
}

TEST_F(FormulaViewTest, SizedWhileMinimisedItOpensAtThatSize) {
    form->FormCreate();
    setQuantumNumbers(2, 1, -1);
    form->ShowFormula(QStringLiteral("Formel21m1"), true);
    EXPECT_EQ(form->windowState(), platform::WindowState::Minimized);
    EXPECT_GT(form->frame()->width(), 20) << "the icon stays usable";
    EXPECT_GT(form->frame()->height(), 10);
    form->setWindowState(platform::WindowState::Normal);
    // Lets pending events run after the restore, so the size read next is the one the window ends
    // up with.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->clientWidth(), 351);
    EXPECT_EQ(form->clientHeight(), 54);
    EXPECT_EQ(form->frame()->pos(), QPoint(2 * platform::screenWidth() / 5 + 300 + 30, 600));
}

TEST_F(FormulaViewTest, LeerKeepsTheShownFormula) {
    setQuantumNumbers(1, 0, 0);
    form->ShowFormula(QStringLiteral("Formel100"), true);
    form->FormLeer();
    EXPECT_TRUE(image()->isVisibleTo(form));
    EXPECT_EQ(image()->pixmap().size(), QSize(200, 54));
}

// The three spellings must give the same image. Formel500 gives none, in line with the memo used
// from n = 5, and an empty name gives a null image as well.
TEST(FormulaLookup, IgnoresCase) {
    const QImage upper = orbivis::formulaPicture(QStringLiteral("FORMEL21M1"));
    ASSERT_FALSE(upper.isNull());
    EXPECT_EQ(orbivis::formulaPicture(QStringLiteral("Formel21m1")), upper);
    EXPECT_EQ(orbivis::formulaPicture(QStringLiteral("formel21M1")), upper);
    EXPECT_TRUE(orbivis::formulaPicture(QStringLiteral("Formel500")).isNull());
    EXPECT_TRUE(orbivis::formulaPicture(QString()).isNull());
}

// Every formula for every n < 5 has its larger pictures for scaled screens:
// the same size in window pixels, twice or four times the device pixels.
TEST(FormulaLookup, EveryFormulaHasItsLargerPictures) {
    // Maps screen scale to picture factor. Scales above 1 up to 2 use twice-size pictures, and
    // scales above 2 use four-times pictures. At 1.25, a 200 x 54 picture comes as 400 x 108
    // device pixels with ratio 2, still 200 x 54 in window pixels.
    const struct {
        double scale;
        int factor;
    } cases[] = {{1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {2.5, 4}, {3.0, 4}, {4.0, 4}};
    int formulas = 0;
    for (int n = 1; n < 5; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m) {
                // A negative m is written as "m" and its magnitude, so n = 2, l = 1, m = -1 gives
                // "Formel21m1".
                const QString name = QStringLiteral("Formel%1%2%3")
                                         .arg(n)
                                         .arg(l)
                                         .arg(m < 0 ? QStringLiteral("m%1").arg(-m) : QString::number(m));
                const QImage plain = orbivis::formulaPicture(name);
                ASSERT_FALSE(plain.isNull()) << name.toStdString();
                ++formulas;
                for (const auto& c : cases) {
                    SCOPED_TRACE(name.toStdString() + " at " + std::to_string(c.scale));
                    const QImage picture = orbivis::formulaPicture(name, c.scale);
                    EXPECT_EQ(picture.devicePixelRatio(), c.factor);
                    EXPECT_EQ(picture.size(), plain.size() * c.factor);
                    EXPECT_EQ(picture.deviceIndependentSize().toSize(), plain.size());
                }
            }
    // n from 1 to 4 has n² states each, so the total is 1 + 4 + 9 + 16 = 30.
    EXPECT_EQ(formulas, 30);
}

}  // namespace

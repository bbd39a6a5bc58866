/*
 * Tests fitting a widget onto a printed page. It covers the pure geometry of scaling and centring,
 * the size and resolution of the rendered image, and printing into a PDF printer. A second fixture
 * covers machines with no printer: a recording file chooser supplies the PDF path and a recording
 * notifier collects errors.
 */
#include "platform/FileChooser.h"
#include "platform/PrintToFit.h"

#include "common/DeviceScale.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cmath>

using platform::fitToPage;

TEST(PrintToFit, KeepsProportionsAndCentresOnThePage) {
    // A 200x100 source on a 1000 square scales by 5 to 1000x500, centred vertically at
    // (1000-500)/2 = 250.
    EXPECT_EQ(fitToPage(QSize(200, 100), QRect(0, 0, 1000, 1000)), QRect(0, 250, 1000, 500));
    // A 100x400 source scales by 2.5 to 250x1000, with x = 10 + (1000-250)/2 = 385.
    EXPECT_EQ(fitToPage(QSize(100, 400), QRect(10, 10, 1000, 1000)), QRect(385, 10, 250, 1000));
    // An empty source yields a zero-size rectangle.
    EXPECT_EQ(fitToPage(QSize(0, 0), QRect(0, 0, 100, 100)).size(), QSize(0, 0));
}

TEST(PrintToFit, PrintsAWidgetOnOnePage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Printing into a PDF file lets the result be read back and its pages counted.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("main.pdf"));
    QLabel widget("State: ready");
    widget.resize(300, 100);
    EXPECT_TRUE(platform::printWidgetToFit(&widget, printer));
    QFile pdf(dir.filePath("main.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    // A page object's type marker is followed by either a newline or a space, so the sum counts
    // page objects and must be one. "/Type /Pages" matches neither pattern.
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page "), 1);
}

// The page is drawn at the printer's resolution, not the screen's pixels
// enlarged: at four device pixels to a unit the letters' edges fall inside
// what would be one enlarged pixel.
TEST(PrintToFit, DrawsTheWidgetAtThePagesResolution) {
    QLabel widget("State: ready");
    QFont font = widget.font();
    font.setPixelSize(30);
    widget.setFont(font);
    widget.resize(300, 100);
    const QImage image = platform::printImage(&widget, QSize(1200, 800));
    // A 300x100 widget fitted to 1200x800 scales by 4 to 1200x400, which is also the device pixel
    // ratio.
    EXPECT_EQ(image.size(), QSize(1200, 400));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 4.0);
    const QRgb background = image.pixel(0, 0);
    EXPECT_GT(testsupport::twoByTwoBlocks(image, background).inked, 100);
    EXPECT_GT(testsupport::twoByTwoBlocks(image, background).mixedShare(), 0.25);
}

// Never coarser than the screen, and not beyond the memory a print may take.
TEST(PrintToFit, KeepsThePrintImageBetweenTheScreensPixelsAndItsMemoryLimit) {
    QLabel small("State: ready");
    small.resize(300, 100);
    const double screen = small.devicePixelRatioF();
    // A 30x10 target is smaller than the widget, yet the ratio is held at the screen's and not
    // lowered.
    const QImage tiny = platform::printImage(&small, QSize(30, 10));
    EXPECT_DOUBLE_EQ(tiny.devicePixelRatio(), screen);
    // The width is the widget's 300 times that ratio, rounded.
    EXPECT_EQ(tiny.width(), int(std::lround(300 * screen)));

    QLabel large("State: ready");
    large.resize(4000, 3000);
    const QImage big = platform::printImage(&large, QSize(40000, 30000));
    EXPECT_GT(big.devicePixelRatio(), 1.0);
    // At ratio 1 this widget already takes 12 million pixels, so a cap near 24 million allows a
    // ratio of only about 1.41.
    EXPECT_LE(double(big.width()) * big.height(), 24.1e6);
}

// Where no printer is installed, printing asks for a PDF file instead.
class PrintWithoutPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These tests need the no-printer path, so machines with a printer skip them.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            GTEST_SKIP() << "a printer is installed";
        ASSERT_TRUE(folder.isValid());
        platform::setFileChooser([this](const platform::FileRequest& request) {
            captions << request.caption;
            suggestions << request.suggestedPath;
            filters << request.filter;
            return answer;
        });
        widget.resize(300, 100);
    }
    void TearDown() override { platform::setFileChooser({}); }

    QStringList folderContents() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir folder;
    testsupport::RecordingNotifier notifier;
    QLabel widget{"State: ready"};
    QPrinter printer{QPrinter::HighResolution};
    QString answer;
    QStringList captions, suggestions, filters;
};

TEST_F(PrintWithoutPrinterTest, PrintsTheScaledPageIntoTheChosenPdfFile) {
    // No extension is typed, and the file appears as "main window.pdf".
    answer = folder.filePath("main window");
    EXPECT_TRUE(platform::printWidgetToFit(&widget, printer));
    EXPECT_EQ(captions, QStringList{"Print to PDF file"});
    ASSERT_EQ(suggestions.size(), 1);
    EXPECT_TRUE(suggestions[0].endsWith(".pdf"));
    EXPECT_TRUE(filters[0].contains("*.pdf"));
    EXPECT_TRUE(notifier.errors.isEmpty());
    QFile pdf(folder.filePath("main window.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page "), 1);

    // The next print asks again instead of overwriting that file.
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    answer = folder.filePath("second.pdf");
    EXPECT_TRUE(platform::printWidgetToFit(&widget, printer));
    EXPECT_EQ(captions.size(), 2);
    EXPECT_EQ(folderContents(), (QStringList{"main window.pdf", "second.pdf"}));
}

TEST_F(PrintWithoutPrinterTest, CancelledChoicePrintsNothing) {
    // The answer is empty, so nothing is printed, no error is raised and no file is made.
    EXPECT_FALSE(platform::printWidgetToFit(&widget, printer));
    EXPECT_EQ(captions.size(), 1);
    EXPECT_TRUE(notifier.errors.isEmpty());
    EXPECT_TRUE(folderContents().isEmpty());
}

TEST_F(PrintWithoutPrinterTest, UnwritableFileShowsTheErrorBox) {
    answer = folder.filePath("missing/page.pdf");
    EXPECT_FALSE(platform::printWidgetToFit(&widget, printer));
    ASSERT_EQ(notifier.errors.size(), 1);
    EXPECT_TRUE(notifier.errors[0].contains(QDir::toNativeSeparators(answer))) << notifier.errors[0].toStdString();
    EXPECT_TRUE(folderContents().isEmpty());
    // A failed print also leaves no file name on the printer.
    EXPECT_TRUE(printer.outputFileName().isEmpty());
}

#include "platform/PrintToFit.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::fitToPage;

TEST(PrintToFit, KeepsProportionsAndCentresOnThePage) {
    EXPECT_EQ(fitToPage(QSize(200, 100), QRect(0, 0, 1000, 1000)), QRect(0, 250, 1000, 500));
    EXPECT_EQ(fitToPage(QSize(100, 400), QRect(10, 10, 1000, 1000)), QRect(385, 10, 250, 1000));
    EXPECT_EQ(fitToPage(QSize(0, 0), QRect(0, 0, 100, 100)).size(), QSize(0, 0));
}

TEST(PrintToFit, PrintsAWidgetOnOnePage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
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
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page "), 1);
}

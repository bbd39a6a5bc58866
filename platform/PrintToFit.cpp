/*
 * Prints either a widget scaled to fit one page or a text document, on the printer or on a PDF
 * file. printWidgetToFit and printDocument both go through printOnPrinterOrPdf, which asks for a
 * PDF file when no printer is installed and no PDF file is already set. printPage renders the
 * widget through printImage at a scale chosen from the screen ratio, the page resolution and a
 * memory limit, with visible MdiForm windows showing their print pictures during the render.
 * applicationPrinter is one shared printer that runPrinterSetup configures and every print uses.
 */
#include "platform/PrintToFit.h"

#include "platform/FileChooser.h"
#include "platform/MdiForm.h"
#include "platform/Notifier.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace platform {

QRect fitToPage(QSize image, QRect page) {
    if (image.isEmpty() || page.isEmpty())
        return QRect(page.topLeft(), QSize(0, 0));
    const QSize fitted = image.scaled(page.size(), Qt::KeepAspectRatio);
    // The fitted size is centred: a 400×300 image on a 1000×1000 page becomes 1000×750 at y = 125.
    return QRect(page.x() + (page.width() - fitted.width()) / 2, page.y() + (page.height() - fitted.height()) / 2,
                 fitted.width(), fitted.height());
}

QImage printImage(QWidget* widget, QSize pagePixels) {
    // A larger image would cost more memory than the print gains.
    constexpr double kMostPixels = 24e6;
    const QSize units = widget->size();
    // A widget with no size is grabbed as it is, with no scale worked out.
    if (units.isEmpty())
        return widget->grab().toImage();
    const QRect target = fitToPage(units, QRect(QPoint(0, 0), pagePixels));
    const double pageScale = double(target.width()) / units.width();
    // For 800×600 units this is sqrt(24e6 / 480000) ≈ 7.07, which keeps the image under about 24
    // million pixels.
    const double memoryScale = std::sqrt(kMostPixels / (double(units.width()) * units.height()));
    // The page scale is limited by the memory scale but never drops below the screen ratio: an
    // 800×600 widget on a 4800-pixel-wide page gives 6, under the 7.07 limit, so the image is
    // 4800×3600.
    const double scale = std::max(widget->devicePixelRatioF(), std::min(pageScale, memoryScale));
    QImage image(int(std::lround(units.width() * scale)), int(std::lround(units.height() * scale)),
                 QImage::Format_RGB32);
    // With this ratio, render draws in widget units while filling every device pixel.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    // The child windows that can draw their pictures at this scale do so
    // for the print.
    QList<MdiForm*> forms = widget->findChildren<MdiForm*>();
    // findChildren leaves out the widget itself, so a widget that is an MdiForm is added here.
    if (auto* form = qobject_cast<MdiForm*>(widget))
        forms.append(form);
    for (MdiForm* form : forms)
        if (form->isVisible())
            form->beginPrint(scale);
    widget->render(&image);
    // endPrint is called on every form, visible or not, and clears any print picture.
    for (MdiForm* form : forms)
        form->endPrint();
    return image;
}

namespace {

// Without a printer the page goes to a PDF file; empty when the person
// cancels.
QString choosePdfFile(QWidget* parent) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name =
        QApplication::applicationName().isEmpty() ? QStringLiteral("print") : QApplication::applicationName();
    return chooseSaveFile(parent, QStringLiteral("Print to PDF file"),
                          QDir(folder).filePath(name + QStringLiteral(".pdf")), QStringLiteral("PDF files (*.pdf)"),
                          QStringLiteral("pdf"));
}

bool printPage(QWidget* widget, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        notifier().error(printer.outputFileName().isEmpty()
                             ? QStringLiteral("The printer cannot be used.")
                             : QStringLiteral("The file \"%1\" cannot be written.")
                                   .arg(QDir::toNativeSeparators(printer.outputFileName())));
        return false;
    }
    // The printable area in device pixels at the printer's resolution; the image is fitted inside
    // it.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QImage image = printImage(widget, page.size());
    const QRect target = fitToPage(image.size(), QRect(QPoint(0, 0), page.size()));
    painter.drawImage(target, image);
    if (!painter.end()) {
        notifier().error(QStringLiteral("The page cannot be printed."));
        return false;
    }
    return true;
}

// Prints through `print` on the printer or, when no printer is installed,
// on a PDF file that the person chooses.
bool printOnPrinterOrPdf(QWidget* parent, QPrinter& printer, const std::function<bool(QPrinter&)>& print) {
    // A printer already set to a PDF file prints there without asking.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (toFile || !QPrinterInfo::availablePrinters().isEmpty())
        return print(printer);
    const QString pdfFile = choosePdfFile(parent);
    if (pdfFile.isEmpty())
        return false;
    printer.setOutputFileName(pdfFile);
    const bool printed = print(printer);
    // The next print asks again rather than overwrite this file unasked.
    printer.setOutputFileName(QString());
    return printed;
}

bool printDocumentPages(const QTextDocument& document, QPrinter& printer) {
    const QString file = printer.outputFileName();
    if (!file.isEmpty())
        QFile::remove(file);  // so that a file left from before does not look like this print
    document.print(&printer);
    // QTextDocument::print says nothing when the printer or file refused.
    const bool printed = file.isEmpty() ? printer.printerState() != QPrinter::Error : QFileInfo(file).size() > 0;
    if (!printed) {
        notifier().error(
            file.isEmpty() ? QStringLiteral("The printer cannot be used.")
                           : QStringLiteral("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(file)));
    }
    return printed;
}

}  // namespace

bool printWidgetToFit(QWidget* widget, QPrinter& printer) {
    return printOnPrinterOrPdf(widget, printer, [widget](QPrinter& target) { return printPage(widget, target); });
}

bool printDocument(const QTextDocument& document, QWidget* parent, QPrinter& printer) {
    return printOnPrinterOrPdf(parent, printer,
                               [&document](QPrinter& target) { return printDocumentPages(document, target); });
}

QPrinter& applicationPrinter() {
    // Created on first use and kept for the program's whole run, so settings chosen in Printer
    // Setup carry over to later prints.
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

void runPrinterSetup(QWidget* parent) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        notifier().error(QStringLiteral("There is no printer to set up."));
        return;
    }
    QPrintDialog dialog(&applicationPrinter(), parent);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.exec();
}

}  // namespace platform

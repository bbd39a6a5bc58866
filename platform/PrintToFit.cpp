#include "platform/PrintToFit.h"

#include "platform/Notifier.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <memory>

namespace platform {

QRect fitToPage(QSize image, QRect page) {
    if (image.isEmpty() || page.isEmpty())
        return QRect(page.topLeft(), QSize(0, 0));
    const QSize fitted = image.scaled(page.size(), Qt::KeepAspectRatio);
    return QRect(page.x() + (page.width() - fitted.width()) / 2,
                 page.y() + (page.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

bool printWidgetToFit(QWidget* widget, QPrinter& printer) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (!toFile && QPrinterInfo::availablePrinters().isEmpty()) {
        notifier().error(QStringLiteral("There is no printer to print on."));
        return false;
    }
    const QPixmap image = widget->grab();
    QPainter painter;
    if (!painter.begin(&printer)) {
        notifier().error(QStringLiteral("The printer cannot be used."));
        return false;
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect target = fitToPage(image.size(), QRect(QPoint(0, 0), page.size()));
    painter.drawPixmap(target, image);
    return painter.end();
}

QPrinter& applicationPrinter() {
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

#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPrinter;
class QTextDocument;
class QWidget;

namespace platform {

// The largest rectangle of the image's proportions that fits the page,
// centred on it.
QRect fitToPage(QSize image, QRect page);

// The widget as it paints itself, for a page `pagePixels` large: drawn at
// as many device pixels as its place on the page holds (at least the
// screen's, at most about 24 million pixels), so that its letters, lines
// and frames are as sharp as the printer allows; child windows that can
// draw their pictures at that scale do (MdiForm::pictureAtScale). The image
// knows its device pixel ratio.
QImage printImage(QWidget* widget, QSize pagePixels);

// Prints an image of the widget (printImage), on one page of the
// printer, scaled to fit with its proportions kept. When no printer is
// installed the page goes to a PDF file that the person chooses (the
// printer itself is left printing to the printer); false when the person
// cancels that choice, or (with an error box) when the page cannot be
// printed.
bool printWidgetToFit(QWidget* widget, QPrinter& printer);

// Prints a text document on as many pages as it needs, with the same rule
// for a missing printer; false when the person cancels or (with an error
// box) when the printer or the file refused.
bool printDocument(const QTextDocument& document, QWidget* parent, QPrinter& printer);

// The application's printer, chosen by the printer set-up dialog.
QPrinter& applicationPrinter();
// The printer set-up dialog.
void runPrinterSetup(QWidget* parent);

}  // namespace platform

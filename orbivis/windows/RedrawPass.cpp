// The viewer main window: the redraw timer, the redraw button and the redraw pass over the six views.

#include "orbivis/windows/ViewerMainWindow.h"

#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ColoredView.h"
#include "orbivis/windows/DotIntensityView.h"
#include "orbivis/windows/FormulaView.h"
#include "orbivis/windows/MainWindowSupport.h"
#include "orbivis/windows/RadialView.h"
#include "orbivis/windows/ReliefView.h"
#include "orbivis/windows/SphericalView.h"
#include "platform/Label.h"
#include "platform/Notifier.h"
#include "platform/RadioGroup.h"

#include <QApplication>
#include <QPushButton>
#include <exception>

namespace orbivis {

using mainwindow::byteChar;

void ViewerMainWindow::Leer() {
    Form1->FormLeer();
    Form2->FormLeer();
    Form3->FormLeer();
    Form4->FormLeer();
    Button1->setEnabled(true);
}

void ViewerMainWindow::Timer1Timer() {
    ProgramState& s = state();
    if (s.Bereit != 1)
        return;
    const bool requested = s.NeuPunktdichte == 1 || s.NeuKugel == 1 || s.Neu3D == 1 || s.NeuFormel == 1 ||
                           s.NeuRadial == 1 || s.NeuFarbig == 1;
    // A number still being typed is not drawn; the pass follows once the
    // field is left.
    if (requested && s.quantumNumbersValid())
        ZeichneFenster();
    if (s.BitmapsNeu == 1)
        BitmapsAuffrischen();
}

void ViewerMainWindow::Button1Click() {
    ProgramState& s = state();
    s.NeuPunktdichte = s.NeuFarbig = s.Neu3D = s.NeuKugel = s.NeuRadial = s.NeuFormel = 1;
    ZeichneFenster();
}

void ViewerMainWindow::validateQuantumNumbers() {
    // The same corrections as on leaving the fields.
    Edit1Change();
    Edit2Change();
    Edit3Change();
}

void ViewerMainWindow::setStatus(const QString& text, bool repaintNow) {
    Label1->setCaption(text);
    if (repaintNow)
        Label1->repaint();
}

void ViewerMainWindow::ZeichneFenster() {
    ProgramState& s = state();
    if (!s.quantumNumbersValid())
        validateQuantumNumbers();
    s.Bereit = 0;
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    setStatus("State: calculating.. ", true);

    auto restore = [this](bool cursorSet) {
        if (cursorSet)
            QApplication::restoreOverrideCursor();
        QPalette black = Label1->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        Label1->setPalette(black);
    };
    bool cursorSet = false;
    try {
        QString name = "Formel" + QString(byteChar(48 + s.n)) + QString(byteChar(48 + s.l));
        if (s.m < 0)
            name += "m" + QString(byteChar(48 - s.m));
        else
            name += QString(byteChar(48 + s.m));
        s.Textpuffer = name;
        Form4->ShowFormula(s.Textpuffer, s.NeuFormel == 1);

        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet = true;
        setStatus("State: Calculating Dot Intensity ", true);
        if (s.NeuPunktdichte == 1)
            Form1->FormPaint();
        setStatus("State: Calculating Colored Representation" + QString(24, ' '), true);
        if (s.NeuFarbig == 1)
            Form3->FormPaint();
        setStatus("State: Calculating 3-D Wave Function" + QString(21, ' '), true);
        if (s.Neu3D == 1)
            Form2->FormPaint();
        setStatus("State: Calculating Spherical Function" + QString(7, ' '), true);
        if (s.NeuKugel == 1)
            Form6->FormPaint();
        const QString radial = "State: Calculating Radial Function";
        switch (RadioGroup1->itemIndex()) {
            case 1:
                setStatus(radial + QString(9, ' '), true);
                if (s.NeuRadial == 1)
                    Form5->FormPaint();
                break;
            case 2:
                setStatus(radial + QString(20, ' '), true);
                setStatus(radial + QString(9, ' '), false);
                if (s.NeuRadial == 1)
                    Form5->FormPaint2();
                break;
            default:
                setStatus(radial + QString(20, ' '), true);
                setStatus(radial + QString(9, ' '), false);
                if (s.NeuRadial == 1)
                    Form5->FormPaint3();
                break;
        }
    } catch (const std::exception& error) {
        restore(cursorSet);
        platform::notifier().error(QString::fromLocal8Bit(error.what()));
        return;
    }
    restore(cursorSet);
    setStatus("State: ready", false);
    unsetCursor();
    BitmapsAuffrischen();
    s.NeuPunktdichte = s.NeuFarbig = s.Neu3D = s.NeuKugel = s.NeuRadial = s.NeuFormel = 0;
    s.Bereit = 1;
}

}  // namespace orbivis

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

namespace {

// The name of the formula picture of a state: "Formel" and the digits of n,
// l and |m| as characters from code 48 on, with "m" before a negative m.
QString formulaPictureName(int n, int l, int m) {
    QString name = "Formel" + QString(byteChar(48 + n)) + QString(byteChar(48 + l));
    if (m < 0)
        name += "m" + QString(byteChar(48 - m));
    else
        name += QString(byteChar(48 + m));
    return name;
}

// What a pass shows while it runs: the status line in red from the start,
// the wait cursor once set. Both go back however the pass ends, before its
// error (if any) is reported.
class PassIndicator {
public:
    explicit PassIndicator(platform::Label* status) : status_(status) { setStatusColour(Qt::red); }
    ~PassIndicator() {
        if (waitCursor_)
            QApplication::restoreOverrideCursor();
        setStatusColour(Qt::black);
    }
    PassIndicator(const PassIndicator&) = delete;
    PassIndicator& operator=(const PassIndicator&) = delete;

    void showWaitCursor() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;
    }

private:
    void setStatusColour(Qt::GlobalColor colour) {
        QPalette palette = status_->palette();
        palette.setColor(QPalette::WindowText, colour);
        status_->setPalette(palette);
    }

    platform::Label* status_;
    bool waitCursor_ = false;
};

}  // namespace

void ViewerMainWindow::ZeichneFenster() {
    ProgramState& s = state();
    if (!s.quantumNumbersValid())
        validateQuantumNumbers();
    s.Bereit = 0;
    try {
        PassIndicator indicator(Label1);
        setStatus("State: calculating.. ", true);
        s.Textpuffer = formulaPictureName(s.n, s.l, s.m);
        Form4->ShowFormula(s.Textpuffer, s.NeuFormel == 1);
        indicator.showWaitCursor();
        drawRequestedViews();
    } catch (const std::exception& error) {
        // The requests stay set and Bereit 0: the next redraw button press
        // or particle choice runs a full pass.
        platform::notifier().error(QString::fromLocal8Bit(error.what()));
        return;
    }
    setStatus("State: ready", false);
    unsetCursor();
    BitmapsAuffrischen();
    s.NeuPunktdichte = s.NeuFarbig = s.Neu3D = s.NeuKugel = s.NeuRadial = s.NeuFormel = 0;
    s.Bereit = 1;
}

void ViewerMainWindow::drawRequestedViews() {
    const ProgramState& s = state();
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
}

}  // namespace orbivis

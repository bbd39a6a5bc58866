// Renders the pictures of the help documents: starts one of the programs
// offscreen, drives it through the object names of its windows, controls
// and menu items, and saves window pictures as small PNG files.
//
//   helppictures orbivis <folder>
//   helppictures streuwerk <folder>
//   helppictures diagrams <folder>

#include "Diagrams.h"
#include "OffscreenScreen.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/MdiForm.h"
#include "platform/Notifier.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"
#include "streuwerk/windows/ScatteringMainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

QString outputFolder;

// Answers every message box as a person who agrees would: OK and Yes.
class AgreeingNotifier : public platform::Notifier {
public:
    void beep() override {}
    void information(const QString&, const QString&) override {}
    bool confirm(const QString&, const QString&) override { return true; }
    void error(const QString& text) override { std::fprintf(stderr, "error box: %s\n", qPrintable(text)); }
};

void fail(const QString& what) {
    std::fprintf(stderr, "helppictures: %s\n", qPrintable(what));
    std::exit(1);
}

// Lets the program run (timers, redraw passes) for `ms` milliseconds.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QWidget* topLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    fail(QStringLiteral("no window %1").arg(QLatin1String(name)));
    return nullptr;
}

template <typename T = QWidget>
T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        fail(QStringLiteral("no %1 in %2").arg(QLatin1String(name), parent->objectName()));
    return found;
}

void trigger(QObject* window, const char* action) { child<QAction>(window, action)->trigger(); }
void click(QObject* parent, const char* button) { child<QAbstractButton>(parent, button)->click(); }

// A palette PNG when the picture has at most 256 colours, else true colour;
// written with the strongest compression.
void save(const QImage& picture, const char* file) {
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 256; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width() && colours.size() <= 256; ++x)
            colours.insert(line[x]);
    }
    if (colours.size() <= 256)
        image = image.convertToFormat(QImage::Format_Indexed8, QList<QRgb>(colours.begin(), colours.end()),
                                      Qt::ThresholdDither);
    const QString path = QDir(outputFolder).filePath(QLatin1String(file));
    if (!image.save(path, "PNG", 0))
        fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
}

void save(QWidget* widget, const char* file) { save(widget->grab().toImage(), file); }

// A child window with its frame (caption and border).
void saveFramed(QWidget* form, const char* file) {
    auto* mdi = qobject_cast<platform::MdiForm*>(form);
    save(mdi && mdi->frame() ? static_cast<QWidget*>(mdi->frame()) : form, file);
}

void showDialog(QWidget* dialog, const char* file) {
    dialog->show();
    wait(200);
    save(dialog, file);
    dialog->hide();
}

// ---------------------------------------------------------------- Orbivis

void redrawOrbivis(QWidget* main) {
    click(main, "Button1");
    wait(600);
}

void setBounds(QWidget* main, const char* view, int left, int top, int width, int height) {
    auto* form = child<platform::MdiForm>(main, view);
    form->setWindowState(platform::WindowState::Normal);
    form->setBounds(left, top, width, height);
}

void orbivisPictures() {
    orbivis::ViewerMainWindow* started = orbivis::StartOrbivis();
    QWidget* main = topLevel("MainForm");
    if (main != started)
        fail(QStringLiteral("the main window is not MainForm"));
    wait(1200);
    save(main, "orbivis-start.png");

    // n = 3, l = 1, m = 0 with the radial window in the r²R² mode.
    auto* nSpin = child<platform::SpinButton>(main, "SpinButton1");
    nSpin->upButton()->click();
    nSpin->upButton()->click();
    child<platform::SpinButton>(main, "SpinButton2")->upButton()->click();
    child<platform::RadioGroup>(main, "RadioGroup1")->button(2)->click();
    trigger(main, "NormalEinstellung1");
    wait(400);
    redrawOrbivis(main);
    save(main, "orbivis-main.png");
    save(child(main, "Panel1"), "orbivis-panel.png");

    // Each view alone, at a readable size.
    setBounds(main, "Form5", 0, 0, 460, 230);
    setBounds(main, "Form6", 470, 0, 230, 230);
    setBounds(main, "Form4", 0, 240, 300, 120);
    redrawOrbivis(main);
    saveFramed(child(main, "Form5"), "orbivis-radial.png");
    saveFramed(child(main, "Form6"), "orbivis-spherical.png");
    saveFramed(child(main, "Form4"), "orbivis-formula.png");
    for (const char* view : {"Form5", "Form6", "Form4"})
        child<platform::MdiForm>(main, view)->setWindowState(platform::WindowState::Minimized);

    setBounds(main, "Form1", 0, 0, 300, 300);
    setBounds(main, "Form3", 310, 0, 300, 330);
    redrawOrbivis(main);
    saveFramed(child(main, "Form1"), "orbivis-dots.png");
    saveFramed(child(main, "Form3"), "orbivis-colored.png");
    child<platform::MdiForm>(main, "Form3")->setWindowState(platform::WindowState::Minimized);
    child<platform::MdiForm>(main, "Form1")->setWindowState(platform::WindowState::Minimized);

    setBounds(main, "Form2", 0, 0, 360, 300);
    redrawOrbivis(main);
    saveFramed(child(main, "Form2"), "orbivis-relief.png");
    child<platform::MdiForm>(main, "Form2")->setWindowState(platform::WindowState::Minimized);

    // m = 1 beside m = 0: the same n and l, lobes against a ring.
    setBounds(main, "Form1", 0, 0, 240, 240);
    redrawOrbivis(main);
    saveFramed(child(main, "Form1"), "orbivis-dots-310.png");
    child<platform::SpinButton>(main, "SpinButton3")->upButton()->click();
    redrawOrbivis(main);
    saveFramed(child(main, "Form1"), "orbivis-dots-311.png");

    // The particle dialogs, and the panel with a muon in the orbit.
    showDialog(topLevel("BtnBottomDlg"), "orbivis-orbit-dialog.png");
    showDialog(topLevel("KernteilchenDlg"), "orbivis-nucleus-dialog.png");
    child<platform::SpinButton>(main, "SpinButton3")->downButton()->click();
    nSpin->downButton()->click();
    nSpin->downButton()->click();
    trigger(main, "Myon1");
    wait(300);
    save(child(main, "Panel1"), "orbivis-panel-muon.png");
    main->close();
}

// -------------------------------------------------------------- Streuwerk

// Counts for `ms` milliseconds; `picture` (if given) shows the main window
// just before the pause.
void runSimulation(QWidget* main, int ms, const char* picture = nullptr) {
    click(main, "SimulStartStop");
    wait(ms);
    if (picture)
        save(main, picture);
    click(main, "SimulStartStop");
    wait(200);
}

// The charge that the comparison's mean ratio gives for memory 2, when
// memory 1 holds the charge 79: "=1.253±0.087" gives round(79 / sqrt(1.253)).
int estimateFromResult(QWidget* result) {
    const QString text = child<QLabel>(result, "Label2")->text();
    bool ok = false;
    const double ratio = text.mid(1, text.indexOf(QChar(0x00B1)) - 1).trimmed().toDouble(&ok);
    return ok && ratio > 0 ? int(std::lround(79.0 / std::sqrt(ratio))) : 79;
}

void streuwerkPictures() {
    QWidget* main = topLevel("Streuwerk");
    wait(500);

    // Animation: a busy source, flashes that remain.
    auto* activity = child<platform::SpinButton>(child(main, "Panel3"), "SpinButton1");
    activity->upButton()->click();
    activity->upButton()->click();
    click(main, "BitBtn6");
    wait(9000);
    click(main, "BitBtn6");
    save(main, "streuwerk-animation.png");

    // Trajectories: a family, then one shot at b = 200 fm to its end.
    trigger(main, "Berechnung");
    wait(300);
    click(main, "BitBtn4");
    wait(200);
    child<platform::ScrollBar>(main, "ScrollBar1")->setPosition(200);
    click(main, "BitBtn3");
    wait(7000);
    save(main, "streuwerk-trajectory.png");

    // Closest approach: 200 fm view, circle of 100 fm, a head-on shot.
    for (int i = 0; i < 3; ++i)
        click(main, "BitBtn1");
    child<platform::ScrollBar>(main, "ScrollBar3")->setPosition(100);
    child<platform::ScrollBar>(main, "ScrollBar1")->setPosition(0);
    click(main, "BitBtn3");
    wait(9000);
    child<platform::ScrollBar>(main, "ScrollBar1")->setPosition(20);
    click(main, "BitBtn3");
    wait(9000);
    save(child<platform::MdiForm>(main, "Berechnungwindow"), "streuwerk-closest.png");

    // Counting experiment with the shown charge 79.
    trigger(main, "Simulation");
    wait(1500);
    runSimulation(main, 30000, "streuwerk-simulation.png");
    saveFramed(child(main, "Graph"), "streuwerk-graph.png");

    // Memory 1, then a hidden charge into memory 2, and the comparison.
    trigger(main, "Spektrum1Leer1");
    child<QAbstractButton>(main, "CheckBox1")->click();
    wait(200);
    // Long enough for two angles with more than 1000 hits also at the
    // smallest hidden charge, 40.
    runSimulation(main, 45000);
    save(child(main, "Panel1"), "streuwerk-simpanel-hidden.png");
    trigger(main, "Spektrum2leer1");

    QWidget* result = topLevel("ergebnisdialog");
    QWidget* solution = topLevel("Loesung");
    QTimer::singleShot(800, result, [=] {
        QTimer::singleShot(800, solution, [=] {
            save(solution, "streuwerk-solution.png");
            click(solution, "OKBtn");
        });
        child<platform::ScrollBar>(result, "ScrollBar1")->setPosition(estimateFromResult(result));
        save(result, "streuwerk-result.png");
        click(result, "BitBtn1");
        click(result, "OKBtn");
    });
    trigger(main, "Spektrenteilen1");
    showDialog(topLevel("BtnBottomDlg"), "streuwerk-confirm.png");
    main->close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        fail(QStringLiteral("usage: helppictures orbivis|streuwerk|diagrams <folder>"));
    const QByteArray program(argv[1]);
    // Orbivis places its formula window at two thirds of the screen's width:
    // on a screen 1120 wide the widest formulas of n = 3 fit beside it.
    QTemporaryFile screenConfig;
    if (program == "orbivis")
        benchsupport::useOffscreenScreen(screenConfig, 1120, 800);
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    outputFolder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outputFolder);
    AgreeingNotifier agreeing;
    platform::setNotifier(&agreeing);

    if (program == "diagrams") {
        drawDiagrams([](const QImage& picture, const char* file) { save(picture, file); });
        return 0;
    }
    if (program == "orbivis") {
        orbivisPictures();
        return 0;
    }
    if (program == "streuwerk") {
        // The program creates its windows while it starts, also inside its
        // own event processing: begin once the animation window exists.
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Streuwerk") &&
                    w->findChild<QWidget*>(QStringLiteral("szintillation"))) {
                    poll->stop();
                    streuwerkPictures();
                    return;
                }
        });
        poll->start(200);
        return streuwerk::StartStreuwerk();
    }
    fail(QStringLiteral("unknown program %1").arg(QString::fromLocal8Bit(argv[1])));
    return 1;
}

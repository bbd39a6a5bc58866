#pragma once

#include "platform/Colors.h"
#include "platform/FileChooser.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QFrame;
class QMdiArea;
class QMenu;
class QTimer;

namespace platform {
class Label;
class MdiForm;
}  // namespace platform

namespace streuwerk {

class AboutDialog;
class AnimationPanel;
class MemoryConfirmDialog;
class SolutionDialog;
class ComparisonResultDialog;
struct SimulationData;
class TrajectoryWindow;
class PolarDiagram;
class AngularGraph;
class SimulationPanel;
class TrajectoryPanel;
class ScintillationScreen;
class AnimationWindow;

// The frame of Streuwerk, window object "Streuwerk": three tool panels (one
// per mode), the MDI area, the status line, the menus and the one timer that
// drives all modes.
//
// Its code is spread over one file per job: ScatteringMainWindow.cpp
// (creation, panels, start-up), ScatteringMenus.cpp (menus, help keys, pen
// options, window commands), ModeSwitching.cpp (the three modes, the timer
// tick, the simulation panel's handlers) and DataMenu.cpp (data memories,
// comparison, hidden charge, data file).
class ScatteringMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ScatteringMainWindow(QWidget* parent = nullptr);
    ~ScatteringMainWindow() override;

    // The creation handler: start values, panels, maximised window, timer.
    void FormCreate();
    // Creates the animation mode's windows (done once at start-up).
    void createAnimationWindows();
    // Creates the dialogs (done once at start-up).
    void createAboutBox();
    void createDataDialogs();

    // Mode entries (F5, F6, F7).
    void Trickfil1Click();
    void BerechnungClick();
    void SimulationClick();

    // The timer tick's five steps.
    void Timer1Timer();

    // Simulation panel.
    void SimulStartStopClick();
    void NeuClick();
    void ScrollBar6Change();

    // Data memories, comparison and the hidden charge.
    void Spektrum1Leer1Click();
    void Spektrum2leer1Click();
    void Spektrenteilen1Click();
    void CheckBox1Click();

    // The data file.
    void Laden1Click();
    void Speichern1Click();

    // Pen colour and width.
    void setPenColor(QAction* item, platform::TColor color);
    void setPenWidth(QAction* item, int width);

    // Window placement, printing, help, About, leaving.
    void auffrischen();
    void Drucken1Click();
    void Druckereinrichten1Click();
    void ExitItemClick();
    void About1Click();
    void Programmbedienung1Click();
    void Streuwerkstreuung1Click();
    void KurzanleitungClick();

    void showStatus(const QString& text, platform::TColor color = platform::clBlack);

    QMdiArea* mdiArea() const { return mdiArea_; }

    TrajectoryPanel* SpeedPanel = nullptr;
    AnimationPanel* Panel3 = nullptr;
    SimulationPanel* Panel1 = nullptr;
    QFrame* StatusBar = nullptr;
    platform::Label* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

    QMenu* File1 = nullptr;
    QAction* Trickfil1 = nullptr;
    QAction* Berechnung = nullptr;
    QAction* Simulation = nullptr;
    QAction* Druckereinrichten1 = nullptr;
    QAction* Drucken1 = nullptr;
    QAction* ExitItem = nullptr;
    QMenu* Daten1 = nullptr;
    QAction* Laden1 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* Spektrum1Leer1 = nullptr;
    QAction* Spektrum2leer1 = nullptr;
    QAction* Spektrenteilen1 = nullptr;
    QMenu* Optionen1 = nullptr;
    QMenu* Farben1 = nullptr;
    QAction* schwarz1 = nullptr;
    QAction* blau1 = nullptr;
    QAction* rot1 = nullptr;
    QAction* grn1 = nullptr;
    QAction* gelb1 = nullptr;
    QMenu* Stiftbreite1 = nullptr;
    QAction* N11 = nullptr;
    QAction* N21 = nullptr;
    QAction* N31 = nullptr;
    QMenu* Fenster1 = nullptr;
    QAction* auffrischen1 = nullptr;
    QMenu* Hilfe1 = nullptr;
    QAction* Kurzanleitung = nullptr;
    QAction* Programmbedienung1 = nullptr;
    QAction* Streuwerkstreuung1 = nullptr;
    QAction* About1 = nullptr;

    // The dialogs, created at start-up and reused.
    AboutDialog* AboutBox = nullptr;
    MemoryConfirmDialog* BtnBottomDlg = nullptr;
    ComparisonResultDialog* ergebnisdialog = nullptr;
    SolutionDialog* Loesung = nullptr;

    // The child windows; each exists only in its mode.
    QPointer<TrajectoryWindow> Berechnungwindow;
    QPointer<AngularGraph> Graph;
    QPointer<PolarDiagram> Form1;
    QPointer<AnimationWindow> trickFilmwindow;
    QPointer<ScintillationScreen> szintillation;

private:
    void buildMenus();
    void buildPanels();
    void connectSimulationPanel();
    void closeAnimationWindows();
    void closeSimulationWindows();
    void closeTrajectoryWindow();
    void createSimulationWindows();
    void redrawResults();
    void setMainBackground();
    void pressDefaultButton();
    void buildHelpKeys();
    void stopRunningSimulation();
    void transferToMemory(int memory);
    void applyLoadedData(const SimulationData& data);
    // Asks for the data file's name through the platform's file chooser;
    // an empty name means cancelled.
    QString chooseDataFile(platform::FileRequest::Kind kind);

    QMdiArea* mdiArea_ = nullptr;
};

// Builds the application's windows in their start-up order and shows the
// maximised main window in animation mode.
ScatteringMainWindow* CreateStreuwerk();
// Start-up and event loop of the program.
int StartStreuwerk();

}  // namespace streuwerk

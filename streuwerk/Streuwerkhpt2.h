#pragma once

#include "platform/Colors.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QFrame;
class QMdiArea;
class QMenu;
class QTimer;

namespace platform {
class Label;
class MdiForm;
}

namespace streuwerk {

class TAnimationPanel;
class TBerechnungwindow;
class TForm1;
class TGraph;
class TSimulationPanel;
class TSpeedPanel;
class Tszintillation;
class TtrickFilmwindow;

// The frame of Streuwerk: three tool panels (one per mode), the MDI area,
// the status line, the menus and the one timer that drives all modes.
class TStreuwerk : public QMainWindow {
    Q_OBJECT
public:
    explicit TStreuwerk(QWidget* parent = nullptr);
    ~TStreuwerk() override;

    // The creation handler: start values, panels, maximised window, timer.
    void FormCreate();
    // Creates the animation mode's windows (done once at start-up).
    void createAnimationWindows();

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

    // Pen colour and width.
    void setPenColor(QAction* item, platform::TColor color);
    void setPenWidth(QAction* item, int width);

    void showStatus(const QString& text, platform::TColor color = platform::clBlack);

    QMdiArea* mdiArea() const { return mdiArea_; }

    TSpeedPanel* SpeedPanel = nullptr;
    TAnimationPanel* Panel3 = nullptr;
    TSimulationPanel* Panel1 = nullptr;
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

    // The child windows; each exists only in its mode.
    QPointer<TBerechnungwindow> Berechnungwindow;
    QPointer<TGraph> Graph;
    QPointer<TForm1> Form1;
    QPointer<TtrickFilmwindow> trickFilmwindow;
    QPointer<Tszintillation> szintillation;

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

    QMdiArea* mdiArea_ = nullptr;
};

// Builds the application's windows in their start-up order and shows the
// maximised main window in animation mode.
TStreuwerk* CreateStreuwerk();
// Start-up and event loop of the program.
int StartStreuwerk();

}  // namespace streuwerk

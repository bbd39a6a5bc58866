#pragma once

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <memory>

class QAction;
class QFrame;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace platform {
class CheckBox;
class Edit;
class HintTracker;
class Label;
class RadioGroup;
class ScrollBar;
class SpinButton;
}  // namespace platform

namespace orbivis {

class DotIntensityView;
class ReliefView;
class ColoredView;
class FormulaView;
class RadialView;
class SphericalView;
class AboutDialog;
class OrbitParticleDialog;
class NucleusParticleDialog;

// The viewer's main window, window object "MainForm": the control panel with
// the quantum numbers, size and radial mode, the particle menu, the status
// line, and the MDI area holding the six views. It owns the program state
// (ProgramState) and runs the redraw passes.
//
// Its code is spread over one file per job: ViewerMainWindow.cpp (creation,
// child windows, start-up), ControlPanel.cpp (building the panels),
// ControlPanelHandlers.cpp (fields, spin buttons, size, radial mode),
// ParticleMenu.cpp, ViewerMenus.cpp (File, Window, ?) and RedrawPass.cpp.
class ViewerMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ViewerMainWindow(QWidget* parent = nullptr);
    ~ViewerMainWindow() override;

    // Creates the child windows in their start-up order; called once the
    // main window shows maximised and FreieHoehe is measured.
    void CreateChildWindows();
    void MeasureFreieHoehe();
    // Position of the frame and client size for the window when it is not
    // maximised.
    void setNormalBounds(const QRect& bounds);
    // Where no window manager maximises windows, the start fills the screen
    // by hand.
    void fillScreenWithoutWindowManager();

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Quantum-number fields (ControlPanelHandlers.cpp).
    void Edit1Change();   // leaving the n field
    void Edit1Change2();  // the n field's text changed
    void Edit2Change();
    void Edit2Change2();
    void Edit3Change();
    void Edit3Change2();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void SpinButton2DownClick();
    void SpinButton2UpClick();
    void SpinButton3DownClick();
    void SpinButton3UpClick();

    // Size of the coordinate systems and radial mode.
    void Edit4Change();
    void ScrollBar1Change();
    void CheckBox1Click();
    void RadioGroup1Click();

    // Particles (ParticleMenu.cpp).
    void Elektron1Click();
    void Myon1Click();
    void Proton1Click();
    void Benutzerdefiniert1Click();
    void Benutzerdefiniert2Click();

    // Menus (ViewerMenus.cpp).
    void UpdateMenuItems();
    void FormDestroy();
    void FileExitItemClick();
    void Druckereinrichten1Click();
    void Drucken1Click();
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void NormalEinstellung1Click();
    void Programmbedienung1Click();
    void Quantenmechanik1Click();
    void HelpAboutItemClick();

    // Redraw passes (RedrawPass.cpp).
    void Timer1Timer();
    void Button1Click();
    void ZeichneFenster();
    void Leer();
    void BitmapsAuffrischen() {}

    // Child windows, created by CreateChildWindows.
    DotIntensityView* Form1 = nullptr;
    ReliefView* Form2 = nullptr;
    ColoredView* Form3 = nullptr;
    FormulaView* Form4 = nullptr;
    RadialView* Form5 = nullptr;
    SphericalView* Form6 = nullptr;
    NucleusParticleDialog* KernteilchenDlg = nullptr;
    OrbitParticleDialog* BtnBottomDlg = nullptr;
    AboutDialog* AboutBox = nullptr;

    // Controls.
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    platform::Edit* Edit1 = nullptr;
    platform::Edit* Edit2 = nullptr;
    platform::Edit* Edit3 = nullptr;
    platform::Edit* Edit4 = nullptr;
    platform::Edit* Edit5 = nullptr;
    platform::Edit* Edit6 = nullptr;
    platform::Edit* Edit7 = nullptr;
    platform::Edit* Edit8 = nullptr;
    platform::Edit* Edit9 = nullptr;
    platform::SpinButton* SpinButton1 = nullptr;
    platform::SpinButton* SpinButton2 = nullptr;
    platform::SpinButton* SpinButton3 = nullptr;
    platform::ScrollBar* ScrollBar1 = nullptr;
    platform::CheckBox* CheckBox1 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    platform::Label* Label1 = nullptr;   // status
    platform::Label* Label7 = nullptr;   // hint line
    platform::Label* Label9 = nullptr;   // energy
    platform::Label* Label13 = nullptr;  // letter of l
    platform::Label* Label14 = nullptr;  // n
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;

    QMenu* Window1 = nullptr;
    QAction* WindowCascadeItem = nullptr;
    QAction* WindowTileItem = nullptr;
    QAction* WindowArrangeItem = nullptr;
    QAction* WindowMinimizeItem = nullptr;
    QAction* Proton1 = nullptr;
    QAction* Benutzerdefiniert2 = nullptr;
    QAction* Elektron1 = nullptr;
    QAction* Myon1 = nullptr;
    QAction* Benutzerdefiniert1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void buildTopPanel();
    // Names and descriptions a screen reader gives the top panel's controls.
    void nameControlsForScreenReaders();
    void buildStatusPanel();
    // A view window in the MDI area, placed by its own creation handler.
    template <typename Form>
    Form* createView();
    void buildMenus();
    void buildParticleMenu();
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                         void (ViewerMainWindow::*handler)());
    void showMenuHint(QAction* action);
    void updateWindowList();
    void setLabel9Energy(const QString& prefix, const QString& suffix);
    void autoSize();
    void setSphericalCaption();
    // The common recomputation after a particle choice; the energy line's
    // suffix tells a user-defined choice from a preset.
    void recomputeParticles(bool userDefinedChoice);
    void chooseOrbitParticle(QAction* item, double mass, const QString& name);
    // Ends a spin click: beeps for a correction, shows the value and leaves
    // the field.
    void finishSpin(int16_t value, bool corrected, platform::Edit* field, void (ViewerMainWindow::*leaveField)());
    void validateQuantumNumbers();
    void setStatus(const QString& text, bool repaintNow);
    // Steps of the pass after the formula: each requested view in turn,
    // with its status text.
    void drawRequestedViews();

    QMdiArea* mdiArea_ = nullptr;
    QRect normalBounds_;  // frame position and client size when not maximised
    QAction* windowListSeparator_ = nullptr;
    QList<QAction*> windowListItems_;
    std::unique_ptr<platform::HintTracker> hints_;
};

// Starts the viewer: creates the main window and its child windows in
// their order, shows it maximised and starts the redraw timer.
ViewerMainWindow* StartOrbivis();
// The running main window, or nullptr.
ViewerMainWindow* MainForm();

// Spectroscopic letter of l (S P D F G H I J K ...).
QString spectroscopicLetter(int l);

}  // namespace orbivis

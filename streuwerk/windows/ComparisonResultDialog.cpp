/*
 * Builds the memory-comparison result dialog from absolutely placed labels. It shows an
 * explanatory sentence, a formula assembled from Arial and Symbol labels, the result labels Label2
 * and Label4 that the caller fills, and a guess section for a hidden charge. The scroll bar drives
 * the estimate text. BitBtn1Click reads the comparison results and both memories' charges from
 * ScatteringState, fills the SolutionDialog and runs it modally. The help button makes the shared
 * help viewer application-modal, and the finished handler turns it back to non-modal when this
 * dialog closes.
 */
#include "streuwerk/windows/ComparisonResultDialog.h"

#include "platform/Appearance.h"
#include "platform/Edit.h"
#include "platform/HelpViewer.h"
#include "platform/Label.h"
#include "platform/ScreenReader.h"
#include "platform/ScrollBar.h"
#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/MemoryComparison.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/SolutionDialog.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>

namespace streuwerk {

namespace {

constexpr int kMargin = 16;

// A font chosen by pixel height, not by point size.
platform::Font arial(int pixels, bool bold = false) {
    platform::Font font;
    font.name = QStringLiteral("Arial");
    font.pixelHeight = pixels;
    font.bold = bold;
    return font;
}

platform::Font symbolFont(int pixels) {
    platform::Font font = arial(pixels);
    font.name = QStringLiteral("Symbol");
    return font;
}

platform::Label* text(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
    auto* label = new platform::Label(caption, parent, name);
    label->move(left, top);
    return label;
}

platform::Label* text(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                      const platform::Font& font) {
    // The caption passes through displayText for the same font before that font is applied to the
    // label.
    platform::Label* label = text(parent, name, platform::displayText(font, caption), left, top);
    platform::applyFont(label, font);
    return label;
}

}  // namespace

ComparisonResultDialog::ComparisonResultDialog(SolutionDialog* solution, QWidget* parent)
    : CenteredDialog(parent), solution_(solution) {
    setObjectName(QStringLiteral("ergebnisdialog"));
    setWindowTitle(QStringLiteral("Ergebnis des Speichervergleichs"));
    setFixedSize(500, 470);

    platform::Label* heading =
        text(this, QStringLiteral("Label1"), QStringLiteral("Der Vergleich ergab:"), kMargin, 12);
    platform::Font bold;
    bold.bold = true;
    platform::applyFont(heading, bold);
    const QString sentence = QStringLiteral("Das Verhältnis der relativen Trefferrate unter dem Winkel    des");
    platform::Label* first = text(this, QStringLiteral("Label3"), sentence, kMargin, 38);
    // The angle's symbol stands in the gap of the sentence.
    const int gap =
        QFontMetrics(first->font()).horizontalAdvance(sentence.left(sentence.indexOf(QStringLiteral("    "))));
    text(this, QStringLiteral("Label5"), QStringLiteral("J"), kMargin + gap + 2, 36, symbolFont(14));
    text(this, QStringLiteral("Label6"),
         QStringLiteral("Speichers 1 zu der des Speichers 2 unter demselben Winkel ist"), kMargin, 56);
    text(this, QStringLiteral("Label7"), QStringLiteral("im Durchschnitt:"), kMargin, 74);

    // Vertical order: formula at 100, count label at 172, guess section from 200, buttons at 428,
    // all within the fixed height of 470.
    buildFormula(100);
    Label4 = text(this, QStringLiteral("Label4"), QStringLiteral("?"), kMargin, 172);
    buildGuessSection(200);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    platform::place(OKBtn, 150, 428, 90, 28);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    platform::place(HelpBtn, 260, 428, 90, 28);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    // A viewer that is already non-modal is left alone. Otherwise it is hidden before its modality
    // changes and shown again only if it was visible, since a visible window's modality change
    // takes effect only after it is shown anew.
    connect(this, &QDialog::finished, this, [] {
        // Back to an ordinary window for the help keys of the main window.
        platform::HelpViewer& viewer = platform::helpViewer();
        if (viewer.windowModality() == Qt::NonModal)
            return;
        const bool shown = viewer.isVisible();
        viewer.hide();
        viewer.setWindowModality(Qt::NonModal);
        viewer.setVisible(shown);
    });
}

// (Δn(ϑ)/n_ges) of memory 1 : (Δn(ϑ)/n_ges) of memory 2, then the result.
void ComparisonResultDialog::buildFormula(int top) {
    // Each call of name yields the next number, so names follow call order. Each fraction uses ten
    // names, so memory 1 gets Formula1 to Formula10, memory 2 gets Formula11 to Formula20, and the
    // colon gets Formula21.
    int part = 1;
    auto name = [&part] { return QStringLiteral("Formula%1").arg(part++); };
    constexpr int kFractionWidth = 140;
    for (int memory = 1; memory <= 2; ++memory) {
        // Memory 2's fraction is drawn 140 pixels to the right of memory 1's.
        const int left = kMargin + (memory - 1) * kFractionWidth;
        text(this, name(), QStringLiteral("("), left, top + 4, arial(40));
        text(this, name(), QStringLiteral("D"), left + 16, top + 6, symbolFont(16));
        text(this, name(), QStringLiteral("n("), left + 27, top + 6, arial(16));
        text(this, name(), QStringLiteral("J"), left + 42, top + 6, symbolFont(16));
        text(this, name(), QStringLiteral(")"), left + 52, top + 6, arial(16));
        auto* bar = new QFrame(this);
        bar->setObjectName(name());
        bar->setFrameShape(QFrame::HLine);
        bar->setFrameShadow(QFrame::Plain);
        platform::place(bar, left + 14, top + 27, 46, 2);
        text(this, name(), QStringLiteral("n"), left + 24, top + 30, arial(16));
        text(this, name(), QStringLiteral("ges"), left + 34, top + 40, arial(11));
        text(this, name(), QStringLiteral(")"), left + 62, top + 4, arial(40));
        text(this, name(), QStringLiteral("Speicher") + platform::IntText(memory), left + 74, top + 40, arial(11));
    }
    text(this, name(), QStringLiteral(":"), kMargin + kFractionWidth - 12, top + 14, arial(24, true));
    // Only "=" at first; the comparison later replaces this caption with the result.
    Label2 = text(this, QStringLiteral("Label2"), QStringLiteral("="), kMargin + 2 * kFractionWidth, top + 12,
                  arial(27, true));
}

void ComparisonResultDialog::buildGuessSection(int top) {
    Label14 = text(this, QStringLiteral("Label14"),
                   QStringLiteral("Wenn Sie eine Schätzung für die Kernladungszahl des"), kMargin, top);
    Label15 = text(this, QStringLiteral("Label15"),
                   QStringLiteral("Targets im Speicher 1 abgeben wollen, denn stellen Sie"), kMargin, top + 18);
    Label16 = text(this, QStringLiteral("Label16"),
                   QStringLiteral("den entsprechenden Wert hier ein. Klicken Sie auf "), kMargin, top + 36);
    Label17 = text(this, QStringLiteral("Label17"),
                   QStringLiteral("Lösung, um den tatsächlich simulierten Wert zu sehen."), kMargin, top + 54);
    Label27 = text(this, QStringLiteral("Label27"),
                   QStringLiteral("Gehen sie davon aus, daß die beiden Materialien gleiche"), kMargin, top + 80);
    Label28 = text(this, QStringLiteral("Label28"), QStringLiteral("Dicke und Atomkonzentration besitzen."), kMargin,
                   top + 98);

    Edit1 = new platform::Edit(this, QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    // The scroll bar is connected only after its position is set, so this text must match the
    // starting position 79 by hand.
    Edit1->assignText(QStringLiteral("Kernladungszahl: 79"));
    platform::place(Edit1, kMargin, top + 130, 160, 22);
    ScrollBar1 = new platform::ScrollBar(Qt::Horizontal, this, QStringLiteral("ScrollBar1"));
    ScrollBar1->assignRange(1, 100);
    ScrollBar1->setLargeChange(20);
    ScrollBar1->setPosition(79);
    platform::place(ScrollBar1, kMargin, top + 158, 160, 16);
    platform::nameForScreenReader(Edit1, QStringLiteral("Estimated charge number"));
    platform::nameForScreenReader(ScrollBar1, QStringLiteral("Estimated charge number"), QStringLiteral("1 to 100"));
    connect(ScrollBar1, &platform::ScrollBar::changed, this, [this] { ScrollBar1Change(); });
    BitBtn1 = new QPushButton(QStringLiteral("Lösung"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    platform::place(BitBtn1, kMargin + 190, top + 134, 100, 32);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    // The list that setGuessSectionVisible shows or hides as one.
    guessSection_ = {Label14, Label15, Label16, Label17, Label27, Label28, Edit1, ScrollBar1, BitBtn1};
}

void ComparisonResultDialog::setGuessSectionVisible(bool visible) {
    for (QWidget* widget : guessSection_)
        widget->setVisible(visible);
}

// isHidden reports an explicit hide even while the dialog itself is closed, where isVisible would
// always be false.
bool ComparisonResultDialog::guessSectionVisible() const { return !BitBtn1->isHidden(); }

void ComparisonResultDialog::ScrollBar1Change() {
    Edit1->assignText(QStringLiteral("Kernladungszahl:") + platform::IntText(ScrollBar1->position()));
}

void ComparisonResultDialog::BitBtn1Click() {
    const ScatteringState& s = scatteringState();
    // The hint is cleared first, so a GuessMemory other than 1 or 2 opens the solution without a
    // hint and with its earlier captions.
    solution_->setHintShown(false);
    if (s.GuessMemory == 1 || s.GuessMemory == 2) {
        const Judgement judgement =
            judgeEstimate(s.GuessMemory, ScrollBar1->position(), s.RatioMean, s.Memory1Charge, s.Memory2Charge);
        solution_->Label1->setCaption(judgement.memoryText);
        solution_->Label3->setCaption(platform::IntText(judgement.trueCharge));
        solution_->Label4->setCaption(judgement.correct ? QStringLiteral("Richtig") : QStringLiteral("Falsch"));
        solution_->setHintShown(judgement.showHint);
    }
    solution_->exec();
}

void ComparisonResultDialog::HelpBtnClick() {
    // The help window must take input while this dialog holds the
    // application modal, so it is modal on top of it until the dialog ends.
    platform::HelpViewer& viewer = platform::helpViewer();
    // Hidden before the modality change so that the change applies when showContents shows it
    // again.
    viewer.hide();
    viewer.setWindowModality(Qt::ApplicationModal);
    viewer.showContents(QStringLiteral("Streuwerk.HLP"));
}

}  // namespace streuwerk

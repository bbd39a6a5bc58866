#pragma once

#include "streuwerk/windows/CenteredDialog.h"

#include <QList>

class QPushButton;

namespace platform {
class Edit;
class Label;
class ScrollBar;
}  // namespace platform

namespace streuwerk {

class SolutionDialog;

// Dialog object "ergebnisdialog": the result of comparing the two data memories, and the place where the
// student estimates a hidden charge.
class ComparisonResultDialog : public CenteredDialog {
    Q_OBJECT
public:
    explicit ComparisonResultDialog(SolutionDialog* solution, QWidget* parent = nullptr);

    void ScrollBar1Change();
    // Judges the estimate and shows the solution.
    void BitBtn1Click();
    void HelpBtnClick();

    // The six guess labels, Edit1, ScrollBar1 and BitBtn1.
    void setGuessSectionVisible(bool visible);
    bool guessSectionVisible() const;

    platform::Label* Label2 = nullptr;  // the mean ratio with its spread, or "?"
    platform::Label* Label4 = nullptr;  // how many values were averaged
    platform::Label* Label14 = nullptr;
    platform::Label* Label15 = nullptr;  // names the memory to estimate
    platform::Label* Label16 = nullptr;
    platform::Label* Label17 = nullptr;
    platform::Label* Label27 = nullptr;
    platform::Label* Label28 = nullptr;
    platform::Edit* Edit1 = nullptr;
    platform::ScrollBar* ScrollBar1 = nullptr;  // the estimate, 1..100
    QPushButton* BitBtn1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void buildFormula(int top);
    void buildGuessSection(int top);

    SolutionDialog* solution_ = nullptr;
    QList<QWidget*> guessSection_;
};

}  // namespace streuwerk

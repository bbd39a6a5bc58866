#pragma once

#include "platform/Canvas.h"
#include "platform/MdiForm.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class QLabel;
class QShowEvent;
class QPlainTextEdit;

namespace orbivis {

// The formula picture of that name ("Formel21m1" finds FORMEL21M1, names
// compare without regard to case); a null image when there is none. For a
// screen with `scale` device pixels to a window pixel above 1, the same
// picture set twice or four times as large (the first at least as fine),
// which knows its device pixel ratio.
QImage formulaPicture(const QString& name, double scale = 1.0);

// The formula view, window object "Form4": the explicit wave function as a picture for n < 5,
// a short note for larger n.
class FormulaView : public platform::MdiForm {
    Q_OBJECT
public:
    explicit FormulaView(QWidget* parent = nullptr);

    void FormCreate();
    void FormLeer();
    // The formula step of a redraw pass: shows the picture `name` (n < 5)
    // or the note for larger n; `resize` sizes the window to it.
    void ShowFormula(const QString& name, bool resize);

    // The formula read out, or the note.
    QString describePicture() const override;

    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    void FormResize() override;

private:
    // The window's own canvas: FormLeer sets its colours, nothing draws on it.
    platform::Canvas windowCanvas_;
    struct ShownState {
        int n, l, m;
    };
    std::optional<ShownState> shownState_;
};

}  // namespace orbivis

#pragma once

// Set-up shared by the tests of the Orbivis view windows: reading pixels,
// setting the wave function, and the two ways a window is tested - on its
// own, sized as its resize handler sees it, or in a child window of an MDI
// area for placement and window states.

#include "common/PictureSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "platform/Colors.h"
#include "platform/MdiForm.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QResizeEvent>
#include <QSize>

#include <cmath>

namespace viewtest {

using testsupport::pixelAt;

// True when a pixel of `color` lies within `slack` pixels of (x, y).
inline bool colorNear(const QImage& image, int x, int y, platform::TColor color, int slack = 1) {
    for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx)
            if (image.valid(x + dx, y + dy) && pixelAt(image, x + dx, y + dy) == color)
                return true;
    return false;
}

inline void setQuantumNumbers(int n, int l, int m) {
    orbivis::ProgramState& s = orbivis::state();
    s.n = int16_t(n);
    s.l = int16_t(l);
    s.m = int16_t(m);
}

// The size S of the coordinate systems in length units.
inline void setSize(int S) {
    orbivis::ProgramState& s = orbivis::state();
    s.GroesseIndex = int16_t(S - 1);
    s.Zoom = 4.0 / S;
}

inline void setState(int n, int l, int m, int S) {
    setQuantumNumbers(n, l, m);
    setSize(S);
}

struct PlainMaxima {
    double maxR = 0;  // largest sampled R^2
    double maxP = 0;  // largest sampled square of the angular factor
};

// The maxima scans as the plain loops run them, for the references the
// fast pictures are compared with: R^2 from r = start in steps of 0.01
// until r > rmax, the angular factor's square over theta = 0, 0.03, ...
// up to 3.5.
inline PlainMaxima plainMaxima(orbivis::WaveKernel kernel, double start, double rmax) {
    PlainMaxima maxima;
    kernel.Radius = start;
    do {
        const double v = kernel.RadialFkt() * kernel.RadialFkt();
        if (v > maxima.maxR)
            maxima.maxR = v;
        kernel.Radius = kernel.Radius + 0.01;
    } while (!(kernel.Radius > rmax));
    double Winkel = 0;
    do {
        kernel.CosTheta = std::cos(Winkel);
        const double v = kernel.LegendreFkt() * kernel.LegendreFkt();
        if (v > maxima.maxP)
            maxima.maxP = v;
        Winkel = Winkel + 0.03;
    } while (!(Winkel > 3.5));
    return maxima;
}

// Sizes the client area and delivers the resize at once.
inline void resizeClient(platform::MdiForm& form, int width, int height) {
    form.setClientSize(width, height);
    QResizeEvent event(QSize(width, height), QSize());
    QCoreApplication::sendEvent(&form, &event);
}

// A fresh program state with the free height `freeHeight`, and a new
// `Form` in a shown child window of `area`, sized `areaSize` and shown.
template <typename Form>
Form* openInArea(QMdiArea& area, int freeHeight = 900, QSize areaSize = QSize(1600, 1000)) {
    orbivis::resetState();
    orbivis::state().FreieHoehe = int16_t(freeHeight);
    area.resize(areaSize);
    area.show();
    auto* form = new Form;
    form->attachTo(&area);
    form->show();
    return form;
}

// A view outside any MDI area, sized as the resize handler sees it, with a
// fresh program state.
template <typename Form>
class DetachedView : public ::testing::Test {
protected:
    void SetUp() override { orbivis::resetState(); }
    void resizeClient(int width, int height) { viewtest::resizeClient(form, width, height); }
    const QImage& image() const { return form.bitmap().image; }
    Form form;
};

// Placement and window states need the MDI area: the view in a child
// window of a 1600 x 1000 area, the free height 900.
template <typename Form>
class ViewInArea : public ::testing::Test {
protected:
    void SetUp() override { form = openInArea<Form>(area); }
    QMdiArea area;
    Form* form = nullptr;
};

}  // namespace viewtest

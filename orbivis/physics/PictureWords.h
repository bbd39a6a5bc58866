#pragma once

#include "orbivis/physics/WaveKernel.h"

#include <QString>
#include <vector>

// The viewer's pictures in words, for a screen reader and for the "Describe
// picture" window: what each picture shows, made from the numbers it is
// drawn from.
namespace orbivis {

// Where the angular factor |P_l^|m|(cos theta)|^2 has its features, theta
// in degrees from the z axis (0 .. 180), each to within 0.01 degrees.
struct AngularFeatures {
    std::vector<double> zeros;      // 0 < theta < 180: nodal cones (90: the xy plane)
    std::vector<double> strongest;  // the directions of the largest value
    bool zAxisIsNodal = false;      // m != 0: zero along the z axis
    bool isotropic = false;         // l = 0: the same in every direction
};
AngularFeatures angularFeatures(int l, int m);

// The spherical window's polar diagram of |Y(l,m)|^2.
QString describeSphericalPicture(int l, int m);

// A picture of |psi|^2 over the plane through the z axis, as it was drawn.
struct PlanePicture {
    enum class Kind { DotIntensity, Colored, Relief };
    Kind kind = Kind::DotIntensity;
    WaveKernel kernel;
    int size = 3;             // S: the centre to the nearer edge, in length units
    double halfWidth = 0.0;   // the centre to the left and right edges, in length units
    double halfHeight = 0.0;  // the centre to the top and bottom edges
    double normaliser = 1.0;  // the colour classes' 100 % (the colored picture)
    QString unit;
};
QString describePlanePicture(const PlanePicture& picture);

// The formula window's content read out: the wave function for n < 5, the
// note otherwise.
QString describeFormula(int n, int l, int m);

}  // namespace orbivis

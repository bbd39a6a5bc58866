// The compendium's diagrams, drawn from the physics: the geometry of one
// scattering path, the radial probability densities of the first states,
// and the scattering law on a logarithmic scale. Their labels are symbols
// only, so that the English and the German pages show the same pictures.

#include "Diagrams.h"

#include "orbivis/physics/RadialCurve.h"
#include "orbivis/physics/WaveKernel.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWidth = 520, kHeight = 340;

QImage blankPicture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont labelFont(int pixels, bool italic = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

// ---------------------------------------------------------------- geometry

// The path of a particle repelled by the nucleus: a hyperbola branch with
// the nucleus in its outer focus, for the impact parameter b and
// a = k/(2E), half the distance of closest approach of a head-on particle
// (both in fm). Coming in from the left along y = b, it leaves deflected
// upward by θ with tan(θ/2) = a/b.
std::vector<QPointF> hyperbola(double b, double a) {
    const double eccentricity = std::sqrt(1.0 + (b / a) * (b / a));
    const double limit = std::acos(1.0 / eccentricity);  // the asymptotes' angle from the vertex
    std::vector<QPointF> vertexFrame;
    for (int i = -400; i <= 400; ++i) {
        const double psi = limit * 0.995 * i / 400.0;
        const double r = a * (eccentricity * eccentricity - 1.0) / (eccentricity * std::cos(psi) - 1.0);
        vertexFrame.emplace_back(r * std::cos(psi), r * std::sin(psi));
    }
    // Turn the frame so that the incoming branch (psi near -limit) moves
    // along +x, and mirror it so that it comes in above the axis.
    const double turn = -std::atan2(std::sin(limit), -std::cos(limit));
    std::vector<QPointF> path;
    for (const QPointF& p : vertexFrame)
        path.emplace_back(p.x() * std::cos(turn) - p.y() * std::sin(turn),
                          p.x() * std::sin(turn) + p.y() * std::cos(turn));
    if (path.front().y() < 0)
        for (QPointF& p : path)
            p.setY(-p.y());
    return path;
}

QImage geometryDiagram() {
    const double a = 79.0 * 1.44 / 4.0;  // fm: Z = 79, 4.0 MeV, Ze²/(4πε₀) in MeV·fm
    const double b = 50.0;               // fm
    const double theta = 2.0 * std::atan(a / b);
    const double closest = a + std::sqrt(a * a + b * b);
    const std::vector<QPointF> path = hyperbola(b, a);

    QImage image = blankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // fm to pixels: the nucleus at (250, 262), y upward, 1.4 px per fm.
    const QPointF origin(250, 262);
    const double scale = 1.4;
    constexpr double kLeft = -170, kRight = 185, kTop = 170;  // fm
    auto at = [&](double x, double y) { return QPointF(origin.x() + x * scale, origin.y() - y * scale); };

    // The beam axis and the undisturbed straight line.
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawLine(at(kLeft, 0), at(kRight, 0));
    p.drawLine(at(kLeft, b), at(kRight, b));
    // The outgoing asymptote, back to where it meets the incoming line.
    const QPointF exit = path.back();
    const QPointF direction(std::cos(theta), std::sin(theta));
    const double back = (exit.y() - b) / direction.y();
    const QPointF corner(exit.x() - back * direction.x(), b);
    p.drawLine(at(corner.x(), corner.y()), at(corner.x() + 150 * direction.x(), b + 150 * direction.y()));

    // The path.
    QPainterPath curve;
    bool first = true;
    for (const QPointF& point : path) {
        if (point.x() < kLeft || point.x() > kRight || point.y() > kTop)
            continue;
        first ? curve.moveTo(at(point.x(), point.y())) : curve.lineTo(at(point.x(), point.y()));
        first = false;
    }
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawPath(curve);

    // The deflection angle at the asymptotes' corner.
    const double arcRadius = 34;
    const QPointF c = at(corner.x(), corner.y());
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    p.drawArc(QRectF(c.x() - arcRadius, c.y() - arcRadius, 2 * arcRadius, 2 * arcRadius), 0,
              int(std::lround(theta * 180.0 / kPi * 16)));
    p.setFont(labelFont(17, true));
    const double mid = theta / 2.0;
    p.drawText(QPointF(c.x() + (arcRadius + 6) * std::cos(mid), c.y() - (arcRadius + 6) * std::sin(mid)),
               QStringLiteral("ϑ"));

    // The impact parameter, at the left.
    p.setPen(QPen(QColor(0, 120, 0), 1.5));
    const QPointF bottom = at(-140, 0), top = at(-140, b);
    p.drawLine(bottom, top);
    p.drawLine(bottom, bottom + QPointF(-4, -7));
    p.drawLine(bottom, bottom + QPointF(4, -7));
    p.drawLine(top, top + QPointF(-4, 7));
    p.drawLine(top, top + QPointF(4, 7));
    p.drawText(QPointF(bottom.x() + 8, (bottom.y() + top.y()) / 2 + 6), QStringLiteral("b"));

    // The closest approach: from the nucleus to the path's nearest point.
    const QPointF nearest = *std::min_element(path.begin(), path.end(), [](const QPointF& u, const QPointF& v) {
        return u.x() * u.x() + u.y() * u.y() < v.x() * v.x() + v.y() * v.y();
    });
    p.setPen(QPen(QColor(120, 0, 140), 1.5));
    p.drawLine(at(0, 0), at(nearest.x(), nearest.y()));
    p.drawText(at(nearest.x() / 2 + 6, nearest.y() / 2 - 2), QStringLiteral("r"));
    p.setFont(labelFont(12, true));
    p.drawText(at(nearest.x() / 2 + 6, nearest.y() / 2 - 2) + QPointF(9, 5), QStringLiteral("min"));
    Q_UNUSED(closest);

    // The nucleus and the particle's direction.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 0, 140));
    p.drawEllipse(at(0, 0), 5, 5);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    const QPointF onPath = *std::min_element(path.begin(), path.end(), [](const QPointF& u, const QPointF& v) {
        return std::abs(u.x() + 100) < std::abs(v.x() + 100);
    });
    const QPointF arrow = at(onPath.x(), onPath.y());
    p.drawLine(arrow, arrow + QPointF(-9, -5));
    p.drawLine(arrow, arrow + QPointF(-9, 5));
    p.setPen(Qt::black);
    p.setFont(labelFont(14));
    p.drawText(QPointF(12, 24), QStringLiteral("α, E = 4.0 MeV;  Z = 79;  b = 50 fm"));
    p.drawText(QPointF(12, 44),
               QStringLiteral("tan(ϑ/2) = Z·e²/(4πε₀·E·b),  ϑ = %1°").arg(theta * 180.0 / kPi, 0, 'f', 1));
    p.drawText(QPointF(12, 64), QStringLiteral("r_min = %1 fm").arg(closest, 0, 'f', 1));
    return image;
}

// ------------------------------------------------------------- radial

QImage radialDiagram() {
    struct Curve {
        int n, l;
        QColor colour;
    };
    const Curve curves[] = {{1, 0, QColor(200, 0, 0)},   {2, 0, QColor(0, 110, 0)},   {2, 1, QColor(0, 0, 200)},
                            {3, 0, QColor(160, 100, 0)}, {3, 1, QColor(150, 0, 150)}, {3, 2, QColor(0, 130, 150)}};
    constexpr double kRange = 25.0;  // a0
    const QRectF plot(50, 20, kWidth - 70, kHeight - 70);
    // r²R² with R normalised, so that each curve encloses the area 1.
    auto density = [](int n, int l, double r) {
        orbivis::WaveKernel kernel{int16_t(n), int16_t(l), 0, r, 0.0};
        const double value = orbivis::radialCurveValue(kernel, orbivis::RadialCurve::r2RSquared);
        // The kernel's R lacks the normalisation (2/n)^3 (n-l-1)! / (2n (n+l)!) times (2/n)^(2l).
        double factorial = 1.0, ratio = 1.0;
        for (int k = 1; k <= n - l - 1; ++k)
            factorial *= k;
        for (int k = 1; k <= n + l; ++k)
            ratio *= k;
        const double norm = std::pow(2.0 / n, 3) * factorial / (2.0 * n * ratio) * std::pow(2.0 / n, 2 * l);
        return value * norm;
    };
    double highest = 0.0;
    for (const Curve& c : curves)
        for (int i = 0; i <= 1000; ++i)
            highest = std::max(highest, density(c.n, c.l, kRange * i / 1000.0));
    const double top = std::ceil(highest * 10.0) / 10.0;

    QImage image = blankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(labelFont(12));
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int r = 0; r <= 25; r += 5) {
        const double x = plot.left() + plot.width() * r / kRange;
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        p.drawText(QRectF(x - 20, plot.bottom() + 5, 40, 16), Qt::AlignHCenter, QString::number(r));
    }
    for (int k = 0; k <= int(std::lround(top * 10)); ++k) {
        const double y = plot.bottom() - plot.height() * (k / 10.0) / top;
        p.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        p.drawText(QRectF(0, y - 8, plot.left() - 7, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(k / 10.0, 'f', 1));
    }
    p.drawText(QRectF(plot.right() - 120, plot.bottom() + 22, 120, 18), Qt::AlignRight, QStringLiteral("r [a0]"));
    p.drawText(QPointF(plot.left() + 6, plot.top() + 4), QStringLiteral("r²R²  [1/a0]"));

    int legendRow = 0;
    for (const Curve& c : curves) {
        QPainterPath curve;
        double peakR = 0.0, peak = -1.0;
        for (int i = 0; i <= 1000; ++i) {
            const double r = kRange * i / 1000.0;
            const double value = density(c.n, c.l, r);
            if (value > peak) {
                peak = value;
                peakR = r;
            }
            const QPointF point(plot.left() + plot.width() * r / kRange, plot.bottom() - plot.height() * value / top);
            i == 0 ? curve.moveTo(point) : curve.lineTo(point);
        }
        p.setPen(QPen(c.colour, 2));
        p.drawPath(curve);
        const QString name = orbivis::termName(c.n, c.l).toUpper();
        // A label above each curve's highest point, and the legend.
        p.drawText(
            QPointF(plot.left() + plot.width() * peakR / kRange - 8, plot.bottom() - plot.height() * peak / top - 6),
            name);
        const double y = plot.top() + 28 + 18 * legendRow++;
        p.drawLine(QPointF(plot.right() - 70, y - 4), QPointF(plot.right() - 45, y - 4));
        p.drawText(QPointF(plot.right() - 38, y), name);
    }
    return image;
}

// ------------------------------------------------------------- 1/sin^4

QImage scatteringLawDiagram() {
    const QRectF plot(62, 20, kWidth - 82, kHeight - 70);
    constexpr int kDecades = 9;  // 10^0 .. 10^9
    auto law = [](double degrees) { return 1.0 / std::pow(std::sin(degrees * kPi / 360.0), 4); };
    auto point = [&](double degrees, double value) {
        return QPointF(plot.left() + plot.width() * degrees / 180.0,
                       plot.bottom() - plot.height() * std::log10(value) / kDecades);
    };

    QImage image = blankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(labelFont(12));
    for (int decade = 0; decade <= kDecades; ++decade) {
        const double y = plot.bottom() - plot.height() * decade / kDecades;
        p.setPen(QPen(QColor(215, 215, 215), 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("10") + QString::number(decade)
                                              .replace(QLatin1Char('0'), QChar(0x2070))
                                              .replace(QLatin1Char('1'), QChar(0x00B9))
                                              .replace(QLatin1Char('2'), QChar(0x00B2))
                                              .replace(QLatin1Char('3'), QChar(0x00B3))
                                              .replace(QLatin1Char('4'), QChar(0x2074))
                                              .replace(QLatin1Char('5'), QChar(0x2075))
                                              .replace(QLatin1Char('6'), QChar(0x2076))
                                              .replace(QLatin1Char('7'), QChar(0x2077))
                                              .replace(QLatin1Char('8'), QChar(0x2078))
                                              .replace(QLatin1Char('9'), QChar(0x2079)));
    }
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int degrees = 0; degrees <= 180; degrees += 30) {
        const double x = plot.left() + plot.width() * degrees / 180.0;
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        p.drawText(QRectF(x - 20, plot.bottom() + 5, 40, 16), Qt::AlignHCenter, QString::number(degrees));
    }
    p.drawText(QRectF(plot.right() - 120, plot.bottom() + 22, 120, 18), Qt::AlignRight, QStringLiteral("ϑ [°]"));

    QPainterPath curve;
    bool first = true;
    for (int i = 10; i <= 1800; ++i) {
        const QPointF q = point(i / 10.0, law(i / 10.0));
        if (q.y() < plot.top())
            continue;
        first ? curve.moveTo(q) : curve.lineTo(q);
        first = false;
    }
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawPath(curve);
    p.setFont(labelFont(14));
    p.drawText(point(40, law(20)) + QPointF(0, -6), QStringLiteral("1/sin⁴(ϑ/2)"));

    // Doubling the angle from 4° to 8°: about 16 times fewer.
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    p.setBrush(QColor(0, 0, 160));
    for (double degrees : {4.0, 8.0})
        p.drawEllipse(point(degrees, law(degrees)), 3.5, 3.5);
    p.setFont(labelFont(12));
    p.drawText(point(8, law(8)) + QPointF(10, 4), QStringLiteral("4° → 8°:  ÷ %1").arg(law(4.0) / law(8.0), 0, 'f', 1));
    return image;
}

}  // namespace

void drawDiagrams(const std::function<void(const QImage&, const char*)>& save) {
    save(geometryDiagram(), "diagram-scattering-geometry.png");
    save(radialDiagram(), "diagram-radial-densities.png");
    save(scatteringLawDiagram(), "diagram-scattering-law.png");
}

#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testsupport {

// Names of persons after whom laws, units, functions or experiments are
// often called. The help documents and the About boxes describe these by
// what they are instead.
inline const QStringList& personNames() {
    static const QStringList names = {
        "Rutherford", "Geiger", "Marsden", "Varnholt", "Bohr",    "Schrödinger", "Schroedinger",
        "Heisenberg", "Pauli",  "Dirac",   "Coulomb",  "Planck",  "Laguerre",    "Legendre",
        "Hermite",    "Newton", "Kepler",  "Thomson",  "Moseley", "Chadwick",    "Sommerfeld",
        "Balmer",     "Lyman",  "Paschen", "Rydberg",  "Hartree", "Einstein",    "Maxwell",
        "Boltzmann",  "Gauss",  "Laplace", "Hamilton", "Euler",   "Fourier",     "Zeeman",
        "Millikan",   "Lenard", "Hertz",   "Joule",    "Volta",   "Ampère",      "Faraday"};
    return names;
}

// The person names that `text` contains as whole words.
inline QStringList personNamesIn(const QString& text) {
    QStringList found;
    for (const QString& name : personNames()) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)));
        if (word.match(text).hasMatch())
            found << name;
    }
    return found;
}

}  // namespace testsupport

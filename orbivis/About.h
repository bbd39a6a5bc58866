#pragma once

#include <QDialog>

namespace orbivis {

// The "Informations" box: product name, version, purpose and credits.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace orbivis

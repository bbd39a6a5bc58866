#pragma once

#include <QDialog>

namespace orbivis {

// The "Informations" box, dialog object "AboutBox": product name, version, purpose and credits.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace orbivis

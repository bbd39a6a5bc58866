#pragma once

#include <QLabel>

namespace platform {

// Static text with the old library's caption; it sizes itself to its text
// when autoSize is on, keeping its right edge when right-aligned.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption, QWidget* parent = nullptr, const QString& name = QString());

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    void setAutoSize(bool autoSize);

signals:
    void captionChanged(const QString& caption);

private:
    void fitToText();
    bool autoSize_ = true;
};

}  // namespace platform

#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// A control's hint is "short|long"; the hint line shows the long part, or
// the whole hint when it has no "|".
QString longHint(const QString& hint);
QString shortHint(const QString& hint);

// Gives a widget its hint; with `popup` the short part also shows as a
// tooltip.
void setHint(QWidget* widget, const QString& hint, bool popup = false);
QString hintOf(const QWidget* widget);

// The hint that applies under the mouse: the widget's own, or that of the
// nearest ancestor that has one.
QString effectiveHint(const QWidget* widget);

// Watches the mouse move between widgets and reports the long part of the
// hint that now applies (empty where none does), once per change.
class HintTracker : public QObject {
public:
    explicit HintTracker(std::function<void(const QString&)> onHint, QObject* parent = nullptr);
    ~HintTracker() override;

    // Reports the hint of `widget` as if the mouse had just entered it.
    void hover(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(const QString& hint);
    std::function<void(const QString&)> onHint_;
    QString current_;
    bool reported_ = false;
};

}  // namespace platform

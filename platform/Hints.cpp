/*
 * Stores each widget's hint in a dynamic property and splits it at the first '|' into a short part
 * and a long part. The hint that applies is found by walking up the parent chain. HintTracker
 * filters every event in the application, turns Enter and Leave into hover calls, and report
 * passes the long part on only when it differs from the last one.
 */
#include "platform/Hints.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {
namespace {
constexpr const char* kHintProperty = "hint";
}

QString longHint(const QString& hint) {
    // Splits at the first bar: "a|b|c" gives the long part "b|c" and the short part "a".
    const auto bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString shortHint(const QString& hint) {
    const auto bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

void setHint(QWidget* widget, const QString& hint, bool popup) {
    widget->setProperty(kHintProperty, hint);
    if (popup)
        widget->setToolTip(shortHint(hint));
}

QString hintOf(const QWidget* widget) { return widget ? widget->property(kHintProperty).toString() : QString(); }

QString effectiveHint(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        QString hint = hintOf(widget);
        if (!hint.isEmpty())
            return hint;
    }
    return QString();
}

HintTracker::HintTracker(std::function<void(const QString&)> onHint, QObject* parent)
    : QObject(parent), onHint_(std::move(onHint)) {
    // An application-wide filter sees the events of every widget. The destructor checks qApp
    // because the application may already be gone.
    qApp->installEventFilter(this);
}

HintTracker::~HintTracker() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void HintTracker::hover(const QWidget* widget) { report(longHint(effectiveHint(widget))); }

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
    if (watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Enter)
            hover(widget);
        else if (event->type() == QEvent::Leave)
            hover(widget->parentWidget());
    }
    return false;
}

void HintTracker::report(const QString& hint) {
    // reported_ lets the first empty hint through, since current_ also starts empty.
    if (reported_ && hint == current_)
        return;
    reported_ = true;
    current_ = hint;
    if (onHint_)
        onHint_(hint);
}

}  // namespace platform

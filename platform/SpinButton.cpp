/*
 * Two stacked auto-repeating tool buttons whose clicks are passed on as upClicked and downClicked.
 * Once stepWithArrowKeysOf names a field, an event filter on that field turns its Up and Down keys
 * into clicks on the matching half. resizeEvent keeps the two halves sharing the widget's height.
 */
#include "platform/SpinButton.h"

#include <QKeyEvent>
#include <QToolButton>

namespace platform {

SpinButton::SpinButton(QWidget* parent, const QString& name)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    setObjectName(name);
    up_->setObjectName(QStringLiteral("UpButton"));
    down_->setObjectName(QStringLiteral("DownButton"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        // Holding a half waits 400 ms, then repeats its click every 100 ms.
        button->setAutoRepeatDelay(400);
        button->setAutoRepeatInterval(100);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

void SpinButton::stepWithArrowKeysOf(QWidget* field) {
    field_ = field;
    field->installEventFilter(this);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            QToolButton* half = key->key() == Qt::Key_Up ? up_ : key->key() == Qt::Key_Down ? down_ : nullptr;
            if (half) {
                if (half->isEnabled() && isEnabled())
                    half->click();
                // The key is consumed even while a half or the whole widget is disabled, so the
                // field never receives a plain Up or Down.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower half takes the odd pixel: a height of 25 gives 12 above and 13 below.
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace platform

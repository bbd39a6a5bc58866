#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent,
                       const QString& name)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    setObjectName(name);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        radio->setObjectName(name + QStringLiteral("Item%1").arg(i));
        group_->addButton(radio, i);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this] {
        if (onClick)
            onClick();
    });
    layoutButtons();
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
    if (index == itemIndex())
        return;
    QAbstractButton* chosen = group_->button(index);
    {
        const QSignalBlocker blocker(group_);
        if (chosen) {
            chosen->setChecked(true);
        } else if (QAbstractButton* checked = group_->checkedButton()) {
            group_->setExclusive(false);
            checked->setChecked(false);
            group_->setExclusive(true);
        }
    }
    if (onClick)
        onClick();
}

QRadioButton* RadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(group_->button(index));
}

int RadioGroup::count() const { return int(group_->buttons().size()); }

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

void RadioGroup::layoutButtons() {
    // The items share the space below the caption evenly, as in the classic
    // radio group.
    const int n = count();
    if (n == 0)
        return;
    const int top = fontMetrics().height() / 2 + 6;
    const int rowHeight = std::max(1, (height() - top - 4) / n);
    for (int i = 0; i < n; ++i)
        button(i)->setGeometry(8, top + i * rowHeight, std::max(1, width() - 12), rowHeight);
}

}  // namespace platform

#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent, const QString& name)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    setObjectName(name);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        // Text close beside the indicator, as in the classic radio group.
        radio->setStyleSheet(QStringLiteral("QRadioButton { spacing: 1px; }"));
        radio->setObjectName(name + QStringLiteral("Item%1").arg(i));
        group_->addButton(radio, i);
    }
    // Only a real change of the item runs the handler: a click on the item
    // already chosen does nothing.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        followCheckedWithTab();
        if (checked)
            emit clickedOrAssigned();
    });
    layoutButtons();
    followCheckedWithTab();
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::followCheckedWithTab() {
    // Tab stops once in the group, at the chosen item (the first while none
    // is), and the arrow keys move between the items.
    QAbstractButton* stop = group_->checkedButton() ? group_->checkedButton() : group_->button(0);
    for (QAbstractButton* item : group_->buttons())
        item->setFocusPolicy(item == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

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
    followCheckedWithTab();
    emit clickedOrAssigned();
}

QRadioButton* RadioGroup::button(int index) const { return qobject_cast<QRadioButton*>(group_->button(index)); }

int RadioGroup::count() const { return int(group_->buttons().size()); }

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

void RadioGroup::layoutButtons() {
    // The classic arrangement: below a caption margin of one text line, the
    // items share the rest of the height evenly, 8 pixels from the left.
    const int n = count();
    if (n == 0)
        return;
    const int topMargin = fontMetrics().height() + 1;
    const int rowHeight = std::max(1, (height() - topMargin - 6) / n);
    for (int i = 0; i < n; ++i)
        button(i)->setGeometry(8, topMargin + i * rowHeight, std::max(1, width() - 10), rowHeight);
}

}  // namespace platform

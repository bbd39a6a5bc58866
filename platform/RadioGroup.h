#pragma once

#include <QGroupBox>
#include <QStringList>
class QButtonGroup;
class QRadioButton;

namespace platform {

// Group box of radio buttons laid out in one column, with the index of the
// chosen item (-1 for none). `clickedOrAssigned` comes when the user picks
// another item and when code sets a different index, never for the item
// already chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr,
               const QString& name = QString());

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* button(int index) const;
    int count() const;

signals:
    void clickedOrAssigned();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutButtons();
    void followCheckedWithTab();
    QButtonGroup* group_;
};

}  // namespace platform

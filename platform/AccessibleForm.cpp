/*
 * Gives assistive tools a view of each MdiForm through a Qt accessibility factory. The form
 * appears as a graphic whose name is its caption and whose description is describePicture(). Its
 * children are its widget children followed by one list item per string in describePictureRows().
 * Row interfaces are made on first request in child(), registered with QAccessible, cached in
 * rows_ and deleted with the form's interface. Each row reads its text from the form on every
 * request, by its fixed index, and installAccessibleForms registers the factory once.
 */
#include "platform/AccessibleForm.h"

#include "platform/MdiForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVector>

namespace platform {

namespace {

// One row of a form's picture in words, read live from the form so that it
// follows the picture.
class AccessiblePictureRow : public QAccessibleInterface {
public:
    AccessiblePictureRow(QAccessibleInterface* form, int row) : form_(form), row_(row) {}

    // A row stays valid only while form_->object() still yields a widget.
    bool isValid() const override { return !formWidget().isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_->window(); }
    QAccessibleInterface* parent() const override { return form_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // A row has no geometry of its own, so it reports the whole form's rectangle.
    QRect rect() const override { return form_->rect(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || formWidget().isNull())
            return QString();
        // value() gives an empty string for a row past the current list, e.g. row 4 after the list
        // has shrunk to 3 strings.
        return formWidget()->describePictureRows().value(row_);
    }

private:
    QPointer<MdiForm> formWidget() const { return QPointer<MdiForm>(static_cast<MdiForm*>(form_->object())); }

    QAccessibleInterface* form_;
    int row_;
};

// A form as assistive tools see it: a picture whose description is the
// picture in words, followed by the picture's rows after the form's own
// child widgets.
class AccessibleMdiForm : public QAccessibleWidget {
public:
    explicit AccessibleMdiForm(MdiForm* form) : QAccessibleWidget(form, QAccessible::Graphic) {}
    ~AccessibleMdiForm() override {
        for (QAccessibleInterface* row : rows_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(row));
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) {
            QString words = form()->describePicture();
            if (!words.isEmpty())
                return words;
        }
        if (kind == QAccessible::Name) {
            QString caption = form()->caption();
            if (!caption.isEmpty())
                return caption;
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override {
        return QAccessibleWidget::childCount() + int(form()->describePictureRows().size());
    }

    // Indices below the widget count go to the base class and the rest to picture rows. With 2
    // child widgets and at least 3 rows, index 4 is row 2, and the first such request makes rows
    // 0, 1 and 2, so that rows_[k] always holds row k.
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int row = index - widgets;
        if (row >= int(form()->describePictureRows().size()))
            return nullptr;
        while (rows_.size() <= row) {
            auto* added = new AccessiblePictureRow(const_cast<AccessibleMdiForm*>(this), int(rows_.size()));
            QAccessible::registerAccessibleInterface(added);
            rows_.append(added);
        }
        return rows_[row];
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // A cached row maps to its position after the widget children, or to -1 if the list has
        // since become shorter than its index.
        const int row = int(rows_.indexOf(const_cast<QAccessibleInterface*>(child)));
        if (row >= 0)
            return row < int(form()->describePictureRows().size()) ? QAccessibleWidget::childCount() + row : -1;
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    const MdiForm* form() const { return static_cast<const MdiForm*>(widget()); }

    // Made when first asked for and kept: the cache owns them, this form
    // deletes them with itself.
    mutable QVector<QAccessibleInterface*> rows_;
};

QAccessibleInterface* accessibleFormFactory(const QString&, QObject* object) {
    if (auto* form = qobject_cast<MdiForm*>(object))
        return new AccessibleMdiForm(form);
    return nullptr;
}

}  // namespace

void installAccessibleForms() {
    // The static local runs its initializer once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFormFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace platform

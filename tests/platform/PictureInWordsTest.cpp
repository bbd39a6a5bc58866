// A child window's picture in words: what assistive tools read (the
// description, the rows as list items), how changes are announced, and the
// window that shows the same text to sighted readers.

#include "common/AccessibleTree.h"
#include "platform/MdiForm.h"
#include "platform/PictureCommands.h"
#include "platform/PictureInWords.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QWidget>

namespace {

// A form whose words and rows a test sets.
class WordsForm : public platform::MdiForm {
public:
    // The caption "Graph" is what assistive tools read as the name.
    WordsForm() : platform::MdiForm(QStringLiteral("Form7")) { setCaption(QStringLiteral("Graph")); }
    // Both overrides return fields the test changes between queries, so the accessible interface
    // must ask the form each time.
    QString describePicture() const override { return words; }
    QStringList describePictureRows() const override { return rows; }
    QString words;
    QStringList rows;
};

using testsupport::listItemNames;

TEST(PictureInWords, AssistiveToolsReadTheCaptionTheWordsAndTheRowsAsTheyAre) {
    WordsForm form;
    // Owned by the form, this widget becomes accessible child 0, ahead of the row items.
    auto* child = new QWidget(&form);  // a control on the picture stays a child too
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::Graphic);
    EXPECT_EQ(seen->text(QAccessible::Name), "Graph");

    form.words = QStringLiteral("1000 particles.");
    form.rows = QStringList{QStringLiteral("2 degrees: 600 hits"), QStringLiteral("4 degrees: 40 hits")};
    EXPECT_EQ(seen->text(QAccessible::Description), "1000 particles.");
    // One widget child plus two rows gives three children.
    EXPECT_EQ(seen->childCount(), 3);
    EXPECT_EQ(seen->child(0)->object(), child);
    EXPECT_EQ(listItemNames(seen), form.rows);
    // Index 2 is the second row, since index 0 is the widget.
    QAccessibleInterface* second = seen->child(2);
    EXPECT_EQ(seen->indexOfChild(second), 2);
    EXPECT_EQ(second->parent(), seen);

    // The rows follow the form: fewer rows, other numbers.
    form.rows = QStringList{QStringLiteral("2 degrees: 900 hits")};
    EXPECT_EQ(seen->childCount(), 2);
    EXPECT_EQ(listItemNames(seen), form.rows);
    // Once the rows shrink to one, the old second-row interface is no longer a child, so its index
    // is -1.
    EXPECT_EQ(seen->indexOfChild(second), -1);
    form.rows.clear();
    EXPECT_EQ(seen->childCount(), 1);
    // With no rows only the widget remains, and asking past the end gives null.
    EXPECT_EQ(seen->child(1), nullptr);
}

TEST(PictureInWords, ChangesWithinOnePassAreAnnouncedOnce) {
    WordsForm form;
    QSignalSpy changed(&form, &platform::MdiForm::pictureChanged);
    for (int tick = 0; tick < 3; ++tick) {
        for (int step = 0; step < 50; ++step)
            form.announcePictureChanged();
        EXPECT_EQ(changed.count(), tick) << "announced before the pass ended";
        QCoreApplication::processEvents();
        EXPECT_EQ(changed.count(), tick + 1);
    }
}

TEST(PictureInWords, TheDescribeCommandShowsTheActiveWindowsWordsAndFollowsThem) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    const platform::PictureCommands commands = platform::addPictureCommands(main.menuBar()->addMenu("File"), area);
    main.show();
    // The command starts disabled while the area has no child window.
    EXPECT_FALSE(commands.describe->isEnabled()) << "no child window yet";

    auto* form = new WordsForm;
    form->words = QStringLiteral("An empty graph.");
    form->rows = QStringList{QStringLiteral("row one")};
    form->attachTo(area);
    form->frame()->show();
    area->setActiveSubWindow(form->frame());
    // Lets the area's activation reach the command before its state is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(commands.describe->isEnabled());
    EXPECT_EQ(commands.describe->objectName(), "DescribePicture1");

    commands.describe->trigger();
    auto* window = main.findChild<QDialog*>(QStringLiteral("PictureInWords"));
    ASSERT_NE(window, nullptr);
    auto* text = window->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The window shows the words, then each row on its own line.
    EXPECT_EQ(text->toPlainText(), "An empty graph.\nrow one");
    EXPECT_EQ(text->accessibleName(), "Picture in words: Graph");

    form->words = QStringLiteral("A graph of 10 particles.");
    // The announcement is queued, so events must be processed before the window shows the new
    // words.
    form->announcePictureChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(text->toPlainText(), "A graph of 10 particles.\nrow one");

    // Asked again, the same window is reused.
    commands.describe->trigger();
    // Only one dialog with that object name exists after the second trigger.
    EXPECT_EQ(main.findChildren<QDialog*>(QStringLiteral("PictureInWords")).size(), 1);
    window->close();
}

}  // namespace

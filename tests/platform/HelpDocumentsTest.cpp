#include "common/TestSupport.h"
#include "platform/HelpViewer.h"
#include "platform/PersonNames.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <ostream>

static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using platform::HelpViewer;

// The three help documents by the names the programs ask for.
const char* const kHelpFiles[] = {"Orbivis.HLP", "Streuwerk.HLP", "KOMPENDA.HLP"};

QUrl pageUrl(const QString& helpFile) { return QUrl(QStringLiteral("qrc") + platform::helpResource(helpFile)); }

QString resourcePath(const QUrl& url) { return QStringLiteral(":") + url.path(); }

QString rawText(const QUrl& url) {
    QFile file(resourcePath(url));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// What Qt found when it parsed a page: its anchors, links and pictures.
struct PageParts {
    QSet<QString> anchors;
    QStringList links;
    QStringList pictures;
};

PageParts partsOf(const QTextDocument& document) {
    PageParts parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                parts.anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                parts.links << format.anchorHref();
            if (format.isImageFormat())
                parts.pictures << format.toImageFormat().name();
        }
    }
    parts.links.removeDuplicates();
    return parts;
}

class HelpDocumentTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        url = pageUrl(QLatin1String(GetParam()));
        ASSERT_TRUE(url.isValid() && !url.path().isEmpty()) << GetParam();
        viewer.setSource(url);
        parts = partsOf(*viewer.document());
    }

    testsupport::RecordingNotifier notifier;
    HelpViewer viewer;
    QUrl url;
    PageParts parts;
};

TEST_P(HelpDocumentTest, OpensAsUtf8WithTitleContentsAndGlossary) {
    const QString raw = rawText(url);
    EXPECT_TRUE(raw.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << GetParam();
    EXPECT_FALSE(viewer.documentTitle().isEmpty());
    // Unicode read as Latin-1 would show "Ã" in the text.
    EXPECT_FALSE(viewer.toPlainText().contains(QChar(0x00C3)));
    EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("ϑ")));
    EXPECT_TRUE(parts.anchors.contains(QStringLiteral("contents")));
    EXPECT_TRUE(parts.anchors.contains(QStringLiteral("glossary")));
    // The contents list reaches every section heading's anchor.
    int sectionLinks = 0;
    for (const QString& link : parts.links)
        sectionLinks += link.startsWith(QLatin1Char('#'));
    EXPECT_GE(sectionLinks, 8);
}

TEST_P(HelpDocumentTest, EveryLinkLeadsToAnExistingPageAndAnchor) {
    ASSERT_GE(parts.links.size(), 10);
    for (const QString& link : parts.links) {
        const QUrl target = url.resolved(QUrl(link));
        ASSERT_EQ(target.scheme(), QStringLiteral("qrc")) << qPrintable(link);
        ASSERT_TRUE(QFile::exists(resourcePath(target))) << qPrintable(link);
        HelpViewer follower;
        follower.resize(640, 480);
        follower.setSource(target);
        EXPECT_EQ(follower.source().path(), target.path()) << qPrintable(link);
        EXPECT_FALSE(follower.toPlainText().isEmpty()) << qPrintable(link);
        if (target.hasFragment()) {
            EXPECT_TRUE(partsOf(*follower.document()).anchors.contains(target.fragment())) << qPrintable(link);
        }
    }
}

TEST_P(HelpDocumentTest, LinksTheProgramHelpAndTheCompendiumBothWays) {
    QSet<QString> otherPages;
    for (const QString& link : parts.links) {
        const QUrl target = url.resolved(QUrl(link));
        if (target.path() != url.path())
            otherPages.insert(QFileInfo(target.path()).fileName());
    }
    if (url.path().endsWith(QStringLiteral("kompenda.html"))) {
        EXPECT_TRUE(otherPages.contains(QStringLiteral("orbivis.html")));
        EXPECT_TRUE(otherPages.contains(QStringLiteral("streuwerk.html")));
    } else {
        EXPECT_TRUE(otherPages.contains(QStringLiteral("kompenda.html")));
    }
}

TEST_P(HelpDocumentTest, EveryPictureExistsAndIsAPicture) {
    for (const QString& name : parts.pictures) {
        const QUrl picture = url.resolved(QUrl(name));
        const QImage image(resourcePath(picture));
        EXPECT_FALSE(image.isNull()) << qPrintable(name);
        EXPECT_FALSE(viewer.loadResource(QTextDocument::ImageResource, picture).isNull()) << qPrintable(name);
    }
}

// A reader who cannot see a picture gets its words.
TEST_P(HelpDocumentTest, EveryPictureHasAnAltText) {
    const QString html = rawText(url);
    const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"));
    const QRegularExpression alt(QStringLiteral("\\balt=\"([^\"]{12,})\""));
    int images = 0;
    for (const QRegularExpressionMatch& tag : image.globalMatch(html)) {
        ++images;
        EXPECT_TRUE(alt.match(tag.captured()).hasMatch()) << tag.captured().toStdString();
    }
    EXPECT_EQ(images, int(parts.pictures.size())) << "every picture Qt shows is an <img> tag";
}

TEST_P(HelpDocumentTest, NamesNoPerson) {
    EXPECT_EQ(testsupport::personNamesIn(viewer.toPlainText()), QStringList()) << GetParam();
    EXPECT_EQ(testsupport::personNamesIn(rawText(url)), QStringList()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(HelpFiles, HelpDocumentTest, ::testing::ValuesIn(kHelpFiles));

TEST(HelpPictures, AreAllShownSmallAndStoredWithAPaletteWherePossible) {
    HelpViewer viewer;
    QSet<QString> shown;
    for (const char* helpFile : kHelpFiles) {
        const QUrl url = pageUrl(QLatin1String(helpFile));
        viewer.setSource(url);
        for (const QString& name : partsOf(*viewer.document()).pictures)
            shown.insert(QFileInfo(url.resolved(QUrl(name)).path()).fileName());
    }
    const QDir folder(QStringLiteral(":/help/pictures"));
    const QFileInfoList pictures = folder.entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_FALSE(pictures.isEmpty());
    qint64 total = 0;
    int paletted = 0;
    for (const QFileInfo& picture : pictures) {
        EXPECT_TRUE(shown.contains(picture.fileName())) << "not shown anywhere: " << qPrintable(picture.fileName());
        EXPECT_LT(picture.size(), 300 * 1024) << qPrintable(picture.fileName());
        total += picture.size();
        paletted += QImage(picture.filePath()).format() == QImage::Format_Indexed8;
    }
    EXPECT_LT(total, 3 * 1024 * 1024);
    EXPECT_GE(paletted * 2, int(pictures.size()));
}

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(viewer.showContents(QStringLiteral("KOMPENDA.HLP")));
        viewer.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    }
    int selectionStart() const { return viewer.textCursor().selectionStart(); }

    testsupport::RecordingNotifier notifier;
    HelpViewer viewer;
};

TEST_F(HelpViewerTest, FindSelectsEachPlaceInTurnAndGoesRoundAtTheEnd) {
    const QString text = viewer.toPlainText();
    const QString word = QStringLiteral("hyperbola");
    QList<int> places;
    for (int at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive))
        places << at;
    ASSERT_GE(places.size(), 2);
    for (int place : places) {
        ASSERT_TRUE(viewer.findText(word));
        EXPECT_EQ(selectionStart(), place);
        EXPECT_EQ(viewer.textCursor().selectedText().toLower(), word);
    }
    ASSERT_TRUE(viewer.findText(word));
    EXPECT_EQ(selectionStart(), places.first());
    ASSERT_TRUE(viewer.findText(word, true));
    EXPECT_EQ(selectionStart(), places.last());
}

TEST_F(HelpViewerTest, AMissingWordKeepsThePlaceFound) {
    ASSERT_TRUE(viewer.findText(QStringLiteral("reduced mass")));
    const int found = selectionStart();
    EXPECT_FALSE(viewer.findText(QStringLiteral("no such words here")));
    EXPECT_EQ(selectionStart(), found);
    EXPECT_FALSE(viewer.findText(QString()));
}

TEST_F(HelpViewerTest, TheFindFieldSearchesWhileTypingAndOnEnter) {
    QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* field = viewer.findField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(field->isVisible());
    EXPECT_GE(field->geometry().top(), 0);
    EXPECT_LE(field->geometry().bottom(), viewer.viewport()->geometry().top());

    QTest::keyClicks(field, QStringLiteral("solid angle"));
    const int first = selectionStart();
    EXPECT_EQ(viewer.textCursor().selectedText(), QStringLiteral("solid angle"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_GT(selectionStart(), first);
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selectionStart(), first);
}

TEST_F(HelpViewerTest, ALinkToAnotherDocumentShowsItAtItsAnchor) {
    const QUrl orbivis = pageUrl(QStringLiteral("Orbivis.HLP"));
    viewer.setSource(orbivis);
    viewer.setSource(orbivis.resolved(QUrl(QStringLiteral("kompenda.html#reduced"))));
    EXPECT_EQ(QFileInfo(viewer.source().path()).fileName(), QStringLiteral("kompenda.html"));
    EXPECT_GT(viewer.verticalScrollBar()->value(), 0);
    viewer.backward();
    EXPECT_EQ(QFileInfo(viewer.source().path()).fileName(), QStringLiteral("orbivis.html"));
    // The contents page of a program stays what F1 shows, whatever was followed.
    EXPECT_EQ(viewer.currentFile(), QStringLiteral("KOMPENDA.HLP"));
    EXPECT_TRUE(notifier.errors.isEmpty());
}

}  // namespace

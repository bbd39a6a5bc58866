/*
 * Checks the help pages bundled as Qt resources, both as raw HTML and as the help viewer shows
 * them. A parameterised fixture loads each page in each language, and partsOf collects the
 * anchors, links and pictures from the parsed document; the tests follow every link, load every
 * picture and scan the raw text. A second fixture compares each English page with its German one.
 * The remaining tests drive the viewer itself: find, links between documents, language choice and
 * switching, and printing to PDF. Each fixture calls platform::helpResource before it touches a
 * qrc path and holds a RecordingNotifier that some tests check for errors.
 */
#include "common/TestSupport.h"
#include "platform/HelpViewer.h"
#include "platform/PersonNames.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QUrl>

#include <cctype>
#include <ostream>
#include <string>
#include <tuple>

// gtest uses this overload when a failed expectation prints a QString, so the text appears in
// quotes instead of as raw bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using platform::HelpViewer;

// Every page of the help, under its file name; each exists in English (the
// help folder) and in German (its "de" folder).
const char* const kPages[] = {"orbivis.html",
                              "streuwerk.html",
                              "kompenda.html",
                              "orbivis-quickstart.html",
                              "streuwerk-quickstart.html",
                              "worksheet-nodes.html",
                              "worksheet-size.html",
                              "worksheet-particles.html",
                              "worksheet-trajectories.html",
                              "worksheet-distribution.html",
                              "worksheet-hidden-charge.html",
                              "worksheet-keys.html"};
// "de" maps to the help's "de" folder; any other value maps to the English folder.
const char* const kLanguages[] = {"en", "de"};

QString pagePath(const QString& page, const QString& language) {
    // For example, ("kompenda.html", "de") gives "/help/de/kompenda.html", and ("kompenda.html",
    // "en") gives "/help/kompenda.html".
    return (language == QLatin1String("de") ? QStringLiteral("/help/de/") : QStringLiteral("/help/")) + page;
}

QUrl pageUrl(const QString& page, const QString& language) {
    return QUrl(QStringLiteral("qrc:") + pagePath(page, language));
}

// helpResource's result is appended directly after "qrc", so the URL is a qrc URL only if that
// result starts with a colon.
QUrl pageUrl(const QString& helpFile) { return QUrl(QStringLiteral("qrc") + platform::helpResource(helpFile)); }

// Turns a qrc URL back into a resource file name, dropping any fragment: "qrc:/help/de/x.html#top"
// becomes ":/help/de/x.html".
QString resourcePath(const QUrl& url) { return QStringLiteral(":") + url.path(); }

QString rawText(const QUrl& url) {
    QFile file(resourcePath(url));
    // A missing resource reads as empty text, so the content checks fail instead of stopping the
    // run.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool isProgramHelp(const QUrl& url) {
    const QString name = QFileInfo(url.path()).fileName();
    // Only these three pages must have a contents list, a glossary and links to each other.
    return name == QLatin1String("orbivis.html") || name == QLatin1String("streuwerk.html") ||
           name == QLatin1String("kompenda.html");
}

// What Qt found when it parsed a page: its anchors, links and pictures.
struct PageParts {
    // A set, because tests only ask whether a name exists.
    QSet<QString> anchors;
    // Kept in first-seen order with duplicates removed; the translation test compares this order.
    QStringList links;
    // Repeats are kept, so the count can be compared with the number of <img> tags in the raw
    // HTML.
    QStringList pictures;
};

PageParts partsOf(const QTextDocument& document) {
    PageParts parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                parts.anchors.insert(name);
            // Only fragments that are anchors and carry a non-empty href count as links, so named
            // targets without an href are left out.
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                parts.links << format.anchorHref();
            if (format.isImageFormat())
                parts.pictures << format.toImageFormat().name();
        }
    }
    // Keeps the first occurrence of each link and drops later repeats.
    parts.links.removeDuplicates();
    return parts;
}

using PageInLanguage = std::tuple<const char*, const char*>;

// Parameterised over (page, language); 12 pages in 2 languages make 24 instances.
class HelpDocumentTest : public ::testing::TestWithParam<PageInLanguage> {
protected:
    void SetUp() override {
        platform::helpResource(QStringLiteral("Orbivis.HLP"));  // loads the help resources
        url = pageUrl(QLatin1String(std::get<0>(GetParam())), QLatin1String(std::get<1>(GetParam())));
        // An assertion in SetUp skips the test body, so a missing page gives a single clear
        // failure.
        ASSERT_TRUE(QFile::exists(resourcePath(url))) << qPrintable(url.toString());
        viewer.setSource(url);
        parts = partsOf(*viewer.document());
    }

    testsupport::RecordingNotifier notifier;
    HelpViewer viewer;
    QUrl url;
    PageParts parts;
};

TEST_P(HelpDocumentTest, OpensAsUtf8WithTitleAndItsLanguage) {
    const QString raw = rawText(url);
    EXPECT_TRUE(raw.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(raw.startsWith(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(std::get<1>(GetParam())))));
    EXPECT_FALSE(viewer.documentTitle().isEmpty());
    // Unicode read as Latin-1 would show "Ã" in the text.
    EXPECT_FALSE(viewer.toPlainText().contains(QChar(0x00C3)));
    // Every page must define an anchor named "top".
    EXPECT_TRUE(parts.anchors.contains(QStringLiteral("top")));
}

TEST_P(HelpDocumentTest, AProgramHelpHasContentsAndGlossary) {
    // Other pages pass without checks.
    if (!isProgramHelp(url))
        return;
    EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("ϑ")));
    EXPECT_TRUE(parts.anchors.contains(QStringLiteral("contents")));
    EXPECT_TRUE(parts.anchors.contains(QStringLiteral("glossary")));
    // The contents list reaches every section heading's anchor.
    int sectionLinks = 0;
    for (const QString& link : parts.links)
        sectionLinks += link.startsWith(QLatin1Char('#'));
    // At least 8 links point inside the page and at least 10 distinct links exist overall.
    EXPECT_GE(sectionLinks, 8);
    EXPECT_GE(parts.links.size(), 10);
}

TEST_P(HelpDocumentTest, EveryLinkLeadsToAnExistingPageAndAnchor) {
    for (const QString& link : parts.links) {
        // Relative links resolve against the page: "kompenda.html#reduced" on
        // /help/de/orbivis.html becomes qrc:/help/de/kompenda.html#reduced.
        const QUrl target = url.resolved(QUrl(link));
        ASSERT_EQ(target.scheme(), QStringLiteral("qrc")) << qPrintable(link);
        ASSERT_TRUE(QFile::exists(resourcePath(target))) << qPrintable(link);
        // A link never leaves the page's language.
        EXPECT_EQ(QFileInfo(target.path()).path(), QFileInfo(url.path()).path()) << qPrintable(link);
        // A fresh, sized viewer for each link, so every target is loaded and laid out on its own.
        HelpViewer follower;
        follower.resize(640, 480);
        follower.setSource(target);
        // The viewer must show the target itself and not some other page.
        EXPECT_EQ(follower.source().path(), target.path()) << qPrintable(link);
        EXPECT_FALSE(follower.toPlainText().isEmpty()) << qPrintable(link);
        if (target.hasFragment()) {
            // The fragment must name an anchor that exists in the loaded target document.
            EXPECT_TRUE(partsOf(*follower.document()).anchors.contains(target.fragment())) << qPrintable(link);
        }
    }
}

TEST_P(HelpDocumentTest, LinksTheProgramHelpAndTheCompendiumBothWays) {
    if (!isProgramHelp(url))
        return;
    QSet<QString> otherPages;
    for (const QString& link : parts.links) {
        const QUrl target = url.resolved(QUrl(link));
        // Links within the same page are ignored; only other pages are collected, by file name.
        if (target.path() != url.path())
            otherPages.insert(QFileInfo(target.path()).fileName());
    }
    if (url.path().endsWith(QStringLiteral("kompenda.html"))) {
        EXPECT_TRUE(otherPages.contains(QStringLiteral("orbivis.html")));
        EXPECT_TRUE(otherPages.contains(QStringLiteral("streuwerk.html")));
        EXPECT_TRUE(otherPages.contains(QStringLiteral("worksheet-keys.html")));
    } else {
        EXPECT_TRUE(otherPages.contains(QStringLiteral("kompenda.html")));
        // The quick start is named after the page: "orbivis.html" has the base name "orbivis" and
        // so requires "orbivis-quickstart.html".
        EXPECT_TRUE(otherPages.contains(QFileInfo(url.path()).completeBaseName() + QStringLiteral("-quickstart.html")));
    }
}

TEST_P(HelpDocumentTest, EveryPictureExistsAndIsAPicture) {
    for (const QString& name : parts.pictures) {
        const QUrl picture = url.resolved(QUrl(name));
        // Checks both that the resource decodes as an image and that the viewer's own resource
        // lookup finds it.
        const QImage image(resourcePath(picture));
        EXPECT_FALSE(image.isNull()) << qPrintable(name);
        EXPECT_FALSE(viewer.loadResource(QTextDocument::ImageResource, picture).isNull()) << qPrintable(name);
    }
}

// A reader who cannot see a picture gets its words; one who can sees its
// labels at their own size, never scaled down.
TEST_P(HelpDocumentTest, EveryPictureHasAnAltTextAndItsOwnSize) {
    const QString html = rawText(url);
    const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"));
    // The alt text must be in double quotes and at least 12 characters long.
    const QRegularExpression alt(QStringLiteral("\\balt=\"([^\"]{12,})\""));
    // Any width or height attribute in the tag fails the test.
    const QRegularExpression size(QStringLiteral("\\b(width|height)\\s*="));
    int images = 0;
    for (const QRegularExpressionMatch& tag : image.globalMatch(html)) {
        ++images;
        EXPECT_TRUE(alt.match(tag.captured()).hasMatch()) << tag.captured().toStdString();
        EXPECT_FALSE(size.match(tag.captured()).hasMatch()) << tag.captured().toStdString();
    }
    // This equality holds only because partsOf keeps repeated pictures.
    EXPECT_EQ(images, int(parts.pictures.size())) << "every picture Qt shows is an <img> tag";
}

TEST_P(HelpDocumentTest, NamesNoPerson) {
    // Both the shown text and the raw HTML are checked, so names in markup or alt texts are caught
    // as well.
    EXPECT_EQ(testsupport::personNamesIn(viewer.toPlainText()), QStringList());
    EXPECT_EQ(testsupport::personNamesIn(rawText(url)), QStringList());
}

std::string pageName(const ::testing::TestParamInfo<PageInLanguage>& info) {
    // Test names allow only letters, digits and underscores: ("worksheet-keys.html", "de") becomes
    // "worksheet_keys_html_de".
    std::string name = std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(HelpPages, HelpDocumentTest,
                         ::testing::Combine(::testing::ValuesIn(kPages), ::testing::ValuesIn(kLanguages)), pageName);

// The numbers a page writes: digits with an optional decimal part, outside
// the tags but inside the pictures' alt texts.
QSet<QString> numbersIn(const QString& html) {
    // The greedy pattern removes everything from the first <style> to the last </style>, so
    // numbers in CSS are never counted.
    QString text = html;
    text.replace(
        QRegularExpression(QStringLiteral("<style>.*</style>"), QRegularExpression::DotMatchesEverythingOption),
        QString());
    // Alt texts are gathered before the tags are stripped, since stripping would remove them along
    // with the tags.
    QString alts;
    for (const QRegularExpressionMatch& alt :
         QRegularExpression(QStringLiteral("\\balt=\"([^\"]*)\"")).globalMatch(text))
        alts += QLatin1Char(' ') + alt.captured(1);
    // Tags become spaces, so numbers on either side of a tag do not join into one.
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    QSet<QString> numbers;
    for (const QRegularExpressionMatch& number :
         QRegularExpression(QStringLiteral("\\d+(?:[.,]\\d+)?")).globalMatch(text + alts))
        numbers.insert(number.captured());
    return numbers;
}

QStringList anchorNamesIn(const QString& html) {
    QStringList names;
    // Only anchors written exactly as <a name="..."> count; order and repeats are kept for the
    // comparison.
    for (const QRegularExpressionMatch& name :
         QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
        names << name.captured(1);
    return names;
}

// One instance per page, 12 in all, each holding the English and the German version.
class HelpTranslationTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        platform::helpResource(QStringLiteral("Orbivis.HLP"));
        english = pageUrl(QLatin1String(GetParam()), QStringLiteral("en"));
        german = pageUrl(QLatin1String(GetParam()), QStringLiteral("de"));
        englishViewer.setSource(english);
        germanViewer.setSource(german);
    }

    testsupport::RecordingNotifier notifier;
    QUrl english, german;
    HelpViewer englishViewer, germanViewer;
};

// The two languages are the same document: the same sections, places to
// link to, links, pictures and numbers, in the same order; only the words
// differ.
TEST_P(HelpTranslationTest, HasTheSameAnchorsLinksPicturesAndNumbers) {
    const QString englishHtml = rawText(english), germanHtml = rawText(german);
    // rawText returns empty text for a missing resource, so this catches a German page that does
    // not exist.
    ASSERT_FALSE(germanHtml.isEmpty()) << "no German page";
    EXPECT_EQ(anchorNamesIn(germanHtml), anchorNamesIn(englishHtml));
    const PageParts englishParts = partsOf(*englishViewer.document());
    const PageParts germanParts = partsOf(*germanViewer.document());
    // Links are compared as written and in order; they resolve into each page's own language
    // folder.
    EXPECT_EQ(germanParts.links, englishParts.links);
    QStringList englishPictures, germanPictures;
    // Pictures are compared as resolved paths, so the two languages must end up at the same
    // picture file even if they write its relative name differently.
    for (const QString& name : englishParts.pictures)
        englishPictures << english.resolved(QUrl(name)).path();
    for (const QString& name : germanParts.pictures)
        germanPictures << german.resolved(QUrl(name)).path();
    EXPECT_EQ(germanPictures, englishPictures);
    const QSet<QString> englishNumbers = numbersIn(englishHtml), germanNumbers = numbersIn(germanHtml);
    // The two differences each list the numbers found on only one side; the order of numbers is
    // ignored.
    EXPECT_EQ(QStringList(QSet<QString>(germanNumbers).subtract(englishNumbers).values()), QStringList())
        << "numbers only the German page writes";
    EXPECT_EQ(QStringList(QSet<QString>(englishNumbers).subtract(germanNumbers).values()), QStringList())
        << "numbers only the English page writes";
    // The title must be translated.
    EXPECT_NE(germanViewer.documentTitle(), englishViewer.documentTitle());
}

INSTANTIATE_TEST_SUITE_P(HelpPages, HelpTranslationTest, ::testing::ValuesIn(kPages), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// No page of the help goes untested.
TEST(HelpPages, TheListAboveHoldsEveryPageInBothLanguages) {
    // entryList does not descend into subfolders, so ":/help" does not see the German pages; each
    // folder must hold exactly the names in kPages.
    platform::helpResource(QStringLiteral("Orbivis.HLP"));
    QStringList expected;
    for (const char* page : kPages)
        expected << QLatin1String(page);
    expected.sort();
    for (const char* folder : {":/help", ":/help/de"}) {
        QStringList found = QDir(QLatin1String(folder)).entryList({QStringLiteral("*.html")}, QDir::Files);
        found.sort();
        EXPECT_EQ(found, expected) << folder;
    }
}

TEST(HelpPictures, AreAllShownSmallAndStoredWithAPaletteWherePossible) {
    HelpViewer viewer;
    QSet<QString> shown;
    for (const char* page : kPages) {
        for (const char* language : kLanguages) {
            const QUrl url = pageUrl(QLatin1String(page), QLatin1String(language));
            viewer.setSource(url);
            for (const QString& name : partsOf(*viewer.document()).pictures)
                shown.insert(QFileInfo(url.resolved(QUrl(name)).path()).fileName());
        }
    }
    const QDir folder(QStringLiteral(":/help/pictures"));
    const QFileInfoList pictures = folder.entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_FALSE(pictures.isEmpty());
    qint64 total = 0;
    int paletted = 0;
    for (const QFileInfo& picture : pictures) {
        // Every stored picture must be shown somewhere, under 300 KiB each and under 3 MiB in
        // total.
        EXPECT_TRUE(shown.contains(picture.fileName())) << "not shown anywhere: " << qPrintable(picture.fileName());
        EXPECT_LT(picture.size(), 300 * 1024) << qPrintable(picture.fileName());
        total += picture.size();
        paletted += QImage(picture.filePath()).format() == QImage::Format_Indexed8;
    }
    EXPECT_LT(total, 3 * 1024 * 1024);
    // At least half must be paletted: with 7 pictures, 4 are needed, since 4 × 2 = 8 ≥ 7.
    EXPECT_GE(paletted * 2, int(pictures.size()));
}

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language is fixed to English and the window must be active, because the find tests
        // send key presses.
        platform::setHelpLanguage(QStringLiteral("en"));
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
    // Lists every case-insensitive start of the word; searching on from at + 1 finds each place
    // once.
    for (int at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive))
        places << at;
    ASSERT_GE(places.size(), 2);
    for (int place : places) {
        // Each call selects the next place in document order.
        ASSERT_TRUE(viewer.findText(word));
        EXPECT_EQ(selectionStart(), place);
        EXPECT_EQ(viewer.textCursor().selectedText().toLower(), word);
    }
    // One more call wraps round to the first place, and a backward search from there wraps to the
    // last.
    ASSERT_TRUE(viewer.findText(word));
    EXPECT_EQ(selectionStart(), places.first());
    ASSERT_TRUE(viewer.findText(word, true));
    EXPECT_EQ(selectionStart(), places.last());
}

TEST_F(HelpViewerTest, AMissingWordKeepsThePlaceFound) {
    ASSERT_TRUE(viewer.findText(QStringLiteral("reduced mass")));
    const int found = selectionStart();
    // A failed search returns false and leaves the earlier selection in place; an empty query also
    // returns false.
    EXPECT_FALSE(viewer.findText(QStringLiteral("no such words here")));
    EXPECT_EQ(selectionStart(), found);
    EXPECT_FALSE(viewer.findText(QString()));
}

TEST_F(HelpViewerTest, TheFindFieldSearchesWhileTypingAndOnEnter) {
    // Ctrl+F opens the find field with focus, placed above the text area.
    QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* field = viewer.findField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(field->isVisible());
    EXPECT_GE(field->geometry().top(), 0);
    EXPECT_LE(field->geometry().bottom(), viewer.viewport()->geometry().top());

    // Typing searches as it goes, so the full phrase ends up selected.
    QTest::keyClicks(field, QStringLiteral("solid angle"));
    const int first = selectionStart();
    EXPECT_EQ(viewer.textCursor().selectedText(), QStringLiteral("solid angle"));
    QTest::keyClick(field, Qt::Key_Return);
    // Return moves to a later match and Shift+Return back to the first one.
    EXPECT_GT(selectionStart(), first);
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selectionStart(), first);
}

TEST_F(HelpViewerTest, ALinkToAnotherDocumentShowsItAtItsAnchor) {
    const QUrl orbivis = pageUrl(QStringLiteral("Orbivis.HLP"));
    viewer.setSource(orbivis);
    viewer.setSource(orbivis.resolved(QUrl(QStringLiteral("kompenda.html#reduced"))));
    EXPECT_EQ(QFileInfo(viewer.source().path()).fileName(), QStringLiteral("kompenda.html"));
    // A scroll position above zero shows the view jumped to the anchor and did not stay at the
    // top.
    EXPECT_GT(viewer.verticalScrollBar()->value(), 0);
    viewer.backward();
    EXPECT_EQ(QFileInfo(viewer.source().path()).fileName(), QStringLiteral("orbivis.html"));
    // The contents page of a program stays what F1 shows, whatever was followed.
    EXPECT_EQ(viewer.currentFile(), QStringLiteral("KOMPENDA.HLP"));
    // Following and going back must report no error.
    EXPECT_TRUE(notifier.errors.isEmpty());
}

// The help window in either language: the desktop's at first, then the
// one the person switched to.
class HelpLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { platform::helpResource(QStringLiteral("Orbivis.HLP")); }
    // The chosen language persists beyond any one viewer, so it is reset for the tests that
    // follow.
    void TearDown() override { platform::setHelpLanguage(QStringLiteral("en")); }
    QString shownFile() const { return QFileInfo(viewer.source().path()).fileName(); }

    testsupport::RecordingNotifier notifier;
    HelpViewer viewer;
};

TEST_F(HelpLanguageTest, AGermanDesktopGetsGermanAndEveryOtherEnglish) {
    const struct {
        QLocale desktop;
        const char* language;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "de"},
        {QLocale(QLocale::German, QLocale::Austria), "de"},
        {QLocale(QLocale::German, QLocale::Switzerland), "de"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "en"},
        {QLocale(QLocale::French, QLocale::France), "en"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "en"},
        {QLocale::c(), "en"},
    };
    // Any German region gives "de"; every other locale, the C locale included, gives "en".
    for (const auto& c : cases)
        EXPECT_EQ(platform::helpLanguageFor(c.desktop), QLatin1String(c.language)) << qPrintable(c.desktop.name());
}

// Run by the tests once as they are and once more on a German desktop (the
// test "HelpOnAGermanDesktop" sets LANG and LANGUAGE to German): the help
// opens in the language the environment gives the desktop.
TEST_F(HelpLanguageTest, TheHelpOpensInTheDesktopsLanguage) {
    // An empty language means the desktop decides.
    platform::setHelpLanguage(QString());
    // The expected language comes from LANGUAGE, or from LANG when LANGUAGE is empty: with LANG
    // "de_DE.UTF-8" and no LANGUAGE, the result is "de".
    const QByteArray language = qgetenv("LANGUAGE").isEmpty() ? qgetenv("LANG") : qgetenv("LANGUAGE");
    const bool germanDesktop = language.startsWith("de");
    EXPECT_EQ(platform::helpLanguage(), germanDesktop ? QStringLiteral("de") : QStringLiteral("en"));
    ASSERT_TRUE(viewer.showContents(QStringLiteral("Streuwerk.HLP")));
    EXPECT_EQ(viewer.shownLanguage(), germanDesktop ? QStringLiteral("de") : QStringLiteral("en"));
    EXPECT_EQ(viewer.documentTitle(),
              germanDesktop ? QStringLiteral("Streuwerk – Hilfe") : QStringLiteral("Streuwerk – Help"));
}

TEST_F(HelpLanguageTest, OneClickShowsTheSamePlaceInTheOtherLanguageAndTheChoiceStays) {
    platform::setHelpLanguage(QStringLiteral("en"));
    ASSERT_TRUE(viewer.showContents(QStringLiteral("Streuwerk.HLP")));
    viewer.resize(700, 500);
    // The view is moved to the "hidden" anchor first, so the switch can be checked for keeping the
    // place.
    viewer.setSource(viewer.source().resolved(QUrl(QStringLiteral("#hidden"))));
    // The button names the other language.
    EXPECT_EQ(viewer.languageButton()->text(), QStringLiteral("Deutsch"));
    // The switch keeps both the fragment and the scroll position.
    viewer.languageButton()->click();
    EXPECT_EQ(viewer.source().path(), QStringLiteral("/help/de/streuwerk.html"));
    EXPECT_EQ(viewer.source().fragment(), QStringLiteral("hidden"));
    EXPECT_GT(viewer.verticalScrollBar()->value(), 0);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Streuwerk – Hilfe"));
    EXPECT_EQ(viewer.languageButton()->text(), QStringLiteral("English"));
    EXPECT_TRUE(viewer.findField()->placeholderText().startsWith(QStringLiteral("Auf dieser Seite suchen")));
    // Help asked for later comes in the chosen language, links stay in it.
    EXPECT_EQ(platform::helpLanguage(), QStringLiteral("de"));
    ASSERT_TRUE(viewer.showContents(QStringLiteral("KOMPENDA.HLP")));
    EXPECT_EQ(viewer.source().path(), QStringLiteral("/help/de/kompenda.html"));
    viewer.setSource(viewer.source().resolved(QUrl(QStringLiteral("worksheet-keys.html#key6"))));
    EXPECT_EQ(viewer.shownLanguage(), QStringLiteral("de"));
    viewer.languageButton()->click();
    // Switching from a German worksheet opens the same page and anchor in the English folder.
    EXPECT_EQ(viewer.source().path(), QStringLiteral("/help/worksheet-keys.html"));
    EXPECT_EQ(viewer.source().fragment(), QStringLiteral("key6"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Worksheets – key for teachers"));
    EXPECT_TRUE(notifier.errors.isEmpty());
}

// The number of pages of a PDF file that Qt wrote.
int pdfPages(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps every byte to one character, so binary parts read without loss; the lookahead
    // counts "/Type /Page" objects but not the "/Type /Pages" tree node.
    return int(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))));
}

// A quick start prints on one page, a worksheet on one or two (A4), in both
// languages; the key and the big documents as long as they are.
TEST_F(HelpLanguageTest, QuickStartsPrintOnOnePageAndWorksheetsOnAtMostTwo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* page : kPages) {
        const QString name = QLatin1String(page);
        const bool quickStart = name.endsWith(QLatin1String("quickstart.html"));
        const bool worksheet =
            name.startsWith(QLatin1String("worksheet-")) && name != QLatin1String("worksheet-keys.html");
        // The key to the worksheets and the large documents are skipped, since their length is not
        // limited.
        if (!quickStart && !worksheet)
            continue;
        for (const char* language : kLanguages) {
            viewer.setSource(pageUrl(name, QLatin1String(language)));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::A4));
            // Each output gets its own name, for example "worksheet-size.htmlde.pdf".
            printer.setOutputFileName(folder.filePath(name + QLatin1String(language) + QStringLiteral(".pdf")));
            ASSERT_TRUE(viewer.printPage(printer)) << page;
            const int pages = pdfPages(printer.outputFileName());
            EXPECT_GE(pages, 1) << page << ' ' << language;
            // A quick start must fit on one A4 page, a worksheet on two.
            EXPECT_LE(pages, quickStart ? 1 : 2) << page << ' ' << language;
        }
    }
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(HelpLanguageTest, APrintThatCannotBeWrittenSaysSo) {
    ASSERT_TRUE(viewer.showContents(QStringLiteral("Orbivis.HLP")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF cannot be written; printPage must return false and
    // report exactly one error.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/help.pdf"));
    EXPECT_FALSE(viewer.printPage(printer));
    ASSERT_EQ(notifier.errors.size(), 1);
    EXPECT_TRUE(notifier.errors.first().contains(QStringLiteral("cannot be written")));
}

}  // namespace

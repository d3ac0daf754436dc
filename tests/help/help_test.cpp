// The help bundle PMKARVO.HLP as the program will use it: registered from the built file, every panel the
// program asks for is a page, every page is listed and linked from the index, and every link leads to a page.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QResource>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

namespace {

const QString helpRoot = QStringLiteral(":/help/");

// Panels the GameBox and the dialogs it opens ask for: the GameBox help subtable, the panels shown directly
// (file dialogs, quick-button help, extended and keys help), F1 in the GameBox, the draw dialog's three modes
// and the game information dialog's four.
const int requestedPanels[] = {
    // GameBox help subtable
    2210, 2230, 2220, 2223, 2235, 2236, 2239, 2237, 2238, 2250, 2211, 2222, 2310, 2320, 2330, 2340, 2410,
    2422, 2420, 2350, 2430, 2432, 2433, 2434, 2295, 2292, 2293, 2352, 2353, 2354, 2357, 2910, 2950, 2930,
    2940, 2920, 2960, 1101, 2234, 3099, 2427, 2442, 2443, 2423, 2510, 2520, 2530, 2531, 2532, 2533, 2534,
    2535, 3080, 3082, 3084, 3086, 3088, 3090, 3092, 3094, 3096,
    // shown directly, and the GameBox's extended help
    2356, 3099, 3082, 2930, 2940, 1115,
    // draw dialog: add, alter, erase; game information: new, import, view, change
    2320, 2330, 2340, 2220, 2235, 2292, 2293,
    // the CSV preview: import and update
    2236, 2239};

// Panels of the other windows: their help subtables, F1 by control and their extended help.
const int otherWindowPanels[] = {
    // analysis windows
    2421, 2444, 2423, 2350, 2432, 2433, 3600,
    // Number Cycle
    3180, 3182, 3183, 3184, 3185, 3186, 3188, 3190, 2425, 2426, 3044, 3192, 2429, 2428, 20110,
    // PlayBox
    3000, 3004, 3006, 3007, 3008, 3009, 3010, 3011, 3012, 3014, 3016, 3020, 3021, 3022, 3024, 3025, 3026,
    3027, 3028, 3029, 3030, 3032, 3045, 3047,
    // Bucket
    3072, 3042, 3046, 3048, 3050, 3051, 3052, 3054, 3056, 3102, 3103, 3104, 3105, 3108, 3110,
    // Ticket Builder
    3070, 3013, 3034, 3040, 3114, 3116, 3117, 3118, 3119, 3120, 3121, 3150,
    // ticket editors
    3074, 3130, 3131, 3132, 3133, 3138, 3140, 3141, 3142, 3143, 3146,
    // Winners Circle and Winners Box
    3076, 3060, 3062, 3066, 3122, 3123, 3124, 3125, 3126, 3127, 3128, 3129, 3144, 3145, 2112, 2113, 2114,
    2115, 2116, 2117, 2118, 2119,
    // the help table's entry for a window id no window has
    10100};

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString pageName(int panel)
{
    return QStringLiteral("panel-%1.html").arg(panel);
}

QString documentTitle(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.metaInformation(QTextDocument::DocumentTitle);
}

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY2(QResource::registerResource(QStringLiteral(KARVO_HELP_FILE)), KARVO_HELP_FILE);
        const QString table = readText(QStringLiteral(KARVO_HELP_SOURCE "/panels.tsv"));
        QVERIFY(!table.isEmpty());
        for (const QString& line : table.split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.size(), 2);
            bool isNumber = false;
            const int panel = fields[0].toInt(&isNumber);
            QVERIFY2(isNumber, qPrintable(line));
            QVERIFY2(!m_titles.contains(panel), qPrintable(QStringLiteral("listed twice: %1").arg(panel)));
            m_titles.insert(panel, fields[1]);
        }
    }

    void everyRequestedPanelIsListed()
    {
        for (int panel : requestedPanels)
            QVERIFY2(m_titles.contains(panel), qPrintable(QString::number(panel)));
        for (int panel : otherWindowPanels)
            QVERIFY2(m_titles.contains(panel), qPrintable(QString::number(panel)));
    }

    void everyListedPanelIsAPageWithItsTitle()
    {
        for (auto it = m_titles.cbegin(); it != m_titles.cend(); ++it) {
            const QString html = readText(helpRoot + pageName(it.key()));
            QVERIFY2(!html.isEmpty(), qPrintable(pageName(it.key())));
            QCOMPARE(documentTitle(html), it.value());
        }
    }

    void everyPageIsListedAndPacked()
    {
        const QRegularExpression panelPage(QStringLiteral("^panel-(\\d+)\\.html$"));
        const QStringList packed = QDir(helpRoot).entryList(QDir::Files);
        for (const QString& name : packed) {
            const auto match = panelPage.match(name);
            if (match.hasMatch())
                QVERIFY2(m_titles.contains(match.captured(1).toInt()),
                         qPrintable(name + " is not in panels.tsv"));
        }
        const QStringList sources =
            QDir(QStringLiteral(KARVO_HELP_SOURCE)).entryList({"*.html", "*.css"}, QDir::Files);
        for (const QString& name : sources)
            QVERIFY2(packed.contains(name), qPrintable(name + " is not in help.qrc"));
    }

    void generalPagesExist()
    {
        for (const char* name : {"index.html", "general.html", "keys.html", "using-help.html"}) {
            const QString html = readText(helpRoot + QLatin1String(name));
            QVERIFY2(!html.isEmpty(), name);
            QVERIFY2(!documentTitle(html).isEmpty(), name);
        }
    }

    void indexLeadsToEveryPanel()
    {
        const QString index = readText(helpRoot + QStringLiteral("index.html"));
        for (auto it = m_titles.cbegin(); it != m_titles.cend(); ++it) {
            if (it.key() == 2950) // the index itself
                continue;
            QVERIFY2(index.contains(QStringLiteral("href=\"%1\"").arg(pageName(it.key()))),
                     qPrintable(pageName(it.key()) + " is not in the index"));
        }
    }

    // Links stay inside the bundle (the help window opens nothing else) and name a page or an anchor that
    // exists.
    void everyLinkResolves()
    {
        const QRegularExpression reference(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
        const QStringList pages = QDir(helpRoot).entryList({"*.html"}, QDir::Files);
        QVERIFY(pages.size() > 4);
        for (const QString& page : pages) {
            const QString html = readText(helpRoot + page);
            const QUrl base(QStringLiteral("qrc:/help/") + page);
            for (const auto& match : reference.globalMatch(html)) {
                const QString where = page + ": " + match.captured(1);
                const QUrl link(match.captured(1));
                QVERIFY2(link.scheme().isEmpty() && link.host().isEmpty(), qPrintable(where));
                const QUrl target = base.resolved(link);
                const QString targetHtml = readText(u':' + target.path());
                QVERIFY2(!targetHtml.isEmpty(), qPrintable(where));
                if (target.hasFragment())
                    QVERIFY2(targetHtml.contains(QStringLiteral("name=\"%1\"").arg(target.fragment())) ||
                                 targetHtml.contains(QStringLiteral("id=\"%1\"").arg(target.fragment())),
                             qPrintable(where));
            }
        }
    }

  private:
    QMap<int, QString> m_titles;
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"

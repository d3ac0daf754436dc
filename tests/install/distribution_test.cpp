// The distribution folder and the package's desktop files: every file the installer copies is there, the
// icon files are real icons, the manual holds every help page, and the file types are known by name and
// by content.

#include "install/install_table.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both roots come from macros that the build has to define as string literals, since
// QStringLiteral cannot take a run-time value.
const QString kDistribution = QStringLiteral(KARVO_DIST_DIR);
const QString kSource = QStringLiteral(KARVO_SOURCE_DIR);

// A file that cannot be opened comes back as an empty array, so a missing file shows up as a
// failed comparison in the caller.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder that holds the package's file types, read in place of the system's own.
QTemporaryDir* mimeFolder()
{
    // Made on the first call, which main makes before the application exists, and removed when the
    // process ends, so the file types stay on disk while the tests look them up.
    static QTemporaryDir folder;
    return &folder;
}

} // namespace

// No slot writes into the distribution or source folder. The file type test also depends on main,
// which sets XDG_DATA_DIRS before the slots run.
class DistributionTest : public QObject
{
    Q_OBJECT

  private slots:
    void theFolderHoldsEverythingTheInstallerCopies()
    {
        using karvo::install::installTable;
        using karvo::install::ObjectKind;
        for (const auto& entry : installTable()) {
            const QString name = QString::fromUtf8(entry.fileName.data(), entry.fileName.size());
            // Folder entries such as PLAY are made at the destination, so they need no counterpart
            // here.
            if (entry.kind == ObjectKind::Folder)
                continue;
            QVERIFY2(QFileInfo(kDistribution + "/" + name).isFile(), qPrintable(name));
            QVERIFY2(QFileInfo(kDistribution + "/" + name).size() > 0, qPrintable(name));
        }
        for (const char* extra : {"install", "PMKARVO.desktop"})
            QVERIFY2(QFileInfo::exists(kDistribution + "/" + extra), extra);
        QVERIFY(QFileInfo(kDistribution + "/PMKARVO").isExecutable());
        QVERIFY(QFileInfo(kDistribution + "/install").isExecutable());
        // The line break in the expected text pins the whole first line; a longer version text
        // with the same beginning fails.
        QVERIFY(fileBytes(kDistribution + "/VERSION.###").startsWith("KARVO - 02030001\n"));
    }

    void theIconFilesAreIconsOfEveryCommonSize()
    {
        for (const char* name : {"CHESTC.ICO", "CHESTO.ICO", "GAME.ICO", "PLAY.ICO", "PFOLDER.ICO"}) {
            QImageReader reader(kDistribution + "/" + name, "ico");
            QCOMPARE(reader.imageCount(), 5);
            QList<int> sizes;
            for (int i = 0; i < reader.imageCount(); ++i) {
                // An icon file holds several images, and read() returns the one the reader was
                // last moved to.
                QVERIFY(reader.jumpToImage(i));
                const QImage image = reader.read();
                QVERIFY2(!image.isNull(), name);
                QVERIFY(image.hasAlphaChannel());
                sizes << image.width();
                // The corner of every icon is see-through; its middle is not.
                QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);
                // This is pixel (8, 8) in the 16-pixel image and (24, 24) in the 48-pixel one. Any
                // alpha above 0 will do.
                QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0);
            }
            // The order counts too: each file has to store its images from the smallest to the
            // largest.
            QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64}));
        }
    }

    void theManualHoldsEveryHelpPageWithLinksInside()
    {
        const QString manual = QString::fromUtf8(fileBytes(kDistribution + "/PMKARVO.INF"));
        QVERIFY(manual.startsWith("<!DOCTYPE html>"));
        const QStringList pages =
            QDir(kSource + "/resources/help").entryList({QStringLiteral("panel-*.html")});
        // Guards the loop below, which would check nothing if the folder were wrong and the list
        // empty.
        QVERIFY(pages.size() > 50);
        for (const QString& page : pages) {
            // Dropping the five characters of ".html" turns panel-2950.html into the section id
            // panel-2950.
            const QString anchor = page.chopped(5);
            QCOMPARE(manual.count("<section id=\"" + anchor + "\">"), 1);
        }
        // Sections do not follow the panel numbers, as 2950 comes before 1115. indexOf gives -1
        // for an absent section, so the count above is what proves presence.
        QVERIFY(manual.indexOf("<section id=\"panel-2950\">") <
                manual.indexOf("<section id=\"panel-1115\">"));
        // In one document a link has to name a section, so page file names must have become
        // "#panel-..." anchors.
        QVERIFY(!manual.contains(QRegularExpression(R"(href="panel-\d+\.html)")));
        QVERIFY(!manual.contains("href=\"index.html\""));
        QVERIFY(manual.contains("href=\"#panel-1115\""));
    }

    void theDesktopEntriesAreValid()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (scripts/setup.sh installs it)");
        for (const QString& entry :
             {kDistribution + "/PMKARVO.desktop", kSource + "/distribution/debian/karvo.desktop"}) {
            QProcess process;
            process.start(validator, {entry});
            QVERIFY(process.waitForFinished(10000));
            QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
        }
    }

    void gameAndTicketFilesAreKnownByNameAndByContent()
    {
        QMimeDatabase types;
        const QTemporaryDir files;
        const QByteArray game = fileBytes(kDistribution + "/#XNYLOT.KRV");
        QByteArray tickets(576, '\0');
        // The literal's 11 letters and its closing zero make 12 bytes, which replace 12 zeros at
        // offsets 549 to 560; the size stays 576.
        tickets.replace(549, 12, QByteArray("wlpztrenSQB", 12));
        QByteArray neither(600, '\0');
        // The same 12 bytes at offset 0 must not count as tickets: the position matters, not just
        // the presence.
        neither.replace(0, 12, QByteArray("wlpztrenSQB", 12));
        struct Case
        {
            QString name;
            QByteArray bytes;
            QString type;
        };
        // Where the content is "x" only the name can decide, in either case of the suffix; the
        // renamed files leave only the content.
        const Case cases[] = {
            {"lotto.KRV", "x", "application/x-karvo-game"},
            {"lotto.krv", "x", "application/x-karvo-game"},
            {"renamed.bin", game, "application/x-karvo-game"},
            {"mine.PLA", "x", "application/x-karvo-tickets"},
            {"renamed.dat", tickets, "application/x-karvo-tickets"},
            {"other.dat", neither, "application/octet-stream"},
        };
        for (const Case& c : cases) {
            const QString path = files.path() + "/" + c.name;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
            // Closing writes out the buffered bytes, which the lookup by content reads from disk.
            file.close();
            QCOMPARE(types.mimeTypeForFile(path).name(), c.type);
        }
    }
};

// Written out in place of QTEST_MAIN because the environment has to be ready before the
// application and the first file type lookup.
int main(int argc, char* argv[])
{
    // The package's file types, read from their source in place of the system's installed database.
    const QString shared = mimeFolder()->path() + "/mime/packages";
    QDir().mkpath(shared);
    QFile::copy(kSource + "/distribution/debian/karvo.xml", shared + "/karvo.xml");
    // The temporary folder stands first, so its definitions take precedence over those under
    // /usr/share.
    qputenv("XDG_DATA_DIRS", (mimeFolder()->path() + ":/usr/share").toLocal8Bit());
    QGuiApplication app(argc, argv);
    DistributionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "distribution_test.moc"

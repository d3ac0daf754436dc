// karvo csv update GAME URL and karvo csv fetch URL FILE against a web server of the test's own: the new
// draws appended, and every fault (an error status, a web page, a body cut short, a draw that disagrees)
// named with the game file left byte for byte as it was.

#include "support/local_http_server.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using karvo::test::Answer;
using karvo::test::LocalHttpServer;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray csvData(const char* name)
{
    return readAll(QStringLiteral(KARVO_TEST_DATA "/csv/") + QString::fromLatin1(name));
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs karvo while this thread's event loop goes on serving the test's server.
Run runKarvo(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(KARVO_EXECUTABLE), arguments);
    if (!process.waitForStarted())
        return {};
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // a karvo that hangs fails the test, not the suite
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class WebUpdateCliTest : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        m_game = m_dir.filePath("LOTTO.KRV");
        QFile::remove(m_game);
        const Run imported =
            runKarvo({"csv", "import", QStringLiteral(KARVO_TEST_DATA "/csv/update_base.csv"), m_game});
        QCOMPARE(imported.exitCode, 0);
    }

    void anUpdateAppendsExactlyTheNewDraws()
    {
        LocalHttpServer server;
        server.file("/results.csv", csvData("update_next.csv"));
        server.redirect("/latest", 302, "/results.csv");
        const Run update = runKarvo({"csv", "update", m_game, server.url("/latest")});
        QCOMPARE(update.exitCode, 0);
        QCOMPARE(update.out,
                 QStringLiteral("Added 5 draws, 2024/4/24 to 2024/5/8. 10 draws were held already.\n"));
        const QByteArray after = readAll(m_game);
        const Run again = runKarvo({"csv", "update", m_game, server.url("/results.csv")});
        QCOMPARE(again.exitCode, 0);
        QVERIFY(again.out.startsWith("The game is up to date"));
        QCOMPARE(readAll(m_game), after);
    }

    void everyFaultLeavesTheGameAsItWas_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("named");
        using K = Answer::Kind;
        QTest::newRow("404") << int(K::file) << 404 << QByteArray("gone") << "The server answered 404";
        QTest::newRow("500") << int(K::file) << 500 << QByteArray("oops") << "The server answered 500";
        QTest::newRow("web page") << int(K::file) << 200 << QByteArray("<html><body>Sign in</body></html>")
                                  << "gave a web page";
        QTest::newRow("cut short") << int(K::cutShort) << 200 << csvData("update_next.csv")
                                   << "was cut short";
        QTest::newRow("a draw that disagrees") << int(K::file) << 200 << csvData("update_disagree.csv")
                                               << "differs from the game's draw of the same date";
    }

    void everyFaultLeavesTheGameAsItWas()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, named);
        LocalHttpServer server;
        server.answer("/results.csv", {static_cast<Answer::Kind>(kind), status, "Status", body, {}});
        const QByteArray before = readAll(m_game);
        const Run update = runKarvo({"csv", "update", m_game, server.url("/results.csv")});
        QCOMPARE(update.exitCode, 1);
        QVERIFY2(update.err.contains(named), qPrintable(update.err));
        QCOMPARE(readAll(m_game), before);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"LOTTO.KRV"});
    }

    void fetchWritesTheDownloadAlone()
    {
        LocalHttpServer server;
        server.file("/results.csv", csvData("update_next.csv"));
        const QString saved = m_dir.filePath("saved.csv");
        const Run fetched = runKarvo({"csv", "fetch", server.url("/results.csv"), saved});
        QCOMPARE(fetched.exitCode, 0);
        QCOMPARE(readAll(saved), csvData("update_next.csv"));
        QFile::remove(saved);

        server.answer("/big", {Answer::Kind::endless, 200, "OK", QByteArray(1 << 20, '7'), {}});
        const Run big = runKarvo({"csv", "fetch", server.url("/big"), saved});
        QCOMPARE(big.exitCode, 1);
        QVERIFY2(big.err.contains("is larger than 64 MiB"), qPrintable(big.err));
        QVERIFY(!QFile::exists(saved));

        QCOMPARE(runKarvo({"csv", "fetch", "/etc/passwd", saved}).exitCode, 2); // not a web address
    }

  private:
    QTemporaryDir m_dir;
    QString m_game;
};

QTEST_MAIN(WebUpdateCliTest)
#include "web_update_cli_test.moc"

#include "game/game_file.h"
#include "game/game_text.h"
#include "game/ui/window_title.h"
#include "karvo/library.h"
#include "shell/ui/draw_list_view.h"
#include "shell/ui/game_box.h"
#include "support/game_files.h"
#include "support/shell_fixture.h"

#include <QTest>

using namespace karvo;
using platform::Answer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// A GameBox over a fresh application, shown, with no game.
struct Box
{
    Box() : box(fixture.app)
    {
        box.create();
        box.closeGame();
    }
    void open(const QString& path) { box.fileCommands().openFromCommandLine(path); }

    test::ShellFixture fixture;
    shell::GameBox box;
};

} // namespace

class FileCommandsTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(library::initialize()); }

    void windowTitleTakesPrefixSeparatorAndTheLast59Characters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("named") << "/games/LOTTO.KRV"
                               << "The GameBox - /games/LOTTO.KRV";
        QTest::newRow("untitled") << ""
                                  << "The GameBox - Untitled";
        const QString longName = QString(56, 'x');
        QTest::newRow("70 characters") << longName << QString("The GameBox - " + longName).right(59);
    }
    void windowTitleTakesPrefixSeparatorAndTheLast59Characters()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        game::FileContext files;
        QCOMPARE(game::composeWindowTitle(files, files.gameTitlePrefix, name), title);
    }

    void openAsksInTheCurrentFolderFirstAndCancelledLeavesNoGame()
    {
        Box b;
        b.fixture.chooser.cancel();
        b.box.runCommand(1200);
        QCOMPARE(b.fixture.chooser.requests.size(), 1);
        const auto& first = b.fixture.chooser.requests[0];
        QCOMPARE(first.initialPath, QString("*.KRV"));
        QCOMPARE(first.title, QString("Open"));
        QCOMPARE(first.okText, QString("~Open"));
        QCOMPARE(first.helpPanel, 2356);
        QVERIFY(b.fixture.app.files.fileDialogCancelled);

        // A game is open; cancelling the next Open closes it anyway.
        const QString lotto = test::writeGame(b.fixture.path("LOTTO.KRV"), 20);
        b.fixture.chooser.choose(lotto);
        b.box.runCommand(1200);
        QVERIFY(b.fixture.app.files.game);
        QVERIFY(!b.fixture.app.files.fileDialogCancelled);
        b.fixture.chooser.cancel();
        b.box.runCommand(402);
        QCOMPARE(b.fixture.chooser.requests.last().initialPath, b.fixture.path("*.KRV"));
        QVERIFY(!b.fixture.app.files.game);
        QCOMPARE(b.box.windowTitle(), QString("The GameBox -  "));
        QVERIFY(!b.box.action(1104)->isEnabled());
        QVERIFY(b.fixture.messages.shown.isEmpty());
    }

    void eachLoadFailureShowsItsBox_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QByteArray badSignature = test::bytesOf(test::makeGame(3));
        badSignature[152] = 'X';
        game::GameBlock badDate = test::makeGame(8);
        game::DrawRecord fifth = badDate.draw(4);
        fifth.month = 13;
        badDate.setDraw(4, fifth);
        QTest::newRow("missing") << QByteArray() << "File Open"
                                 << "Cannot open input file.";
        QTest::newRow("empty") << QByteArray("") << "File Open"
                               << "Invalid Game File.";
        QTest::newRow("ten bytes") << QByteArray(10, 'x') << "Invalid KARVO File!"
                                   << "Select Open to load another file.";
        QTest::newRow("signature") << badSignature << "Invalid KARVO File!"
                                   << "Select Open to load another file.";
        QTest::newRow("invalid draw") << test::bytesOf(badDate) << "Invalid Game File"
                                      << "Draw 5 contains an invalid character.\n   Open Terminated.";
    }
    void eachLoadFailureShowsItsBox()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Box b;
        const QString path = b.fixture.path("GAME.KRV");
        if (!content.isNull())
            test::writeBytes(path, content);
        b.fixture.chooser.choose(path);
        b.box.runCommand(1200);
        QCOMPARE(b.fixture.messages.shown.size(), 1);
        const test::ShownBox& box = b.fixture.messages.shown[0];
        QCOMPARE(box.title(), title);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.message.icon, MessageIcon::Error);
        QCOMPARE(box.message.buttons, MessageButtons::Ok);
        QCOMPARE(box.ownerAtTheTime, &b.box);
        QVERIFY(!b.fixture.app.files.game);
        QVERIFY(!b.box.list()->hasGame());
    }

    void outOfRangeNumberIsAskedOncePerGame()
    {
        Box b;
        const QString path = test::writeGame(b.fixture.path("RANGE.KRV"), 12, [](game::GameBlock& g) {
            for (std::size_t i : {2u, 7u}) {
                game::DrawRecord d = g.draw(i);
                d.numbers[0] = 0; // the set runs from 1
                g.setDraw(i, d);
            }
        });
        b.fixture.messages.script({Answer::No});
        b.open(path);
        QCOMPARE(b.fixture.messages.shown.size(), 1);
        QCOMPARE(b.fixture.messages.shown[0].title(), QString("Number Out of Range"));
        QCOMPARE(b.fixture.messages.shown[0].message.buttons, MessageButtons::YesNo);
        QCOMPARE(b.fixture.messages.shown[0].message.icon, MessageIcon::Warning);
        QVERIFY(b.fixture.messages.shown[0].text().startsWith("Draw = 3, Number = 0\n\n"));
        QVERIFY(!b.fixture.app.files.game);

        b.fixture.messages.script({Answer::Yes});
        b.open(path);
        QCOMPARE(b.fixture.messages.shown.size(), 2); // draw 8 asks nothing more
        QVERIFY(b.fixture.app.files.game);
        QVERIFY(b.fixture.app.files.ignoreRangeErrors);
        QVERIFY(b.box.list()->hasGame());

        b.box.closeGame(); // a closed game asks again
        QVERIFY(!b.fixture.app.files.ignoreRangeErrors);
        b.open(path);
        QCOMPARE(b.fixture.messages.shown.size(), 3);
    }

    void saveAsOverAnExistingFileAsksAndNoAndCancelBehave()
    {
        Box b;
        const QString game = test::writeGame(b.fixture.path("LOTTO.KRV"), 15);
        const QString target = b.fixture.path("COPY.KRV");
        const QByteArray longer(5000, 'z');
        test::writeBytes(target, longer);
        b.open(game);

        // Cancel: nothing written, the game keeps its name.
        b.fixture.chooser.choose(target);
        b.fixture.messages.script({Answer::Cancel});
        b.box.runCommand(1104);
        QCOMPARE(b.fixture.chooser.requests.last().initialPath, b.fixture.path("*.KRV"));
        QCOMPARE(b.fixture.chooser.requests.last().title, QString("SaveAs"));
        QCOMPARE(b.fixture.chooser.requests.last().okText, QString("Save"));
        QCOMPARE(b.fixture.chooser.requests.last().helpPanel, 3099);
        QCOMPARE(test::readBytes(target), longer);
        QCOMPARE(b.fixture.app.files.gameFileName, game);
        const test::ShownBox& ask = b.fixture.messages.shown.last();
        QCOMPARE(ask.title(), QString("File Already Exists!"));
        QCOMPARE(ask.text(), QString("        Overwrite File?"));
        QCOMPARE(ask.message.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(ask.message.icon, MessageIcon::Warning);
        QCOMPARE(platform::defaultAnswer(ask.message), Answer::No); // Enter never replaces a file

        // No shows the dialog again on the chosen path; Yes then writes exactly the game's bytes.
        const int dialogs = b.fixture.chooser.requests.size();
        b.fixture.chooser.choose(target);
        b.fixture.chooser.acceptProposed();
        b.fixture.messages.script({Answer::No, Answer::Yes});
        b.box.runCommand(1104);
        QCOMPARE(b.fixture.chooser.requests.size(), dialogs + 2);
        QCOMPARE(b.fixture.chooser.requests.last().initialPath, target);
        const QByteArray written = test::readBytes(target);
        QCOMPARE(written.size(), qsizetype(game::imageSize(15)));
        QCOMPARE(b.fixture.app.files.gameFileName, target);
        QCOMPARE(b.box.windowTitle(), game::composeWindowTitle(b.fixture.app.files, "The GameBox", target));
        auto reloaded = game::loadGameFile(target.toStdString());
        QVERIFY(reloaded.ok());
        QCOMPARE(game::fieldText(reloaded.value().header().gameName), std::string("COPY.KRV"));
        QCOMPARE(written, test::bytesOf(*b.fixture.app.files.game));
        QVERIFY(!b.fixture.app.files.firstFileDialog);
    }

    void exportWritesTheExportTextUnderTheProposedName()
    {
        Box b;
        const QString game = test::writeGame(b.fixture.path("LOTTO.KRV"), 12);
        b.open(game);
        b.fixture.chooser.acceptProposed();
        b.box.runCommand(410);
        const auto& request = b.fixture.chooser.requests.last();
        QCOMPARE(request.initialPath, b.fixture.path("LOTTO.EXP"));
        QCOMPARE(request.title, QString("Export"));
        const QByteArray text = test::readBytes(b.fixture.path("LOTTO.EXP"));
        QCOMPARE(text, QByteArray::fromStdString(game::exportGameText(*b.fixture.app.files.game)));
        QVERIFY(text.endsWith('\x1a'));
        QVERIFY(text.contains("    1) "));
        // The game keeps its own name and title.
        QCOMPARE(b.fixture.app.files.gameFileName, game);
        QCOMPARE(b.box.windowTitle(), game::composeWindowTitle(b.fixture.app.files, "The GameBox", game));
        QVERIFY(b.fixture.messages.shown.isEmpty());
    }

    void writeFailuresShowTheirMessageAndWritingClearsTheFirstDialogFlag()
    {
        test::ShellFixture fixture;
        QWidget owner;
        QVERIFY(fixture.app.files.firstFileDialog);
        QVERIFY(
            !fixture.app.fileServices.writeFileBuffer(&owner, "data", fixture.path("missing/folder/X.KRV")));
        QCOMPARE(fixture.messages.shown.size(), 1);
        QCOMPARE(fixture.messages.shown[0].title(), QString("BufferWrite"));
        QCOMPARE(fixture.messages.shown[0].text(), QString("Cannot open output file"));
        QCOMPARE(fixture.messages.shown[0].ownerAtTheTime, &owner);
        QVERIFY(fixture.app.files.firstFileDialog);
        QVERIFY(fixture.app.fileServices.writeFileBuffer(&owner, "data", fixture.path("X.KRV")));
        QVERIFY(!fixture.app.files.firstFileDialog);
        QCOMPARE(test::readBytes(fixture.path("X.KRV")), QByteArray("data"));
        // Only the file is left in the folder: no temporary file stays behind.
        QCOMPARE(QDir(fixture.dir.path()).entryList(QDir::Files), QStringList({"X.KRV"}));
    }

    void saveIntoAFolderThatCannotBeWrittenShowsTheOpenError()
    {
        Box b;
        b.open(test::writeGame(b.fixture.path("LOTTO.KRV"), 12));
        b.fixture.chooser.choose(b.fixture.path("nowhere/NEW.KRV"));
        b.box.runCommand(1104);
        QCOMPARE(b.fixture.messages.shown.last().title(), QString("Open Error!"));
        QCOMPARE(b.fixture.messages.shown.last().text(), QString(" Cannot Open Output File."));
        QVERIFY(!QFileInfo::exists(b.fixture.path("nowhere")));
        QCOMPARE(b.fixture.app.files.gameFileName, b.fixture.path("LOTTO.KRV"));
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"

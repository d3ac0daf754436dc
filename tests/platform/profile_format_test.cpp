/*
 * Pins down how the program's INI profiles are read and written. Two of the tests go through
 * ProfileStore on real files in a temporary folder, with a fake message service that must stay
 * silent; the third calls parseProfileText and profileText directly on text in memory. QSettings
 * serves as the yardstick: it writes a reference file that the store must read back and then
 * reproduce byte for byte.
 */
#include "platform/profile_format.h"
#include "platform/profile_settings.h"
#include "platform/profile_store.h"
#include "support/fake_message_service.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace karvo;
using namespace karvo::platform;

namespace {

// The QtTest macros return from this helper alone, so a failed write marks the test as failed
// while the caller carries on. The file is closed by the destructor, so the bytes are on disk
// before anyone reads them.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    // Without the Text flag no line ends are translated, which the byte-for-byte comparisons need.
    // A file that cannot be opened reads like an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ProfileFormatTest : public QObject
{
    Q_OBJECT

  private slots:
    // Values no profile of the program holds: decoding them as what they claim to be would allocate
    // gigabytes or need the windowing system. They read as absent, beside values that stay readable.
    void damagedValuesReadAsAbsentWithoutBeingDecoded()
    {
        // The raw strings keep the INI escapes as backslash text. Such a string ends at the first
        // parenthesis followed by a quote, so the entries marked as cut short really lack their
        // closing parenthesis, while the others written with two keep one.
        const struct
        {
            const char* what;
            QByteArray stored;
        } damaged[] = {
            {"a string list as found by fuzzing", R"(@Variant(\0\0\0\v?7f))"},
            {"a string list of 2^31 strings", R"(@Variant(\0\0\0\v\x7f\xff\xff\xff))"},
            {"a colour, a type of the windowing system",
             R"(@Variant(\0\0\0\x43\x1\xff\xff\0\0\0\0\0\0\0\0))"},
            {"a serialized value cut short", R"(@Variant(\0\0)"},
            {"a serialized value without its data", R"(@Variant(\0\0\0\v))"},
            {"a date with a zone name of 4 GB", R"(@DateTime(\0\0\0\0\0\0\0\0\0\0\0\0\x3\xff\xff\xff\xfe))"},
            {"a rectangle", "@Rect(1 2 3 4)"},
            {"a list", "1, 2, 3"},
            {"a byte array cut short", R"(@ByteArray(\x1\x2)"},
        };
        for (const auto& d : damaged) {
            QTemporaryDir dir;
            const QString path = dir.filePath("PMKARVO.INI");
            // The damaged value comes first, so the parser has to get past it to reach FONT in the
            // same section and VERSION in the next.
            writeFile(path, "[PMKARVOSWP]\nSWPF=" + d.stored +
                                "\nFONT=@ByteArray(Helv)\n[PMKARVO]\n"
                                "VERSION=@ByteArray(\\xee\\a\\0\\0)\n");
            test::FakeMessageService messages;
            ProfileStore profile(path, messages, [](std::chrono::milliseconds) {});
            QVERIFY2(!profile.read(setting::kGameBoxPlacement), d.what);
            QVERIFY2(!profile.query("PMKARVOSWP", "SWPF", 36), d.what);
            QCOMPARE(profile.read(setting::kListFont), std::optional<QByteArray>("Helv"));
            // The stored bytes ee 07 00 00 are little-endian: 7 * 256 + 238 = 2030.
            QCOMPARE(profile.read(setting::kVersion), std::optional<std::uint32_t>(2030));
            // Writing keeps the good values and leaves the damaged one behind.
            QVERIFY(profile.write(setting::kFastGraph, 1u));
            // The whole file is rewritten in sorted order: PMKARVO now precedes PMKARVOSWP and the
            // new FASTGRAF stands before VERSION. SWPF is gone because a value that read as absent
            // is not carried over.
            QCOMPARE(readFile(path), QByteArray("[PMKARVO]\nFASTGRAF=@ByteArray(\\x1\\0\\0\\0)\n"
                                                "VERSION=@ByteArray(\\xee\\a\\0\\0)\n\n"
                                                "[PMKARVOSWP]\nFONT=@ByteArray(Helv)\n"));
            QVERIFY(messages.shown.isEmpty());
        }
    }

    // Profiles written before (by the general INI writer) read back as they were, and the values the
    // program writes come out in the same bytes.
    void profilesOfEarlierVersionsReadBackAndAreWrittenAlike()
    {
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b)
            everyByte += static_cast<char>(b);
        // Lengths are explicit because the values hold zero bytes. In DIGITS a hex digit follows
        // each unprintable byte, where a careless writer would let the digit run into the escape
        // before it; the literal is split for the same reason in C++. EMPTY must come back as a
        // present but empty value, not as absent.
        const struct
        {
            const char* application;
            const char* key;
            QByteArray value;
        } values[] = {
            {"PMKARVO", "CLOSEMSG", QByteArray("NO\0", 3)},
            {"PMKARVO", "EMPTY", QByteArray()},
            {"PMKARVO", "VERSION", QByteArray("\xee\x07\0\0", 4)},
            {"PMKARVOCSV", "a b;c", QByteArray("x=1,y;2 ", 8)},
            {"PMKARVOSWP", "DIGITS",
             QByteArray("\0"
                        "1\x7f"
                        "a\x05"
                        "F\"\\",
                        8)},
            {"PMKARVOSWP", "EVERY", everyByte},
        };
        QTemporaryDir dir;
        const QString earlier = dir.filePath("earlier.ini");
        {
            // The inner scope matters: QSettings writes its file at the latest when destroyed, and
            // the file is read right after.
            QSettings settings(earlier, QSettings::IniFormat);
            for (const auto& v : values)
                settings.setValue(QString(v.application) + '/' + v.key, v.value);
        }
        // A copy under another name: QSettings keeps what it read per file name.
        const QString path = dir.filePath("PMKARVO.INI");
        writeFile(path, readFile(earlier));

        test::FakeMessageService messages;
        ProfileStore profile(path, messages, [](std::chrono::milliseconds) {});
        for (const auto& v : values)
            QCOMPARE(profile.query(v.application, v.key, 1024), std::optional<QByteArray>(v.value));

        const QString fresh = dir.filePath("fresh.ini");
        ProfileStore freshProfile(fresh, messages, [](std::chrono::milliseconds) {});
        for (const auto& v : values)
            QVERIFY(freshProfile.write(v.application, v.key, v.value));
        QCOMPARE(readFile(fresh), readFile(earlier));
        QVERIFY(messages.shown.isEmpty());
    }

    // The text's syntax: sections, comments, quotes, escapes, line ends, and every entry back after a write.
    void profileTextIsReadAsTheIniConventionHasIt()
    {
        // Keys are "section/key", except that [General] adds no prefix and [%General] stands for a
        // section really called General. A backslash in a name becomes a slash, so section "T\"
        // with key "\" gives "T/" + "/" + "/" = "T///". In values, \x31 is hexadecimal for 1, \101
        // octal for A, and a leading @@ stands for one @.
        const struct
        {
            const char* what;
            QByteArray text;
            QSettings::SettingsMap expected;
        } cases[] = {
            {"line ends and a byte order mark",
             "\xef\xbb\xbf[A]\r\nK=@ByteArray(1)\r\n\rL=@ByteArray(2)",
             {{"A/K", QByteArray("1")}, {"A/L", QByteArray("2")}}},
            {"comments and blanks",
             "; note\n  [A]  \nK = @ByteArray(x) ; why\n\t\nnot a value\n",
             {{"A/K", QByteArray("x")}}},
            {"quotes keep separators", "[A]\nK=\"@ByteArray(a,b;c=d)\"\n", {{"A/K", QByteArray("a,b;c=d")}}},
            {"escapes",
             R"([A]
K=@ByteArray(\0\x31\101\t\"\\\?\')
)",
             {{"A/K", QByteArray("\0"
                                 "1A\t\"\\?'",
                                 8)}}},
            {"text as its UTF-8 bytes",
             "[A]\nK=caf\xc3\xa9  \nL=@@x\nM=\n",
             {{"A/K", QByteArray("caf\xc3\xa9")}, {"A/L", QByteArray("@x")}, {"A/M", QByteArray()}}},
            {"escaped names",
             "[General]\nTOP=@ByteArray(t)\n[%General]\nK=@ByteArray(g)\n[a%20b]\nc\\d%3D=@ByteArray(n)\n",
             {{"TOP", QByteArray("t")}, {"General/K", QByteArray("g")}, {"a b/c/d=", QByteArray("n")}}},
            {"names ending in a slash",
             "[S]\nK\\=@ByteArray(v)\n[T\\]\n\\=@ByteArray(w)\n",
             {{"S/K/", QByteArray("v")}, {"T///", QByteArray("w")}}},
            {"a later duplicate wins",
             "[A]\nK=@ByteArray(1)\n[A]\nK=@ByteArray(2)\n",
             {{"A/K", QByteArray("2")}}},
            {"a continued line", "[A]\nK=@ByteArray(ab\\\ncd)\n", {{"A/K", QByteArray("abcd")}}},
        };
        for (const auto& c : cases) {
            const QSettings::SettingsMap entries = parseProfileText(c.text);
            QVERIFY2(entries == c.expected, c.what);
            // The rewritten text may differ from the input, in comments or line ends for example,
            // but must parse to the same entries.
            QVERIFY2(parseProfileText(profileText(entries)) == entries, c.what);
        }
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class, or the test does not link.
QTEST_MAIN(ProfileFormatTest)
#include "profile_format_test.moc"

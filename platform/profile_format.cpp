/*
 * Reads and writes settings text made of [section] headers and key=value lines, and registers the
 * pair with QSettings as a format. Reading cuts the text into lines, remembers the current section
 * as a prefix and stores each value as bytes under "section/key". Writing groups the entries by
 * section and escapes names and values. The escaping and unescaping functions are counterparts: a
 * change to one needs the matching change in the other, or stored entries no longer read back as
 * they were.
 */
#include "profile_format.h"

#include <QIODevice>
#include <QMap>
#include <QString>
#include <optional>

namespace karvo::platform {

namespace {

constexpr QLatin1StringView kBytesPrefix{"@ByteArray("};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Gives -1 for anything but a hex digit. The parameter takes both the UTF-16 units of names and
// the bytes of values; bytes are passed as unsigned char, so that those from 0x80 up are not
// sign-extended.
int hexDigit(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalDigit(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// Past a line break; "\r\n" and "\n\r" count as one.
qsizetype skipLineBreak(QByteArrayView text, qsizetype at)
{
    // `at` must stand on a line break. Two equal breaks, as in "\n\n", are two line ends, so only
    // the first is passed.
    const char first = text[at++];
    if (at < text.size() && isLineBreak(text[at]) && text[at] != first)
        ++at;
    return at;
}

// One line of the file: [begin, end), and its first '=' outside quotes (or -1). A line ends at a line break
// or a ';' outside quotes (what follows a ';' is a comment). In a value a backslash takes the next
// character with it, so that a backslash before a line break continues the line; in a name it stands for
// '/' and takes nothing.
struct Line
{
    qsizetype begin;
    qsizetype end;
    qsizetype equals;
};

// Moves `at` to the end of the line it returns, or returns nothing at the end of the text. For
// "a=1;x" the line has begin 0, equals 1 and end 3; the next call starts at the ';' and skips the
// rest as a comment.
std::optional<Line> nextLine(QByteArrayView text, qsizetype& at)
{
    const qsizetype size = text.size();
    for (;;) {
        while (at < size && (isBlank(text[at]) || isLineBreak(text[at])))
            ++at;
        if (at == size)
            return std::nullopt;
        if (text[at] != ';')
            break;
        while (at < size && !isLineBreak(text[at]))
            ++at;
    }
    Line line{at, at, -1};
    bool inQuotes = false;
    qsizetype i = at;
    while (i < size) {
        const char c = text[i];
        // Comes before the quote test, so that an escaped quote in a value does not open or close
        // a quoted part.
        if (c == '\\' && line.equals >= 0) {
            ++i;
            if (i < size)
                i = isLineBreak(text[i]) ? skipLineBreak(text, i) : i + 1;
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes) {
            if (isLineBreak(c) || c == ';')
                break;
            // Only the first '=' counts: "a=b=c" is the key "a" with the value "b=c".
            if (c == '=' && line.equals < 0)
                line.equals = i;
        }
        ++i;
    }
    line.end = i;
    at = i; // a ';' left here starts a comment on the next call
    return line;
}

// Section and key names: '\' stands for '/', "%XX" and "%UXXXX" for any other character.
QString unescapedName(QByteArrayView name)
{
    // Decoding comes first, so characters written directly in UTF-8 pass through and the escapes
    // are then read on whole characters.
    const QString decoded = QString::fromUtf8(name);
    QString result;
    result.reserve(decoded.size());
    for (qsizetype i = 0; i < decoded.size();) {
        const char16_t c = decoded[i].unicode();
        if (c == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < decoded.size()) {
            // "%41" gives 'A' and "%U20AC" the euro sign. 'U' is not a hex digit, so the two forms
            // cannot be confused.
            const bool wide = decoded[i + 1] == QLatin1Char('U');
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            char16_t value = 0;
            // A sequence that is cut short or holds a wrong digit is not an escape: its '%' is
            // kept as it stands, so "%4" stays "%4".
            bool ok = first + digits <= decoded.size();
            for (qsizetype d = 0; ok && d < digits; ++d) {
                const int digit = hexDigit(decoded[first + d].unicode());
                ok = digit >= 0;
                value = static_cast<char16_t>(value * 16 + (ok ? digit : 0));
            }
            if (ok) {
                result += QChar(value);
                i = first + digits;
                continue;
            }
        }
        result += QChar(c);
        ++i;
    }
    return result;
}

// Works on UTF-16 units: a character outside the basic plane becomes two %U escapes, and
// unescapedName() restores it by appending both units.
void appendEscapedName(QByteArray& out, const QString& name)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xff) {
            // A '\' or '%' in the name also comes here and becomes "%5C" or "%25"; written
            // plainly, they would be read back as a '/' or as the start of an escape.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += "%U";
            // Shifts of 12, 8, 4 and 0 always give four digits, the number unescapedName() reads
            // after "%U".
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(c >> shift) & 0xf];
        }
    }
}

// A value's text with its quotes and escapes resolved, or nothing when it is a list (an unquoted comma).
std::optional<QString> unescapedValue(QByteArrayView text)
{
    const qsizetype size = text.size();
    QString out;
    bool quoted = false;
    bool inQuotes = false;
    qsizetype kept = 0; // trailing blanks are dropped only after the last escape or quote
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < size && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    while (i < size) {
        const char c = text[i];
        if (c == '\\') {
            // A backslash at the very end has nothing to escape and is dropped.
            if (++i == size)
                break;
            const char e = text[i++];
            switch (e) {
            case 'a':
                out += QLatin1Char('\a');
                break;
            case 'b':
                out += QLatin1Char('\b');
                break;
            case 'f':
                out += QLatin1Char('\f');
                break;
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'v':
                out += QLatin1Char('\v');
                break;
            case '"':
            case '?':
            case '\'':
            case '\\':
                out += QLatin1Char(e);
                break;
            case 'x': {
                char16_t value = 0;
                bool any = false;
                // Takes as many hex digits as follow, so "\x41b" is one character, 0x41b, and not
                // 'A' and 'b'. appendEscapedBytes() escapes a hex digit that follows a numeric
                // escape for this reason.
                for (; i < size && hexDigit(static_cast<unsigned char>(text[i])) >= 0; ++i, any = true)
                    value = static_cast<char16_t>(value * 16 + hexDigit(static_cast<unsigned char>(text[i])));
                if (any)
                    out += QChar(value);
                break;
            }
            default:
                if (octalDigit(e) >= 0) {
                    auto value = static_cast<char16_t>(octalDigit(e));
                    // Further octal digits are taken without a limit on their number: "\101" is 1
                    // * 64 + 0 * 8 + 1 = 65, an 'A'.
                    for (; i < size && octalDigit(text[i]) >= 0; ++i)
                        value = static_cast<char16_t>(value * 8 + octalDigit(text[i]));
                    out += QChar(value);
                } else if (isLineBreak(e)) {
                    // `i` has already passed the break character, so it steps back by one to let a
                    // two-character break count as a whole.
                    i = skipLineBreak(text, i - 1); // a continued line
                }
                // any other escaped character is dropped
            }
            // Blanks produced by an escape survive the final trim: for "a\t" followed by two
            // spaces, the tab stays and the spaces go.
            kept = out.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            // Blanks after a closing quote are not part of the value, so two quoted parts with a
            // space between them are joined directly.
            if (!inQuotes)
                skipBlanks();
            kept = out.size();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            // The search starts one past `i`, because the character at `i` may be a ',' inside
            // quotes, which has to be taken as text. The whole run is decoded at once, so that a
            // UTF-8 sequence of several bytes is not split.
            qsizetype j = i + 1;
            while (j < size && text[j] != '\\' && text[j] != '"' && text[j] != ',')
                ++j;
            out += QString::fromUtf8(text.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        while (out.size() > kept && (out.back() == QLatin1Char(' ') || out.back() == QLatin1Char('\t')))
            out.chop(1);
    return out;
}

// The bytes a stored value stands for: a byte array, or plain text as its UTF-8 bytes ("@@" escapes a
// leading '@'). Any other stored form is refused undecoded.
std::optional<QByteArray> storedBytes(QByteArrayView text)
{
    const auto value = unescapedValue(text);
    if (!value)
        return std::nullopt;
    // Inside the wrapper each character up to 0xff stands for one byte: "@ByteArray(\x1\0)" gives
    // the two bytes 01 and 00.
    if (value->startsWith(kBytesPrefix) && value->endsWith(QLatin1Char(')')))
        return QStringView(*value).sliced(kBytesPrefix.size()).chopped(1).toLatin1();
    // Only the first '@' is removed, so "@@home" gives "@home".
    if (value->startsWith(QLatin1String("@@")))
        return QStringView(*value).sliced(1).toUtf8();
    if (value->startsWith(QLatin1Char('@')))
        return std::nullopt;
    return value->toUtf8();
}

void appendEscapedBytes(QByteArray& out, const QByteArray& bytes)
{
    QByteArray body(kBytesPrefix.data(), kBytesPrefix.size());
    bool needsQuotes = false;
    bool escapeHexDigit = false; // after a numeric escape, so that the digit is not read as part of it
    for (const char raw : bytes) {
        const auto c = static_cast<unsigned char>(raw);
        // Inside quotes a ';' does not end the line and a ',' does not turn the value into a list
        // when it is read back.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // The bytes 01 and 'A' become "\x1\x41"; a plain 'A' would read back as the single number
        // 0x1A. The flag stays set, since this escape is numeric too and the next byte may be
        // another hex digit.
        if (escapeHexDigit && hexDigit(c) >= 0) {
            body += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            body += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            body += "\\a";
            break;
        case '\b':
            body += "\\b";
            break;
        case '\f':
            body += "\\f";
            break;
        case '\n':
            body += "\\n";
            break;
        case '\r':
            body += "\\r";
            break;
        case '\t':
            body += "\\t";
            break;
        case '\v':
            body += "\\v";
            break;
        case '"':
        case '\\':
            body += '\\';
            body += raw;
            break;
        default:
            if (c < 0x20 || c >= 0x7f) {
                body += "\\x" + QByteArray::number(c, 16);
                escapeHexDigit = true;
            } else {
                body += raw;
            }
        }
    }
    body += ')';
    if (needsQuotes)
        out += '"' + body + '"';
    else
        out += body;
}

bool readProfile(QIODevice& device, QSettings::SettingsMap& entries)
{
    // The entries are replaced as a whole. Lines that hold no usable value are left out instead of
    // failing the read, so the result is true even for damaged text.
    entries = parseProfileText(device.readAll());
    return true;
}

bool writeProfile(QIODevice& device, const QSettings::SettingsMap& entries)
{
    const QByteArray text = profileText(entries);
    // A partial write counts as a failure, just like the -1 that write() returns on an error.
    return device.write(text) == text.size();
}

} // namespace

QSettings::SettingsMap parseProfileText(QByteArrayView text)
{
    // A UTF-8 byte order mark would otherwise become part of the first line and hide its '[' or
    // change its key.
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    QSettings::SettingsMap entries;
    QString section; // "APPLICATION/", or empty for keys outside any section
    qsizetype at = 0;
    while (const auto line = nextLine(text, at)) {
        const QByteArrayView content = text.sliced(line->begin, line->end - line->begin);
        if (content.startsWith('[')) {
            qsizetype close = content.indexOf(']');
            // Without a ']' the name runs to the end of the line. The '[' is at 0, so `close` is
            // at least 1 and the length close - 1 is not negative.
            if (close < 0)
                close = content.size();
            const QByteArrayView name = content.sliced(1, close - 1).trimmed();
            // "[General]" holds the keys outside any section, so the prefix becomes empty. A
            // section really called General is written "[%General]"; dropping the '%' gives the
            // prefix "General/".
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else
                section = unescapedName(name) + QLatin1Char('/');
            continue;
        }
        if (line->equals < 0)
            continue; // neither a section nor a value
        const QByteArrayView key = text.sliced(line->begin, line->equals - line->begin).trimmed();
        const QByteArrayView value = text.sliced(line->equals + 1, line->end - line->equals - 1);
        // A refused value leaves no entry. When a key occurs twice in a section, the later value
        // replaces the earlier one.
        if (auto bytes = storedBytes(value))
            entries.insert(section + unescapedName(key), *bytes);
    }
    return entries;
}

QByteArray profileText(const QSettings::SettingsMap& entries)
{
    // The map is sorted by name, so the keys outside any section, under the empty name, are
    // written first.
    QMap<QString, QByteArray> sections; // name → its lines
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        // A key that starts with '/' has no section of its own: it goes under the keys outside any section,
        // whose names may hold a '/', so that it reads back as it was.
        const qsizetype slash = entry.key().indexOf(QLatin1Char('/'));
        // Only the first '/' separates the section: "a/b/c" goes under [a] with the key "b/c",
        // which is written as "b\c".
        const bool inSection = slash > 0;
        QByteArray& lines = sections[inSection ? entry.key().left(slash) : QString()];
        appendEscapedName(lines, inSection ? entry.key().mid(slash + 1) : entry.key());
        lines += '=';
        appendEscapedBytes(lines, entry.value().toByteArray());
        lines += '\n';
    }
    QByteArray text;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!text.isEmpty())
            text += '\n';
        QByteArray name;
        // The name is empty only for the keys outside any section, because a section taken from a
        // key has at least one character. The '%' before a real "General" keeps the two apart on
        // reading.
        appendEscapedName(name, section.key());
        if (name.isEmpty())
            text += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            text += "[%" + name + ']';
        else
            text += '[' + name + ']';
        text += '\n' + section.value();
    }
    return text;
}

QSettings::Format profileFormat()
{
    // Being static, the format is registered on the first call only; each registration would take
    // another of the limited custom formats of QSettings. Keys that differ only in case stay
    // separate.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readProfile, writeProfile, Qt::CaseSensitive);
    return format;
}

} // namespace karvo::platform

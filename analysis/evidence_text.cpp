/*
 * Turns a finished Evidence into output: evidenceText lays it out as fixed-width tables,
 * evidenceJson as one JSON object. Both walk the struct from the top down and take verdicts,
 * p-values and corrections as they find them, so no statistics are computed here. The JSON path
 * goes through a writer class that appends to a single string, so its calls must come in output
 * order, with an open and a close for each bracket pair. Sets are 0-based in the struct and
 * 1-based in both outputs.
 */
#include "evidence_text.h"

#include "text_format.h"

#include <cmath>

namespace karvo::analysis {
namespace {

// A whole value without degrees of freedom is taken for a count, so 12 prints as "12", while 12
// with df 48 prints as "12.00". A test that was not run gives a dash, since a 0 would read as a
// result.
std::string statisticText(const TestOutcome& t)
{
    std::string text;
    if (t.run && t.statistic == std::floor(t.statistic) && t.df == 0)
        appendFormat(text, "%.0f", t.statistic); // a count
    else if (t.run)
        appendFormat(text, "%.2f", t.statistic);
    else
        text = "-";
    return text;
}

// Empty for a test without degrees of freedom or one that was not run. The cast keeps
// std::to_string from printing the double with six decimals: 48 gives "48", not "48.000000".
std::string dfText(const TestOutcome& t)
{
    return t.run && t.df > 0 ? std::to_string(static_cast<long>(t.df)) : "";
}

} // namespace

std::string evidenceText(const Evidence& e, const std::string& gameName)
{
    std::string text;
    appendFormat(text, "Evidence: %s\n", gameName.c_str());
    if (e.draws)
        appendFormat(text, "Draws %u ... %u (%u draws)\n\n", e.span.first, e.span.last, e.draws);
    else
        text += "No draws\n\n";
    text += e.verdict + "\n\n";
    appendFormat(text, "%-30s %10s %4s %9s %9s  %s\n", "Test", "Statistic", "df", "p", "corrected", "What it means");
    for (const EvidenceLine& line : e.lines) {
        std::string name = line.name;
        // In a one-set game the suffix would add nothing, and a test of the whole game belongs to
        // no set. A stored set of 1 shows as "(set 2)".
        if (e.multipleSets && !line.ofGame)
            name += " (set " + std::to_string(line.set + 1) + ")";
        const TestOutcome& t = line.outcome;
        // The widths repeat those of the heading line and must change with them; a name over 30
        // characters is not cut but pushes its row to the right. The p columns show a dash for a
        // test not run, because the default p of 1 would look like an outcome.
        appendFormat(text, "%-30s %10s %4s %9s %9s  %s\n", name.c_str(), statisticText(t).c_str(), dfText(t).c_str(),
                     t.run ? pText(t.p).c_str() : "-", t.run ? pText(t.corrected).c_str() : "-", line.meaning.c_str());
    }
    text += "\nThe corrected p allows for every test run here, each number's count and absence among them.\n";
    for (const std::string& power : e.powerLines)
        text += power + "\n";
    for (const SetEvidence& s : e.sets) {
        // Without rows, the heading and the band would stand over an empty table.
        if (!s.tested || s.perNumber.empty())
            continue;
        appendFormat(text, "\nSet %zu: numbers %u ... %u, %u a draw; a fair draw's count lies in %u ... %u for 95 %% "
                           "of numbers\n",
                     s.set + 1, s.lowest, s.lowest + s.numbers - 1, s.picks, s.bandLow, s.bandHigh);
        appendFormat(text, "%6s %6s %9s %9s %9s %6s %9s\n", "Number", "Count", "Expected", "p", "corrected", "Away",
                     "away p");
        // Only the uncorrected tail of the absence is shown here; skipCorrected appears in the
        // JSON alone.
        for (const NumberEvidence& n : s.perNumber)
            appendFormat(text, "%6u %6u %9.1f %9s %9s %6u %9s\n", n.number, n.count, n.expected, pText(n.p).c_str(),
                         pText(n.pCorrected).c_str(), n.currentSkip, pText(n.skipTail).c_str());
    }
    return text;
}

namespace {

// A small JSON writer: objects and arrays written as they come, commas kept by the writer.
class Json
{
  public:
    // The order matters: name() writes the comma owed to the previous sibling and clears m_first,
    // which is then set again so that the first member inside gets none. The bracket is written as
    // given and not checked against the one passed to close().
    Json& open(const char* key, char bracket)
    {
        name(key);
        m_text += bracket;
        m_first = true;
        return *this;
    }
    Json& close(char bracket)
    {
        m_text += bracket;
        // The closed value is itself a member of its parent, so the next sibling needs a comma
        // even when the array just closed was empty.
        m_first = false;
        return *this;
    }
    Json& number(const char* key, double value)
    {
        name(key);
        // JSON has no form for NaN or infinity, hence the null. Seventeen significant digits are
        // enough to read back the same double, so 0.05 appears as 0.050000000000000003.
        if (std::isfinite(value))
            appendFormat(m_text, "%.17g", value);
        else
            m_text += "null";
        return *this;
    }
    Json& whole(const char* key, unsigned long long value)
    {
        name(key);
        m_text += std::to_string(value);
        return *this;
    }
    Json& text(const char* key, const std::string& value)
    {
        name(key);
        m_text += '"';
        for (const unsigned char c : value) {
            if (c == '"' || c == '\\')
                (m_text += '\\') += static_cast<char>(c);
            else if (c < 0x20)
                appendFormat(m_text, "\\u%04x", c);
            else
                m_text += static_cast<char>(c);
        }
        m_text += '"';
        return *this;
    }
    Json& null(const char* key)
    {
        name(key);
        m_text += "null";
        return *this;
    }
    const std::string& str() const { return m_text; }

  private:
    // Must run before each value is appended. A null key serves array elements and the root
    // object; keys are not escaped, so they have to be plain literals.
    void name(const char* key)
    {
        if (!m_first)
            m_text += ", ";
        m_first = false;
        if (key)
            (m_text += '"').append(key) += "\": ";
    }
    std::string m_text;
    // One flag serves any depth of nesting, since a parent has at least one member once something
    // inside it has closed.
    bool m_first = true;
};

// The key is written either way, with null for a test not run, so a reader can rely on it being
// there.
void test(Json& j, const char* key, const TestOutcome& t, bool withDf)
{
    if (!t.run) {
        j.null(key);
        return;
    }
    j.open(key, '{').number("statistic", t.statistic);
    if (withDf)
        j.number("df", t.df);
    j.number("p", t.p).number("p_corrected", t.corrected).close('}');
}

} // namespace

std::string evidenceJson(const Evidence& e)
{
    Json j;
    j.open(nullptr, '{').whole("draws", e.draws).whole("first_draw", e.draws ? e.span.first : 0)
        .whole("last_draw", e.draws ? e.span.last : 0);
    j.open("sets", '[');
    for (const SetEvidence& s : e.sets) {
        // The writer has no booleans, so tested comes out as 1 or 0.
        j.open(nullptr, '{').whole("set", s.set + 1).whole("low", s.lowest).whole("high", s.lowest + s.numbers - 1)
            .whole("picks", s.picks).number("tested", s.tested ? 1 : 0);
        test(j, "frequency", s.frequency, true);
        j.open("numbers", '[');
        for (const NumberEvidence& n : s.perNumber)
            j.open(nullptr, '{').whole("number", n.number).whole("count", n.count).number("expected", n.expected)
                .number("p", n.p).number("p_corrected", n.pCorrected).whole("current_skip", n.currentSkip)
                .number("skip_p", n.skipTail).number("skip_p_corrected", n.skipCorrected).close('}');
        j.close(']');
        if (s.perNumber.empty())
            j.null("band");
        else
            j.open("band", '{').whole("low", s.bandLow).whole("high", s.bandHigh).close('}');
        test(j, "skips", s.skips, true);
        j.open("skip_classes", '[');
        for (const SkipClass& c : s.skipClasses) {
            j.open(nullptr, '{').whole("from", c.from);
            // The open end is a sentinel, the largest 32-bit value, and becomes null so that it is
            // not read as a real length.
            if (c.to == SkipClass::kOpenClass)
                j.null("to");
            else
                j.whole("to", c.to);
            j.number("observed", c.observed).number("expected", c.expected).close('}');
        }
        j.close(']');
        // Written out rather than passed to test(), because the mean and its expected value sit in
        // the same object.
        if (s.repeats.run)
            j.open("repeats", '{').number("mean", s.repeatMean).number("expected", s.repeatExpected)
                .number("statistic", s.repeats.statistic).number("p", s.repeats.p)
                .number("p_corrected", s.repeats.corrected).close('}');
        else
            j.null("repeats");
        if (s.oddEven.run)
            j.open("odd_even", '{').number("mean", s.oddMean).number("expected", s.oddExpected)
                .number("statistic", s.oddEven.statistic).number("df", s.oddEven.df).number("p", s.oddEven.p)
                .number("p_corrected", s.oddEven.corrected).close('}');
        else
            j.null("odd_even");
        // Two kinds of null: power itself is null for a set without per-number results, while an
        // object with a null relative_bias means the set was tested but no excess could be found.
        if (s.tested && !s.perNumber.empty()) {
            j.open("power", '{');
            if (s.biasFindable)
                j.number("relative_bias", s.relativeBias);
            else
                j.null("relative_bias");
            j.close('}');
        } else {
            j.null("power");
        }
        j.close('}');
    }
    j.close(']');
    if (e.pairsRun)
        j.open("pairs", '{').whole("set", e.pairs.set + 1).whole("largest", e.pairs.largest)
            .whole("pairs_at_largest", e.pairs.pairsAtLargest).whole("first", e.pairs.first)
            .whole("second", e.pairs.second).number("p", e.pairs.test.p).number("p_corrected", e.pairs.test.corrected)
            .whole("runs", e.pairs.runs).number("margin", e.pairs.margin).close('}');
    else
        j.null("pairs");
    // Unlike pairs, totals is always an object; its two tests are run or left out separately, so
    // each branch writes the same keys.
    j.open("totals", '{');
    if (e.totals.ljungBox.run)
        j.number("autocorrelation", e.totals.autocorrelation).number("p", e.totals.ljungBox.p)
            .number("p_corrected", e.totals.ljungBox.corrected);
    else
        j.null("autocorrelation").null("p").null("p_corrected");
    if (e.totals.runs.run)
        j.whole("runs", e.totals.runsSeen).number("runs_expected", e.totals.runsExpected)
            .number("runs_p", e.totals.runs.p).number("runs_p_corrected", e.totals.runs.corrected);
    else
        j.null("runs").null("runs_expected").null("runs_p").null("runs_p_corrected");
    j.close('}');
    j.open("tests", '[');
    for (const EvidenceLine& line : e.lines) {
        j.open(nullptr, '{').text("name", line.name);
        if (line.ofGame)
            j.null("set");
        else
            j.whole("set", line.set + 1);
        test(j, "outcome", line.outcome, true);
        j.text("meaning", line.meaning).close('}');
    }
    j.close(']');
    j.open("power_lines", '[');
    for (const std::string& line : e.powerLines)
        j.text(nullptr, line);
    j.close(']');
    j.text("verdict", e.verdict).number("smallest_corrected_p", e.smallestCorrected).close('}');
    return j.str() + "\n";
}

} // namespace karvo::analysis

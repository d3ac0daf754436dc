#include "game/game_info.h"
#include "testing/game_builder.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

using namespace karvo;
using namespace karvo::game;

namespace {

constexpr std::uint16_t kSaturday = 0x02;
constexpr std::uint16_t kWednesday = 0x10;

// A game of the given sets (cage, picks, low, high; play totals 1 ... picks) with one draw on Saturday
// 2024/3/2.
GameBlock gameOf(std::initializer_list<SetRecord> sets, std::uint16_t days = kSaturday)
{
    return test::GameBuilder()
        .sets(sets)
        .days(days)
        .described("Saturday lotto")
        .room(5)
        .draw(DrawRecord{2024, 3, 2, {1, 2, 3, 4, 5, 6}})
        .attached()
        .build();
}

SetRecord set(std::uint8_t cage, std::uint8_t picks, std::uint8_t low = 1, std::uint8_t high = 49)
{
    return SetRecord{cage, picks, low, high, 1, picks};
}

std::vector<std::uint8_t> headerBytes(const GameBlock& game)
{
    return {game.bytes().begin(), game.bytes().begin() + kHeaderSize};
}

const AnswerFn kYes = [](const Question&) { return true; };

} // namespace

TEST(NewGame, StartsWithOneSmallSetAndNoDay)
{
    Result<GameBlock> made = newGameBlock();
    ASSERT_TRUE(made.ok());
    GameBlock& game = made.value();
    EXPECT_EQ(game.capacity(), 280u);
    const GameHeader h = game.header();
    EXPECT_EQ(h.headerSize, 160);
    EXPECT_EQ(h.setCount, 1);
    EXPECT_EQ(h.drawCount, 0);
    EXPECT_EQ(h.drawDays, 0);
    for (const SetRecord& s : h.sets)
        EXPECT_EQ(s, (SetRecord{1, 1, 0, 9, 1, 1}));
    EXPECT_TRUE(signatureMatches(h));

    GameInfoEditor editor(game, InfoMode::create);
    const InfoForm& form = editor.form();
    EXPECT_EQ(form.description, "your game description");
    EXPECT_EQ(form.startDate, (Date{1960, 1, 9}));
    EXPECT_EQ(form.startWeekday(), 6); // a Saturday: the date when no clock can be read
    EXPECT_EQ(form.drawDays, 0);
    // With a clock, a new game starts today; the other modes keep draw 1's date.
    EXPECT_EQ(GameInfoEditor(game, InfoMode::create, Date{2027, 1, 4}).form().startDate, (Date{2027, 1, 4}));
    EXPECT_EQ(form.set, (SetFields{1, 1, 0, 9, 1, 1}));
    EXPECT_EQ(editor.fieldLimits(SetField::maxPlay), (Limits{1, 20}));
    EXPECT_FALSE(editor.storeEnabled());

    const Outcome refused = editor.store(kYes);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure(),
              (Failure{"Incorrect Data", "At least one day of the week must be checked."}));
    EXPECT_EQ(game.drawCount(), 0);

    EXPECT_TRUE(editor.setDrawDays(kSaturday));
    ASSERT_TRUE(editor.store(kYes).ok());
    EXPECT_EQ(game.drawCount(), 1);
    EXPECT_EQ(game.draw(0), (DrawRecord{1960, 1, 9, {}}));
    EXPECT_EQ(fieldText(game.header().description), "your game description");
    EXPECT_EQ(game.header().drawDays, kSaturday);
}

TEST(NewGame, StartingDateFollowsTheCalendar)
{
    GameBlock game = newGameBlock().value();
    GameInfoEditor editor(game, InfoMode::create);
    editor.setStartDate(DateField::year, 2000);
    editor.setStartDate(DateField::month, 2);
    editor.setStartDate(DateField::day, 31);
    EXPECT_EQ(editor.form().startDate, (Date{2000, 2, 29}));
    EXPECT_EQ(editor.dateLimits(DateField::day), (Limits{1, 29}));
    editor.setStartDate(DateField::year, 0); // a draw never carries year 0
    EXPECT_EQ(editor.form().startDate.year, 1);
    editor.setStartDate(DateField::month, 14);
    EXPECT_EQ(editor.form().startDate.month, 12);
}

TEST(StoreInfo, AsksWhenTheStartingDateFallsOnNoCheckedDay)
{
    std::vector<Question> asked;
    auto answering = [&](bool yes) {
        return [&asked, yes](const Question& q) {
            asked.push_back(q);
            return yes;
        };
    };
    GameBlock game = newGameBlock().value(); // 1960/1/9 is a Saturday
    GameInfoEditor editor(game, InfoMode::create);
    editor.setDrawDays(kWednesday);
    const Outcome no = editor.store(answering(false));
    EXPECT_FALSE(no.ok());
    EXPECT_TRUE(no.declined());
    EXPECT_EQ(game.drawCount(), 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Warning!");
    EXPECT_EQ(
        asked[0].text,
        "The starting date does not fall on any of the checked day's of the week. Continue with processing?");
    EXPECT_TRUE(editor.store(answering(true)).ok());
    EXPECT_EQ(game.drawCount(), 1);

    // An existing game is asked about its draw 1 (a Saturday) the same way.
    GameBlock lotto = gameOf({set(1, 6)});
    GameInfoEditor change(lotto, InfoMode::change);
    change.setDrawDays(kWednesday);
    asked.clear();
    EXPECT_TRUE(change.store(answering(false)).declined());
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(lotto.drawCount(), 1);
}

// A game without draws has no draw 1: no starting date is shown as its own, none is asked about, and no
// draw is written.
TEST(StoreInfo, AGameWithoutDrawsHasNoStartingDate)
{
    GameBlock game = gameOf({set(1, 6)});
    game.setDrawCount(0);
    GameInfoEditor editor(game, InfoMode::change);
    EXPECT_FALSE(editor.hasStartDate());
    EXPECT_EQ(editor.form().startDate, kNewGameStartDate);
    editor.setDrawDays(kWednesday); // 1960/1/9 is a Saturday
    bool asked = false;
    const Outcome stored = editor.store([&](const Question&) { return asked = true; });
    EXPECT_TRUE(stored.ok());
    EXPECT_FALSE(asked);
    EXPECT_EQ(game.drawCount(), 0);
    EXPECT_EQ(game.header().drawDays, kWednesday);

    EXPECT_TRUE(GameInfoEditor(game, InfoMode::create).hasStartDate());
    GameBlock dated = gameOf({set(1, 6)});
    EXPECT_TRUE(GameInfoEditor(dated, InfoMode::change).hasStartDate());
}

TEST(StoreInfo, RefusesRulesThatCannotBe)
{
    struct Case
    {
        const char* name;
        std::function<GameBlock()> game;
        std::function<void(GameInfoEditor&)> edit;
        Failure refusal;
    };
    const std::vector<Case> cases = {
        {"too many picks",
         [] {
             return gameOf({set(1, 6), set(1, 6), set(1, 9)});
         },
         [](GameInfoEditor&) {},
         {"Too Many Picks", "KARVO found more than 20 picks in the game. Please reenter"}},
        {"low equal to high",
         [] { return gameOf({set(1, 6)}); },
         [](GameInfoEditor& e) {
             e.setField(SetField::high, 10);
             e.setField(SetField::low, 10);
         },
         {"Incorrect Data", "The high number in the range cannot be less than or equal to the low number."}},
        {"a second set put into cage 1",
         [] {
             return gameOf({set(1, 5), set(2, 1, 1, 10)});
         },
         [](GameInfoEditor& e) {
             e.showSet(2);
             e.setField(SetField::cage, 1);
         },
         {"Incorrect Data", "A game with more than one cage cannot have more than one set in any cage"}},
        {"play totals from a damaged file",
         [] {
             GameBlock g = gameOf({set(1, 6)});
             GameHeader h = g.header();
             h.sets[0].minPlay = 5;
             h.sets[0].maxPlay = 4;
             g.setHeader(h);
             return g;
         },
         [](GameInfoEditor&) {},
         {"Incorrect Data", "The maximum play total must equal or be greater than the minimum play total."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameBlock game = c.game();
        GameInfoEditor editor(game, InfoMode::change);
        c.edit(editor);
        const Outcome outcome = editor.store(kYes);
        ASSERT_TRUE(outcome.failed());
        EXPECT_EQ(outcome.failure(), c.refusal);
    }
}

TEST(StoreInfo, ChecksEverySetAndShowsTheOneAtFault)
{
    // An imported game whose third set came out in cage 1 while the second is in cage 2.
    GameBlock game = gameOf({set(1, 5), set(2, 1), set(1, 1)});
    GameInfoEditor editor(game, InfoMode::import);
    const Outcome outcome = editor.store(kYes);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure().text,
              "A game with more than one cage cannot have more than one set in any cage");
    EXPECT_EQ(editor.form().shownSet, 3u);
    editor.setField(SetField::cage, 3);
    EXPECT_TRUE(editor.store(kYes).ok());

    // A range left empty in a set that is not shown.
    GameBlock two = gameOf({set(1, 5), set(1, 1)});
    GameInfoEditor e2(two, InfoMode::change);
    e2.showSet(2);
    e2.setField(SetField::low, 60); // becomes 49, the high number
    e2.showSet(1);
    EXPECT_FALSE(e2.store(kYes).ok());
    EXPECT_EQ(e2.form().shownSet, 2u);
}

TEST(SetFields, AreCorrectedAndStoredAsTheyChange)
{
    struct Case
    {
        SetField field;
        int value;
        SetFields expected; // from cage 1, 6 picks, 1 ... 49, play 4 ... 6
    };
    const Case cases[] = {
        {SetField::picks, 25, {1, 20, 1, 49, 4, 6}}, {SetField::picks, 0, {1, 1, 1, 49, 4, 6}},
        {SetField::low, 60, {1, 6, 49, 49, 4, 6}},   {SetField::high, 120, {1, 6, 1, 99, 4, 6}},
        {SetField::high, 0, {1, 6, 1, 1, 4, 6}},     {SetField::minPlay, 8, {1, 6, 1, 49, 6, 6}},
        {SetField::maxPlay, 9, {1, 6, 1, 49, 4, 6}}, {SetField::maxPlay, 2, {1, 6, 1, 49, 2, 2}},
        {SetField::cage, 2, {1, 6, 1, 49, 4, 6}}, // set 1 is always drawn from cage 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.field) * 1000 + c.value);
        GameBlock game = gameOf({SetRecord{1, 6, 1, 49, 4, 6}});
        GameInfoEditor editor(game, InfoMode::change);
        editor.setField(c.field, c.value);
        EXPECT_EQ(editor.form().set, c.expected);
        EXPECT_EQ(fieldsOf(game.header().sets[0]), c.expected);
        EXPECT_TRUE(editor.storeEnabled());
    }
}

TEST(SetFields, ACageStaysNextToItsNeighbours)
{
    struct Case
    {
        unsigned shown;
        int cage;
        int expected;
    };
    const Case cases[] = {
        {2, 1, 2}, // set 3 in cage 3 would be two above it
        {2, 3, 2}, // above the set's own number
        {3, 2, 2}, // at most set 2's cage plus one, and not below the previous rule
        {3, 4, 3}, {3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown * 10 + static_cast<unsigned>(c.cage));
        GameBlock game = gameOf({set(1, 1), set(2, 1), set(3, 1)});
        GameInfoEditor editor(game, InfoMode::change);
        editor.showSet(static_cast<int>(c.shown));
        editor.setField(SetField::cage, c.cage);
        EXPECT_EQ(editor.form().set.cage, c.expected);
        EXPECT_EQ(game.header().sets[c.shown - 1].cageNumber, c.expected);
    }
}

TEST(SetCount, RaisingItCopiesTheShownSet)
{
    GameBlock game = gameOf({set(1, 5), set(2, 1, 1, 10)});
    GameInfoEditor editor(game, InfoMode::change);
    editor.showSet(2);
    editor.setSetCount(3);
    EXPECT_EQ(game.header().setCount, 3);
    EXPECT_EQ(game.header().sets[2], set(2, 1, 1, 10));
    EXPECT_EQ(editor.form().shownSet, 3u);
    EXPECT_EQ(editor.fieldLimits(SetField::cage), (Limits{1, 3}));
    editor.setField(SetField::cage, 3);
    EXPECT_EQ(game.header().sets[2].cageNumber, 3);
    EXPECT_EQ(editor.cageCount(), 3u);

    editor.setSetCount(2); // lowering is put back
    EXPECT_EQ(editor.form().setCount, 3u);
    editor.setSetCount(6); // one set at a time
    EXPECT_EQ(game.header().setCount, 4);
    EXPECT_EQ(editor.setCountLimits(), (Limits{4, 5}));

    editor.showSet(9);
    EXPECT_EQ(editor.form().shownSet, 4u);
    editor.showSet(0);
    EXPECT_EQ(editor.form().shownSet, 1u);
    EXPECT_EQ(editor.form().set, fieldsOf(set(1, 5)));
}

TEST(EraseSet, MovesTheLaterSetsDown)
{
    GameBlock game = gameOf({set(1, 3, 1, 30), set(2, 2, 1, 20), set(3, 1, 1, 10)});
    GameInfoEditor editor(game, InfoMode::change);
    EXPECT_TRUE(editor.eraseEnabled());
    editor.showSet(2);
    editor.eraseSet();
    const GameHeader h = game.header();
    EXPECT_EQ(h.setCount, 2);
    EXPECT_EQ(h.sets[0], set(1, 3, 1, 30));
    EXPECT_EQ(h.sets[1], set(2, 1, 1, 10));
    EXPECT_EQ(editor.cageCount(), 2u);
    EXPECT_EQ(editor.form().shownSet, 2u);
    EXPECT_EQ(editor.form().set, fieldsOf(set(2, 1, 1, 10)));
    EXPECT_EQ(editor.form().setCount, 2u);

    editor.eraseSet(); // the last set: the one before it is shown
    EXPECT_EQ(game.header().setCount, 1);
    EXPECT_EQ(editor.form().shownSet, 1u);
    EXPECT_EQ(editor.cageCount(), 1u);
    EXPECT_FALSE(editor.eraseEnabled());
    editor.eraseSet(); // a game keeps one set
    EXPECT_EQ(game.header().setCount, 1);
}

TEST(EraseSet, CountsTheCagesOfTheSetsThatRemain)
{
    // One cage's three sets, the third moved into cage 2; erasing the first leaves sets in cages 1 and 2.
    GameBlock game = gameOf({set(1, 1), set(1, 1), set(1, 1)});
    GameInfoEditor editor(game, InfoMode::change);
    editor.showSet(3);
    editor.setField(SetField::cage, 2);
    editor.showSet(1);
    editor.eraseSet();
    EXPECT_EQ(game.header().sets[1].cageNumber, 2);
    EXPECT_EQ(editor.cageCount(), 2u);
    EXPECT_EQ(editor.cageCount(), cageCount(game.header()));
}

TEST(CancelInfo, PutsTheHeaderBack)
{
    GameBlock game = gameOf({set(1, 5), set(2, 1, 1, 10)});
    const auto before = headerBytes(game);
    GameInfoEditor editor(game, InfoMode::change);
    editor.setDescription("another game");
    editor.setDrawDays(kWednesday);
    editor.setField(SetField::high, 40);
    editor.setSetCount(3);
    editor.setField(SetField::cage, 3);
    EXPECT_EQ(editor.cageCount(), 3u);
    editor.setField(SetField::low, 40);
    EXPECT_FALSE(editor.store(kYes).ok()); // low equals high: the dialog stays, then the user cancels
    EXPECT_NE(headerBytes(game), before);
    editor.cancel();
    EXPECT_EQ(headerBytes(game), before);
    EXPECT_EQ(editor.cageCount(), 2u);
}

TEST(ViewInfo, ChangesNothingWhateverTheUserDoes)
{
    GameBlock game = gameOf({set(1, 5), set(2, 1, 1, 10)});
    const auto before = headerBytes(game);
    GameInfoEditor view(game, InfoMode::view);
    const InfoForm shown = view.form();
    view.setDescription("typed");
    EXPECT_FALSE(view.setDrawDays(0xFE));
    view.setStartDate(DateField::year, 1999);
    view.setSetCount(3);
    view.setField(SetField::picks, 3);
    view.setField(SetField::high, 12);
    view.eraseSet();
    EXPECT_TRUE(view.store(kYes).ok());
    EXPECT_EQ(headerBytes(game), before);
    EXPECT_EQ(view.form().description, shown.description);
    EXPECT_EQ(view.form().drawDays, shown.drawDays);
    EXPECT_EQ(view.form().startDate, shown.startDate);
    EXPECT_EQ(view.form().setCount, 2u);
    EXPECT_EQ(view.form().set, shown.set);
    EXPECT_EQ(view.fieldLimits(SetField::picks), (Limits{5, 5}));
    EXPECT_EQ(view.setCountLimits(), (Limits{2, 2}));

    view.showSet(2); // the sets can still be looked at
    EXPECT_EQ(view.form().set, fieldsOf(set(2, 1, 1, 10)));
    view.cancel();
    EXPECT_EQ(headerBytes(game), before);
}

TEST(GameInfo, WarnsBeforeAChange)
{
    EXPECT_EQ(changeWarningQuestion().title, "Warning!");
    EXPECT_EQ(changeWarningQuestion().text,
              "Changing game parameters may cause wild results later.\n Continue with Change?");
}

#pragma once

#include "game/game_block.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace karvo::test {

// Builds the game block a test, benchmark or fuzz target needs: the sets, drawing days, name and
// description of its header, its draws and room for more. Every game they make by hand is made here; it
// uses no Qt, so the model's benchmarks and fuzz targets link it too.
class GameBuilder
{
  public:
    using DrawMaker = std::function<game::DrawRecord(std::size_t index)>;

    // Appends a set; the header's set count follows.
    GameBuilder& set(game::SetRecord set)
    {
        m_sets.push_back(set);
        return *this;
    }
    GameBuilder& sets(std::initializer_list<game::SetRecord> sets)
    {
        m_sets.insert(m_sets.end(), sets.begin(), sets.end());
        return *this;
    }
    // The records of the sets beyond the set count (zero unless given).
    GameBuilder& unusedSets(game::SetRecord filler)
    {
        m_filler = filler;
        return *this;
    }
    GameBuilder& days(std::uint16_t drawDays)
    {
        m_days = drawDays;
        return *this;
    }
    GameBuilder& named(std::string gameName)
    {
        m_name = std::move(gameName);
        return *this;
    }
    GameBuilder& described(std::string description)
    {
        m_description = std::move(description);
        return *this;
    }
    // The block holds at least this many draw records (more than the draws leaves room to add some).
    GameBuilder& room(std::size_t records)
    {
        m_room = records;
        return *this;
    }
    GameBuilder& draw(game::DrawRecord draw)
    {
        m_draws.push_back(draw);
        return *this;
    }
    // Appends `count` draws, each made from its index among them.
    GameBuilder& draws(std::size_t count, const DrawMaker& make)
    {
        for (std::size_t i = 0; i < count; ++i)
            m_draws.push_back(make(i));
        return *this;
    }
    // A last change of the header, after the signature (a field the other calls do not set, or a fault).
    GameBuilder& header(std::function<void(game::GameHeader&)> change)
    {
        m_change = std::move(change);
        return *this;
    }
    // headerSize written as 160, as a game made current has it.
    GameBuilder& attached()
    {
        m_attach = true;
        return *this;
    }

    game::GameBlock build() const
    {
        using namespace game;
        GameBlock block(imageSize(std::max(m_room, m_draws.size())));
        GameHeader h = block.header();
        h.setCount = static_cast<std::uint16_t>(m_sets.size());
        h.drawDays = m_days;
        h.drawCount = static_cast<std::uint16_t>(m_draws.size());
        setFieldText(h.description, m_description);
        setFieldText(h.gameName, m_name);
        h.sets.fill(m_filler);
        std::copy(m_sets.begin(), m_sets.end(), h.sets.begin());
        writeSignature(h);
        if (m_change)
            m_change(h);
        block.setHeader(h);
        for (std::size_t i = 0; i < m_draws.size(); ++i)
            block.setDraw(i, m_draws[i]);
        if (m_attach)
            block.attach();
        return block;
    }

  private:
    std::vector<game::SetRecord> m_sets;
    game::SetRecord m_filler{};
    std::uint16_t m_days = 0;
    std::string m_name;
    std::string m_description;
    std::size_t m_room = 0;
    std::vector<game::DrawRecord> m_draws;
    std::function<void(game::GameHeader&)> m_change;
    bool m_attach = false;
};

} // namespace karvo::test

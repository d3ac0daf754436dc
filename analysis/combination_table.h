#pragma once

#include "combinations.h"
#include "draw_bitsets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace karvo::analysis {

// The results table being filled: a result that reaches the minimum is stored, and one more while the table
// is full stops the search.
class ResultTable
{
  public:
    ResultTable(unsigned slots, std::uint32_t minimum, std::size_t capacity, unsigned low, unsigned high)
        : m_slots(slots), m_minimum(minimum), m_capacity(capacity)
    {
        // Room for every candidate up to the table's size, so that the table never moves while it fills.
        const std::size_t numbers = high >= low ? high - low + 1u : 0u;
        const std::size_t candidates =
            numbers * (numbers + 1) / 2 + numbers * (numbers + 1) * (numbers + 2) / 6;
        m_search.results.reserve(std::min(candidates, m_capacity));
    }

    std::uint32_t minimum() const { return m_minimum; }
    std::size_t size() const { return m_search.results.size(); }
    const CombinationRecord& operator[](std::size_t i) const { return m_search.results[i]; }

    // false when the search must stop.
    bool offer(unsigned a, unsigned b, unsigned c, unsigned groupSize, BitCount count)
    {
        if (count.total < m_minimum)
            return true;
        if (m_search.results.size() >= m_capacity) {
            m_search.complete = false;
            return false;
        }
        CombinationRecord record;
        record.slotCount = static_cast<std::int32_t>(m_slots);
        record.firstNumber = static_cast<std::uint16_t>(a);
        record.secondNumber = static_cast<std::uint16_t>(b);
        record.thirdNumber = static_cast<std::uint16_t>(c);
        record.groupSize = static_cast<std::uint16_t>(groupSize);
        record.total = static_cast<std::uint16_t>(count.total);
        record.last = static_cast<std::uint16_t>(count.last);
        m_search.results.push_back(record);
        return true;
    }

    CombinationSearch take() { return std::move(m_search); }

  private:
    unsigned m_slots;
    std::uint32_t m_minimum;
    std::size_t m_capacity;
    CombinationSearch m_search;
};

} // namespace karvo::analysis

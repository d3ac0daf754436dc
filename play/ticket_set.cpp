#include "ticket_set.h"

#include "ticket_list.h"
#include "ticket_text.h"

namespace karvo::play {

void TicketSet::startNew(const game::GameHeader& game, const std::string& gameFilePath)
{
    close();
    m_cageCount = game::cageCount(game);
    m_block = TicketBlock::forGame(game, gameFilePath);
    m_isUntitled = true;
    m_isNewFile = true;
    rebuildListText();
}

Status TicketSet::open(const std::string& path, const game::GameHeader& game, RecordShortfall* shortfall)
{
    close();
    m_path = path;
    RecordShortfall found;
    Result<TicketBlock> loaded = loadTicketFile(path, game, &found, &m_stamp);
    if (!loaded)
        return loaded.failure();
    if (shortfall)
        *shortfall = found;
    m_isDamaged = found.isShort();
    m_cageCount = game::cageCount(game);
    m_block = std::move(loaded).value();
    m_isUntitled = false;
    m_isNewFile = false;
    rebuildListText();
    return {};
}

Status TicketSet::import(const std::string& path, const game::GameHeader& game,
                         const std::string& gameFilePath)
{
    close();
    m_path = path;
    Result<TicketBlock> imported = importTicketFile(path, game, gameFilePath);
    if (!imported)
        return imported.failure();
    m_cageCount = game::cageCount(game);
    m_block = std::move(imported).value();
    m_isUntitled = true;
    m_isNewFile = false;
    m_ticketsChanged = true;
    rebuildListText();
    return {};
}

void TicketSet::close()
{
    m_ticketsChanged = false;
    m_isNewFile = false;
    m_block = TicketBlock();
    m_listText.clear();
    m_stamp = FileStamp();
    m_isDamaged = false;
}

std::span<const std::uint8_t> TicketSet::imageToSave(const std::string& comment)
{
    m_block.setComment(comment);
    return m_block.image();
}

void TicketSet::saved()
{
    m_ticketsChanged = false;
}

void TicketSet::savedAs(const std::string& path)
{
    m_path = path;
    m_ticketsChanged = false;
    m_isNewFile = false;
    m_isUntitled = false;
    m_isDamaged = false;
}

void TicketSet::clearTickets()
{
    if (m_block.ticketCount() == 0)
        return;
    m_block.clearTickets();
    m_listText.clear();
    m_ticketsChanged = true;
}

std::size_t TicketSet::removeTicket(std::size_t n)
{
    const std::size_t count = m_block.removeTicket(n);
    m_ticketsChanged = true;
    rebuildListText();
    return count;
}

std::size_t TicketSet::replaceTicket(std::size_t n)
{
    const std::size_t count = m_block.replaceTicket(n);
    m_ticketsChanged = true;
    rebuildListText();
    return count;
}

void TicketSet::rebuildListText()
{
    m_listText = exists() ? buildListText(m_block, m_cageCount) : std::string();
}

} // namespace karvo::play

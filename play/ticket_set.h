#pragma once

#include "base/failure.h"
#include "game/game_header.h"
#include "ticket_block.h"

#include <cstddef>
#include <span>
#include <string>

namespace karvo::play {

// The one ticket set the PlayBox has open: the block, the file's name, the flags that decide whether it
// must be saved, and the list text shown for it.
class TicketSet
{
  public:
    bool exists() const { return !m_block.empty(); }
    TicketBlock& block() { return m_block; }
    const TicketBlock& block() const { return m_block; }
    const std::string& listText() const { return m_listText; }
    // The file's full name (also the folder the file dialogs start in).
    const std::string& path() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }
    unsigned cageCount() const { return m_cageCount; }

    bool isUntitled() const { return m_isUntitled; }
    bool isNewFile() const { return m_isNewFile; }
    bool ticketsChanged() const { return m_ticketsChanged; }
    void markChanged() { m_ticketsChanged = true; }
    // What was read of the file (or last written to it), for the check before saving over it.
    FileStamp& stamp() { return m_stamp; }

    // An empty untitled set for the game.
    void startNew(const game::GameHeader& game, const std::string& gameFilePath);
    // The set of a ticket file; on failure no set exists. A file that holds fewer tickets than its header
    // claims opens with those it holds (told through `shortfall`) and is damaged: Save then goes through
    // Save As, so that the file is replaced only when the user chooses it again.
    Status open(const std::string& path, const game::GameHeader& game, RecordShortfall* shortfall = nullptr);
    bool isDamaged() const { return m_isDamaged; }
    // A new untitled, changed set from an import text; on failure no set exists.
    Status import(const std::string& path, const game::GameHeader& game, const std::string& gameFilePath);
    void close();

    // Whether Save has anything to write (the comment or list fields may report a change of their own).
    bool needsSave(bool fieldsChanged) const { return m_ticketsChanged || m_isNewFile || fieldsChanged; }
    // Whether closing must ask to save (a new set alone never asks).
    bool needsSavePrompt(bool fieldsChanged) const { return exists() && (m_ticketsChanged || fieldsChanged); }
    // The image Save writes, with the comment field's text stored into the header first.
    std::span<const std::uint8_t> imageToSave(const std::string& comment);
    // After a successful Save, or Save As under a new name.
    void saved();
    void savedAs(const std::string& path);

    // Edits: each rebuilds the list text and marks the set changed (Clear only when there were tickets), so
    // that closing asks before the edit is lost or written.
    void clearTickets();
    std::size_t removeTicket(std::size_t n);
    std::size_t replaceTicket(std::size_t n);
    void rebuildListText();

  private:
    TicketBlock m_block;
    std::string m_listText;
    std::string m_path;
    unsigned m_cageCount = 1;
    bool m_isUntitled = false;
    bool m_isDamaged = false;
    bool m_isNewFile = false;
    bool m_ticketsChanged = false;
    FileStamp m_stamp;
};

} // namespace karvo::play

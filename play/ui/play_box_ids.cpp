#include "play_box_ids.h"

#include <QHash>

namespace karvo::play::ui {

int playBoxMenuCommand(int id)
{
    using namespace playbox;
    switch (id) {
    case OpenButton:
        return Open;
    case NewButton:
        return New;
    case BucketButton:
        return Bucket;
    case TicketBuilderButton:
        return TicketBuilder;
    case WinnersCircleButton:
        return WinnersCircle;
    case SaveButton:
        return Save;
    case ClearButton:
        return ClearTickets;
    case PasteButton:
        return PasteToComment;
    case ImportButton:
        return Import;
    case ExportButton:
        return Export;
    case ExitButton:
        return Exit;
    default:
        return id;
    }
}

const QList<platform::MenuEntry>& playBoxMenu()
{
    using namespace playbox;
    using E = platform::MenuEntry;
    // The keys follow the texts the menu shows: Alt+Insert alters a ticket, Ctrl+Insert enters one.
    static const QList<platform::MenuEntry> menu = {
        {E::Submenu, FileMenu, "~File"},
        {E::Item, Open, "~Open\tCtrl+O", "Ctrl+O"},
        {E::Item, New, "~New\tCtrl+N", "Ctrl+N"},
        {E::Item, Save, "~Save\tF2", "F2"},
        {E::Item, SaveAs, "Save~As"},
        {E::Item, Import, "~Import"},
        {E::Item, Export, "~Export\tCtrl+E", "Ctrl+E"},
        {E::Item, Print, "~Print…\tCtrl+Shift+P", "Ctrl+Shift+P"},
        {E::Item, PrintPreview, "Print Pre~view…"},
        {E::Item, ExportPdf, "Export P~DF…"},
        {E::Item, Exit, "E~xit\tF3", "F3"},
        {E::End},

        {E::Submenu, EditMenu, "~Edit"},
        {E::Item, Alter, "~Alter\tAlt+Insert", "Alt+Ins"},
        {E::Item, Remove, "~Remove\tAlt+Delete", "Alt+Del"},
        {E::Item, ManualEntry, "~Manual Entry\tCtrl+Insert", "Ctrl+Ins"},
        {E::Item, ClearTickets, "~Clear Tickets\tCtrl+Delete", "Ctrl+Del"},
        {E::Item, PasteToComment, "~Paste to Comment\tCtrl+P", "Ctrl+P"},
        {E::Item, VerifyWheel, "~Verify Wheel..."},
        {E::Item, Filters, "~Filters...\tCtrl+F", "Ctrl+F"},
        {E::End},

        {E::Submenu, ViewMenu, "~View"},
        {E::Item, Bucket, "~Bucket\tCtrl+B", "Ctrl+B"},
        {E::Item, TicketBuilder, "~Ticket Builder\tCtrl+T", "Ctrl+T"},
        {E::Item, WinnersCircle, "~Winners Circle\tCtrl+W", "Ctrl+W"},
        {E::Item, CheckLatestDraw, "Check the ~Latest Draw\tCtrl+L", "Ctrl+L"},
        {E::Item, TicketSetWorth, "Ticket Set W~orth…\tCtrl+K", "Ctrl+K"},
        {E::Item, PrizeTable, "~Prize Table…\tCtrl+R", "Ctrl+R"},
        {E::Item, GameBox, "The ~GameBox\tCtrl+G", "Ctrl+G"},
        {E::End},

        {E::Submenu, HelpMenu, "~Help"},
        {E::Item, HelpIndex, "Help ~index\tCtrl+H", "Ctrl+H"},
        {E::Item, GeneralHelp, "~General help"},
        {E::Item, KeysHelp, "~Keys help"},
        {E::Item, UsingHelp, "~Using help"},
        {E::End},
    };
    return menu;
}

QString playBoxHint(int controlId)
{
    static const QHash<int, QString> hints = {
        {102, QStringLiteral("Ticket File Comments Field")},
        {104, QStringLiteral("List of Tickets in the Ticket File")},
        {105, QStringLiteral("Total Number of Tickets in the Ticket Field")},
        {338, QStringLiteral("Open an Existing Ticket File")},
        {361, QStringLiteral("Create a New Ticket File")},
        {329, QStringLiteral("Show and Modify the Bucket")},
        {251, QStringLiteral("The Ticket Builder. Generate the Tickets to be Played")},
        {289, QStringLiteral("The Winners Circle - Check Your Tickets for Winners")},
        {342, QStringLiteral("Save the Ticket File")},
        {341, QStringLiteral("Clear the Tickets from the Ticket Field")},
        {377, QStringLiteral("Paste the Clipboard into the Comment Field")},
        {359, QStringLiteral("Import a Ticket File from a Text (ASCII) File")},
        {360, QStringLiteral("Export the Current Ticket File to a Text (ASCII) File")},
        {340, QStringLiteral("Close the PlayBox - Return to the Game Window")},
        {385, QStringLiteral("Get Help for The PlayBox Quick Push Button")},
    };
    return hints.value(controlId, kPlayBoxDefaultHint);
}

int playBoxFocusPanel(int controlId)
{
    static const QHash<int, int> panels = {{102, 3007}, {104, 3009}, {105, 3011}, {338, 3008}, {361, 3006},
                                           {329, 3044}, {251, 3032}, {289, 3045}, {342, 3010}, {341, 3026},
                                           {377, 3028}, {359, 3014}, {360, 3016}, {340, 3020}, {385, 3021}};
    return panels.value(controlId, 20110);
}

int playBoxItemPanel(int itemId)
{
    static const QHash<int, int> panels = {
        {5002, 3004}, {5006, 3008}, {5004, 3006}, {5008, 3010}, {5010, 3012}, {5012, 3014}, {5014, 3016}, {5060, 2470}, {5062, 2470}, {5064, 2470},
        {5018, 3020}, {5020, 3022}, {5022, 3024}, {5021, 3027}, {5023, 3025}, {5024, 3026}, {5026, 3028},
        {5028, 3029}, {5030, 3150}, {3340, 3030}, {3342, 3032}, {3344, 3044}, {3346, 3045}, {3347, 3047}, {9000, 2910},
        {9008, 2950}, {9004, 2930}, {9006, 2940}, {9002, 2920}};
    return panels.value(itemId, 0);
}

} // namespace karvo::play::ui

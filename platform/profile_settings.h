#pragma once

#include "profile_value.h"

// Every value the program keeps in its profile, each declared once.
namespace karvo::platform::setting {

// Application "PMKARVO".
inline constexpr ProfileNumber kVersion = settingsNumber("VERSION");     // the program that last ran
inline constexpr ProfileNumber kScreenWidth = settingsNumber("XRIGHT");  // the screen at the last start
inline constexpr ProfileNumber kScreenHeight = settingsNumber("YTOP");   //
inline constexpr ProfileNumber kInfoBlock = settingsNumber("INFOBLOCK"); // 1: open the Information Block
inline constexpr ProfileNumber kFastGraph = settingsNumber("FASTGRAF");  // fast graph mode of the cycles
// The print preview as the user left it: pages shown at once (1, 2, or 0 for all) and the orientation
// (0 upright, 1 across).
inline constexpr ProfileNumber kPreviewPages = settingsNumber("PREVIEWPAGES");
inline constexpr ProfileNumber kPreviewOrientation = settingsNumber("PREVIEWORIENT");
// Present: the program ends without asking.
inline constexpr ProfileBytes kCloseMessage{kSettingsApplication, "CLOSEMSG", 36};

// Application "PMKARVOSWP": the list font and the place of each window.
inline constexpr ProfileBytes kListFont{kPlacementApplication, "FONT", 56};
inline constexpr ProfilePlacement kGameBoxPlacement = windowPlacement("SWPF");
inline constexpr ProfilePlacement kInfoBlockPlacement = windowPlacement("INFOBLOCKDLGSWP");
inline constexpr ProfilePlacement kGameInfoViewPlacement = windowPlacement("VIEWDLGSWP");
inline constexpr ProfilePlacement kSelectCombinationsPlacement = windowPlacement("COMBOMDLGSWP");
inline constexpr ProfilePlacement kRangeSelectorPlacement = windowPlacement("RANGEDLGSWP");
inline constexpr ProfilePlacement kOddEvenPlacement = windowPlacement("ODDEVENDLGSWP");
inline constexpr ProfilePlacement kEvidencePlacement = windowPlacement("EVIDENCEDLGSWP");
inline constexpr ProfilePlacement kCalculateCombinationsPlacement = windowPlacement("COMBOADLGSWP");
inline constexpr ProfilePlacement kGeneralStatisticsPlacement = windowPlacement("STATSDLGSWP");
inline constexpr ProfilePlacement kStatisticsListPlacement = windowPlacement("STATLSTDLGSWP");
inline constexpr ProfilePlacement kNumberCyclePlacement = windowPlacement("FREQSWP");
inline constexpr ProfilePlacement kPlayBoxPlacement = windowPlacement("PLAYSWP");
inline constexpr ProfilePlacement kBucketPlacement = windowPlacement("BUCKETSWP");
inline constexpr ProfilePlacement kTicketBuilderPlacement = windowPlacement("TICKETSWP");
inline constexpr ProfilePlacement kManualEntryPlacement = windowPlacement("MANUALSWP");
inline constexpr ProfilePlacement kWinnersCirclePlacement = windowPlacement("WINNERSWP");
inline constexpr ProfilePlacement kWinnersBoxPlacement = windowPlacement("RESULTSDLGSWP");
inline constexpr ProfilePlacement kBacktestPlacement = windowPlacement("BACKTESTDLGSWP");

// Application "PMKARVOCSV": the CSV mapping each game was last read with (its text form), keyed by the
// game's name.
inline constexpr char kCsvMappingApplication[] = "PMKARVOCSV";
// Application "PMKARVOWEB": the address of each game's results file, keyed by the game's name.
inline constexpr char kWebAddressApplication[] = "PMKARVOWEB";
inline constexpr int kWebAddressSize = 512;
inline constexpr int kCsvMappingSize = 512;

// The game files and the ticket files opened last, newest first, one path a line (UTF-8).
inline constexpr ProfileBytes kRecentGames{kSettingsApplication, "RECENTGAMES", 4096};
inline constexpr ProfileBytes kRecentTickets{kSettingsApplication, "RECENTTICKETS", 4096};

// Application "PMKARVOBKT": the Bucket's pools (606 bytes) each game had when it was closed, keyed by the
// game file's absolute path, so that they come back when the game opens again.
inline constexpr char kBucketApplication[] = "PMKARVOBKT";
inline constexpr int kBucketSize = 606;

// Application "PMKARVOFILTER": the ticket filters last set for each game (their text form), keyed by the
// game's name.
inline constexpr char kFilterApplication[] = "PMKARVOFILTER";
inline constexpr int kFilterTextSize = 512;

} // namespace karvo::platform::setting

#pragma once

// The companion library's images by the id the program asks for them by (library::icon, pixmap, pointer).

namespace karvo::image {

// Pointers.
inline constexpr int kHintPointer = 398;     // over every control of a dialog that explains itself
inline constexpr int kOddHintPointer = 392;  // the GameBox's two hint pointers, taken in turn as its hint
inline constexpr int kEvenHintPointer = 393; // text changes (an odd or an even count of changes)
inline constexpr int kCyclePointer = 229;
inline constexpr int kOddWinnersPointer = 390; // the Winners Circle's two hint pointers, taken in turn as
inline constexpr int kEvenWinnersPointer =
    391; // its hint text changes    // the rank history and the Number Cycle graphs

// Icon push buttons (and their pointers).
inline constexpr int kRangeSelectorButton = 213;
inline constexpr int kBucketButton = 329;

} // namespace karvo::image

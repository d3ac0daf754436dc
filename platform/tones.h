#pragma once

namespace karvo::platform {

// A tone of the speaker.
struct Tone
{
    int frequencyHz;
    int durationMs;
};

namespace tone {
inline constexpr Tone kCorrection{885, 50}; // a value the program corrected in place
inline constexpr Tone kError{1000, 200};    // an error the program cannot go on from, help that cannot start
inline constexpr Tone kUndone{800, 150};    // a change a view-only window puts back
} // namespace tone

} // namespace karvo::platform

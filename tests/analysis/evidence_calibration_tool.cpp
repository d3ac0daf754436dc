// Prints how often each evidence test calls fair histories significant at 5 %: run once with the full count
// (1,000 histories of 100 draws of each shape) to see that the tests hold their level.
//   evidence_calibration [HISTORIES] [DRAWS] [PAIR_RUNS] [THREADS]

#include "evidence_calibration.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace karvo::test;
    const unsigned histories = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1000;
    const unsigned draws = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 100;
    const auto runs = static_cast<std::uint32_t>(argc > 3 ? std::atoi(argv[3]) : 1000);
    const unsigned threads = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 0;
    const struct
    {
        const char* name;
        Shape shape;
    } shapes[] = {{"6 of 49", Shape::lotto}, {"20 of 80", Shape::keno}};
    for (const auto& s : shapes) {
        const Calibration c = calibrate(s.shape, histories, draws, runs, 7000, threads);
        std::printf("%s, %u histories of %u draws, %u pair runs each:\n", s.name, histories, draws, runs);
        for (const CalibrationShare& t : c.tests)
            std::printf("  %-24s %4u run, %.3f below 0.05%s\n", t.test.c_str(), t.histories, t.belowLevel,
                        t.discrete ? " (an exact tail of a small count)" : "");
        std::printf("  verdict's false alarms     %.3f\n", c.falseAlarms);
    }
    return 0;
}

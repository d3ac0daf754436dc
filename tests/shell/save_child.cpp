// Writes a file the way the program saves, and stops just before the new file takes the old one's place,
// so that a test can kill it there: save_child PATH SIZE
#include "base/file_write.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::vector<std::uint8_t> data(static_cast<std::size_t>(std::atoi(argv[2])), 'N');
    karvo::WriteSeams seams;
    seams.beforeCommit = [] {
        std::puts("written");
        std::fflush(stdout);
        for (;;)
            ::pause(); // wait here for the kill
    };
    return karvo::writeFileAtomically(argv[1], data, seams).ok() ? 0 : 1;
}

// Writes a file the way the program saves, and stops just before the new file takes the old one's place,
// so that a test can kill it there: save_child PATH SIZE
#include "game/ui/file_writer.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QByteArray data(std::atoi(argv[2]), 'N');
    const auto outcome = karvo::game::writeFileAtomically(QString::fromLocal8Bit(argv[1]), data, [] {
        std::puts("written");
        std::fflush(stdout);
        for (;;)
            ::pause(); // wait here for the kill
    });
    return outcome == karvo::game::WriteOutcome::Written ? 0 : 1;
}

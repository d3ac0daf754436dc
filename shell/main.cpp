#include "startup.h"

int main(int argc, char** argv)
{
    return karvo::shell::runProgram(argc, argv);
}

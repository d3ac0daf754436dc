#pragma once

#include "evidence.h"

#include <string>

namespace karvo::analysis {

// The evidence as the window exports it and `karvo evidence` prints it: the verdict, the table of tests
// (each with what it means in one line), the power lines and each set's numbers. Lines end in "\n".
std::string evidenceText(const Evidence& evidence, const std::string& gameName);

// Every figure for scripts and other tools, as one JSON object (keys in snake case; a test the range was
// too short for is null).
std::string evidenceJson(const Evidence& evidence);

} // namespace karvo::analysis

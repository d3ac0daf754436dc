#pragma once

#include <functional>
#include <string>

namespace karvo {

// A Yes/No question the model needs answered to go on (the windows show it in a box, the command line
// answers it itself). The answer is an input of the model call.
struct Question
{
    std::string title;
    std::string text;
};

using AnswerFn = std::function<bool(const Question&)>; // true = Yes

} // namespace karvo

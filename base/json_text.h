#pragma once

// JSON text for the command line's --json output: values are written as they are added, in order.

#include <cstdint>
#include <string>
#include <string_view>

namespace karvo::json {

// A JSON string: quotes, backslashes and control characters escaped.
std::string quoted(std::string_view text);
// A number in its shortest exact form; not finite: null.
std::string number(double value);
std::string number(std::uint64_t value);

class Object
{
  public:
    // `value` is JSON text already (a number, a string from quoted, an array, an object).
    Object& add(std::string_view key, std::string_view value);
    std::string text() const { return "{" + m_body + "}"; }

  private:
    std::string m_body;
};

class Array
{
  public:
    Array& add(std::string_view value);
    std::string text() const { return "[" + m_body + "]"; }

  private:
    std::string m_body;
};

} // namespace karvo::json

#include "json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace karvo::json {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string number(double value)
{
    if (!std::isfinite(value))
        return "null";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string number(std::uint64_t value)
{
    return std::to_string(value);
}

Object& Object::add(std::string_view key, std::string_view value)
{
    if (!m_body.empty())
        m_body += ", ";
    m_body += quoted(key);
    m_body += ": ";
    m_body += value;
    return *this;
}

Array& Array::add(std::string_view value)
{
    if (!m_body.empty())
        m_body += ", ";
    m_body += value;
    return *this;
}

} // namespace karvo::json

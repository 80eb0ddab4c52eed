#pragma once

#include <string>
#include <string_view>

namespace soma {

/// What one line of a configuration file says. The reader and the writer both go by it.
struct ConfigLine {
    enum class Kind { Other, Header, Entry };

    /// The section of the entries before the first header.
    static constexpr std::string_view FirstSection = "Config";

    Kind kind = Kind::Other;
    /// Of the section or the key.
    std::string name;
    std::string value;

    static ConfigLine Parse(std::string_view line);
    /// These are skipped at the start of a line.
    static bool IsControl(unsigned char byte) { return byte < ' '; }
};

} // namespace soma

#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/TextAsset.h"

namespace soma {

using ConfigSection = std::map<std::string, std::string, std::less<>>;
using ConfigSections = std::map<std::string, ConfigSection, std::less<>>;

/// Reads UTF-8 text of "[section]" lines, "key = value" lines and "*" comments.
class ConfigReader {
public:
    ConfigReader() = default;
    explicit ConfigReader(ByteView bytes) : mText(AsText(bytes)) {}
    explicit ConfigReader(const TextAsset& asset) : ConfigReader(asset.bytes) {}

    bool canRead() const { return mOffset < mText.size(); }
    /// The next line that is not blank.
    std::optional<std::string> ReadLine();
    /// Throws when `start` lies beyond the bytes.
    static std::string ReadLine(ByteView bytes, int start, int count);
    /// From here to the end. Of a key that repeats within a section, the first value holds.
    ConfigSections ReadDictionary();

private:
    std::string mText;
    std::size_t mOffset = 0;
};

} // namespace soma

/*
 * Packs several files into one fuzz input and takes them apart again.
 */
#include "fuzz/Fuzz.h"

namespace soma::fuzz {

// The results are views into the input, which must outlive them. Separators beyond the expected
// count stay in the last file.
std::vector<std::string_view> Split(ByteView input, std::size_t count) {
    std::string_view rest = AsText(input);
    std::vector<std::string_view> files;
    while (files.size() + 1 < count) {
        const std::size_t end = rest.find(Separator);
        files.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + Separator.size());
    }
    files.push_back(rest);
    return files;
}

// Split restores the files only if none but the last contains a Separator.
Bytes Join(const std::vector<std::string_view>& files) {
    std::string joined;
    for (std::size_t i = 0; i < files.size(); ++i)
        joined.append(i == 0 ? "" : Separator).append(files[i]);
    return {joined.begin(), joined.end()};
}

} // namespace soma::fuzz

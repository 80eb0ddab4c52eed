#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace soma {

/// A value, or one line that tells a person what went wrong.
template <class T = void>
using Result = std::expected<T, std::string>;

/// `return Fail("cannot read {}", path);`
template <class... Args>
[[nodiscard]] std::unexpected<std::string> Fail(fmt::format_string<Args...> format, Args&&... args) {
    return std::unexpected(fmt::format(format, std::forward<Args>(args)...));
}

/// Passes on the error of a failed result: `if (!file) return Fail(file);`
template <class T>
[[nodiscard]] std::unexpected<std::string> Fail(const Result<T>& failed) {
    return std::unexpected(failed.error());
}

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace soma

#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Result.h"

/// One reader of outside bytes, as libFuzzer drives it, or `Main.cpp` in the ordinary build. Each target defines both.
namespace soma::fuzz {

/// Small, valid inputs, made where possible by the writers of the project.
std::vector<Bytes> Seeds();
/// Hands the input to the reader. Whatever the input, it returns: a crash, hang or leak is a fault of the reader.
void Run(ByteView input);

/// Several files in one input, each ending at a `Separator`; the last takes the rest. Missing files are empty.
inline constexpr std::string_view Separator = "\n--8<--\n";
std::vector<std::string_view> Split(ByteView input, std::size_t count);
Bytes Join(const std::vector<std::string_view>& files);

} // namespace soma::fuzz

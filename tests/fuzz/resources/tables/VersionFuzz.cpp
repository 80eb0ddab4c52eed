// A version file, as the version check reads the one that it ships and the one that its server offers.

#include "fuzz/Fuzz.h"
#include "resources/tables/AppVirsion.h"

namespace soma::fuzz {
namespace {

/// The build's own is a built-in asset; any of eight characters does here.
constexpr std::string_view Key = "Kq3xT9wb";

} // namespace

std::vector<Bytes> Seeds() {
    const AppVirsion version{"1.0.2", "https://example.com/soma/", "Soma_1.0.2.zip", "https://example.com/library/"};
    return {version.Seal(Key).value(), AppVirsion().Seal(Key).value()};
}

void Run(ByteView input) {
    std::ignore = AppVirsion::Open(input, Key);
}

} // namespace soma::fuzz

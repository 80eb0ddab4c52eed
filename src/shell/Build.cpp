#include "shell/Build.h"

#include <algorithm>

namespace soma {
namespace {

constexpr Build Builds[] = {
    {Build::Default, "FOLDER|URL", "anatomy", "desktop player (the default; the sample eye when no model is given)"},
    {"host", "", "anatomy", "the e-book build; the host speaks JSON lines on stdin and stdout"},
    {"review", "", "anatomy", "an account's library on a server"},
    {"review-mobile", "", "anatomy", "the same, laid out for a phone"},
    {"offline", "", "anatomy", "an account's library in a folder"},
    {"eye", "", "general", "show-object viewer"},
    {"editor", "", "anatomy", "edit a model's names, descriptions and hotpoints"},
    {"asset-tool", "", "anatomy", "make and read model packages"},
    {"ar-config", "", "anatomy", "place a model on a book page"},
    {"scrambler", "", "anatomy", "scramble files"},
    {Build::Developer, "NAME", "anatomy", "a developer scene; without a name, lists them"},
};

} // namespace

std::span<const Build> Build::All() {
    return Builds;
}

const Build* Build::Find(std::string_view name) {
    const auto found = std::ranges::find(Builds, name, &Build::name);
    return found == std::end(Builds) ? nullptr : found;
}

} // namespace soma

/*
 * Holds the fixed table of builds that the program can start as, and finds one by name. `StartUp`
 * refuses a name that is not in it.
 */
#include "shell/Build.h"

#include <algorithm>

namespace soma {
namespace {

// For an ordinary build the name is also that of its entry scene, so a new row needs a scene to
// match. The developer row is the exception: there the argument picks the scene.
constexpr Build Builds[] = {
    {Build::Default, "FOLDER|URL", "desktop player (the default; the sample eye when no model is given)"},
    {"host", "", "the e-book build; the host speaks JSON lines on stdin and stdout"},
    {"review", "", "an account's library on a server"},
    {"review-mobile", "", "the same, for the phone packages: --server URL/android/"},
    {"offline", "", "an account's library in a folder"},
    {"eye", "", "show-object viewer"},
    {"editor", "", "edit a model's names, descriptions and hotpoints"},
    {"asset-tool", "", "make and read model packages"},
    {"ar-config", "", "place a model on a book page"},
    {"scrambler", "", "scramble files"},
    {Build::Developer, "NAME", "a developer scene; without a name, lists them"},
};

} // namespace

std::span<const Build> Build::All() {
    return Builds;
}

// The match is exact and case-sensitive. The result points into the constant table, so it stays
// valid and nobody has to free it.
const Build* Build::Find(std::string_view name) {
    const auto found = std::ranges::find(Builds, name, &Build::name);
    return found == std::end(Builds) ? nullptr : found;
}

} // namespace soma

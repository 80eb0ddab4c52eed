/*
 * Joins ids onto a root path one folder at a time, the account below `RootPath` and the model
 * below the account; a refused name comes back as a failed result, which the callers pass on.
 */
#include "anatomy/library/LibraryPaths.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma::anatomy {

Result<std::string> LibraryFolder(const std::string& parent, const std::string& name) {
    if (name == "." || name.find_first_of("/\\") != name.npos)
        return Fail("\"{}\" cannot name a folder", name);
    std::string escaped = name;
    // The percent sign goes first, so that the escapes are not escaped again: "50%?" becomes
    // "50%25?" and then "50%25%3F".
    if (paths::IsRemote(parent))
        for (const auto& [character, code] : {std::pair("%", "%25"), std::pair("?", "%3F"), std::pair("#", "%23")})
            escaped = strings::Replace(escaped, character, code);
    return Files::Inside(parent, escaped);
}

Result<std::string> AccountFolder(const AnatomyViewModel& choice) {
    return LibraryFolder(choice.RootPath, choice.AuthorID);
}

Result<std::string> AccountModelFolder(const AnatomyViewModel& choice, const std::string& modelId) {
    const auto account = AccountFolder(choice);
    return account ? LibraryFolder(*account, modelId) : account;
}

} // namespace soma::anatomy

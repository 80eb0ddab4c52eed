#include "tools/editor/EditedTables.h"

#include <gmock/gmock.h>

namespace soma::test {
namespace {

InfoEntry Entry(std::string id, std::string content) {
    auto entry = std::make_shared<ModelExtensionInfo>();
    entry->Id = std::move(id);
    entry->Content = std::move(content);
    return entry;
}

RelationRecord Part(std::string summary, std::vector<std::string> links) {
    return std::make_shared<ModelRealtaionInfo>(ModelRealtaionInfo{"part", "", "", summary, links});
}

TEST(EditedTables, AnEntryIsWrittenOnceForEachReference) {
    const std::vector library{Entry("a", "A"), Entry("b", "B")};
    const std::vector own{Entry("b", "stale"), Entry("c", "C"), Entry("c", "C")};
    const std::pair<std::vector<RelationRecord>, std::string> cases[] = {
        {{Part("a", {}), Part("a", {}), Part("", {"a"})}, "AAA"},
        {{Part("", {"b", "b"})}, "BB"},
        {{Part("a", {"a"})}, "A"},
        {{Part("c", {"b", "unknown", "a"})}, "ABC"},
        {{Part("", {})}, ""},
    };
    for (const auto& [records, expected] : cases) {
        std::string contents;
        for (const InfoEntry& row : ReferredEntries(records, library, own))
            contents += row->Content;
        EXPECT_EQ(contents, expected);
    }
}

} // namespace
} // namespace soma::test

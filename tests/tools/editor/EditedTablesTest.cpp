/*
 * Checks which information entries the editor writes for a set of relation records, and that
 * reading its tables stops at a size limit. The first test compares the joined contents of the
 * entries, so one string shows choice, number and order.
 */
#include "tools/editor/EditedTables.h"

#include <gmock/gmock.h>

#include "engine/io/Locations.h"
#include "support/TempFolder.h"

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
    // A summary and each link count as references, but a link that repeats its own record's
    // summary does not: "a" with link "a" gives one A. The library's "b" wins over the stale one,
    // the doubled "c" comes once, and unknown ids are dropped. "ABC" shows that library entries
    // come first, in library order.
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

TEST(EditedTables, ATableLargerThanARecordMayBeIsRefusedBeforeItIsRead) {
    const TempFolder folder;
    // One byte above the limit is the smallest size that must be refused.
    folder.Write("table_ModelExtensionInfo.dat", std::string(locations::MostRecordBytes + 1, ' '));
    const auto read = EditedTables::Read(folder.Path());
    ASSERT_FALSE(read);
    EXPECT_THAT(read.error(), testing::HasSubstr("more than the 64.0 MB that it may have"));
}

} // namespace
} // namespace soma::test

/*
 * Tries path text, whole-file reads and writes, the standard folders, the preferences and reading
 * by location, mostly on real files in a temporary folder of each test's own. The path tests work
 * on text alone, while the later ones also follow links, permissions and archive entries on disk.
 * Several tests change state of the whole process, such as environment variables, the file size
 * limit or the home given to `Folders::SetHome`, so each sets what it relies on before its first
 * check. Preferences are read from the home set last.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ranges>

#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/core/Threads.h"
#include "engine/io/Cipher.h"
#include "engine/io/Folders.h"
#include "engine/io/Locations.h"
#include "engine/io/Preferences.h"
#include "engine/io/Zip.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/ZipFile.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives the names in the order `Files::List` has them, relative to `folder`; the exact lists
// expected below lean on that order. The folder must be listable, as `value()` is taken unchecked.
std::vector<std::string> NamesIn(const std::string& folder, Files::Depth depth = Files::Depth::All) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : Files::List(folder, depth).value())
        names.push_back(entry.name);
    return names;
}

// A failed read gives its error text in place of the content, so a mismatch in a test shows the
// reason.
std::string TextAt(const std::string& location) {
    const auto bytes = locations::Read(location);
    return bytes ? std::string(AsText(*bytes)) : bytes.error();
}

TEST(Paths, JoinAndNormalize) {
    // Each row is first part, second part, result. An empty part adds no slash, and a second part
    // that is absolute, by a slash or a drive letter, replaces the first.
    const std::array<std::string_view, 3> joins[] = {{"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "", "a"},
                                                     {"", "b", "b"},    {"a", "/b", "/b"},  {"a", "D:\\b", "D:\\b"}};
    for (const auto& [first, second, joined] : joins)
        EXPECT_EQ(paths::Join(first, second), joined);
    // Backslashes become slashes, "." goes, "x" and ".." cancel out, and doubled and trailing
    // slashes are dropped. The next line shows the exception: the two slashes after a scheme stay.
    EXPECT_EQ(paths::Normalize("D:\\Models\\.\\x\\..//Heart//"), "D:/Models/Heart");
    EXPECT_EQ(paths::Normalize("https://host//a/b/"), "https://host/a/b");
    EXPECT_EQ(paths::Parent("/a"), "/");
    // The dot belongs to the folder "a.b", and the file "c" has no extension.
    EXPECT_EQ(paths::Extension("a.b/c"), "");
    EXPECT_EQ(paths::Stem("a\\b.c.txt"), "b.c");
}

TEST(Paths, ANameFromOutsideStaysInside) {
    using namespace std::string_view_literals;
    // The `sv` literals keep the zero byte in the last name; as a plain C string it would end at
    // "..". Refused are names of the folder itself ("" and "./"), names that climb out even after
    // going down ("a/../../x"), and absolute, drive and address forms.
    for (const auto name : {""sv, "./"sv, ".."sv, "../x"sv, "a/../../x"sv, "a\\..\\..\\x"sv, "/etc/x"sv, "\\x"sv,
                            "C:\\x"sv, "C:x"sv, "http://host/x"sv, "..\0/x"sv})
        EXPECT_FALSE(paths::Inside("/m", name)) << name;
    // Two dots inside a longer name do not climb, so "a..b.png" is let in, and the backslash comes
    // out as a slash.
    EXPECT_EQ(paths::Inside("/m", "图 片\\a..b.png"), "/m/图 片/a..b.png");
    EXPECT_FALSE(paths::Inside("/m", "a\x01/b"));
    EXPECT_FALSE(paths::IsWithin("/m", "/m/a\x7f"));
}

TEST(Files, ANameLeadsWithinAFolderOnlyIfItsLinksDo) {
    const TempFolder folder;
    folder.Write("book/pages/one.jpg", "page");
    folder.Write("elsewhere/Config.dat", "model");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "book/evil_link");
    std::filesystem::create_symlink("/etc/passwd", folder / "book/pages/evil.jpg");
    std::filesystem::create_directory_symlink(folder / "book", folder / "linked_book");
    const std::string book = folder / "book";
    EXPECT_TRUE(Files::LeadsWithin(book, book + "/pages/one.jpg"));
    // A path that does not exist yet must pass, or no new file could be checked before it is
    // written.
    EXPECT_TRUE(Files::LeadsWithin(book, book + "/not/yet/there"));
    // Here the folder itself is reached through a link. Both sides have to be resolved, since
    // comparing a resolved path with an unresolved folder would refuse it.
    EXPECT_TRUE(Files::LeadsWithin(folder / "linked_book", folder / "linked_book/pages/one.jpg"));
    for (const std::string& path :
         {book + "/evil_link", book + "/evil_link/Config.dat", book + "/pages/evil.jpg", book + "/../elsewhere"})
        EXPECT_FALSE(Files::LeadsWithin(book, path)) << path;
    EXPECT_TRUE(paths::IsWithin(book, book + "/evil_link")) << "the text alone would let it in";
}

TEST(Files, ReadsAFileWholeInAnyNumberOfPieces) {
    const TempFolder folder;
    // Nothing, one byte, exactly one piece, and two pieces with a remainder: the borders at which
    // splitting a read could lose or repeat bytes.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, Workers::PieceSize, 2 * Workers::PieceSize + 4099}) {
        const Bytes bytes = cipher::RandomBytes(size);
        const std::string path = folder.Path() + "/file";
        ASSERT_TRUE(Files::Write(path, bytes));
        EXPECT_TRUE(Files::Read(path).value() == bytes) << size;
    }
}

TEST(Files, AWriteThatBreaksHalfWayLeavesTheOldFile) {
    const TempFolder folder;
    const std::string path = folder.Write("table.dat", "old");
    // Passing the size limit raises this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error that can be checked.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered, to 1000 bytes; the hard one is kept so that the old value
    // can be set again. The 2000 bytes written below therefore break off part of the way.
    const rlimit tight{1000, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto written = Files::Write(path, std::string(2000, 'x'));
    // Put back before any assertion, as a failing one returns at once and would leave the limit on
    // for later tests.
    setrlimit(RLIMIT_FSIZE, &before);

    ASSERT_FALSE(written);
    EXPECT_THAT(written.error(), HasSubstr("table.dat"));
    EXPECT_EQ(folder.Read("table.dat"), "old");
    // No half-written temporary file stays beside the old one.
    EXPECT_THAT(NamesIn(folder.Path()), ElementsAre("table.dat"));
}

TEST(Files, WritingKeepsLinksAndPermissionsAndReportsWhatCannotBe) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    // Permissions for the owner alone differ from what a new file usually gets, so a write that
    // puts a new file in place without carrying them over would show.
    fs::permissions(folder.Write("real", "old"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real", folder / "link");
    ASSERT_TRUE(Files::Write(folder / "link", "new"));
    EXPECT_EQ(folder.Read("real"), "new");
    EXPECT_EQ(fs::status(folder / "real").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    folder.Write("sub/a", "");
    // A folder, a folder with a trailing slash, and a file whose parent is missing while
    // `Parents::Create` is not given.
    for (const char* name : {"sub", "sub/", "absent/a"})
        EXPECT_FALSE(Files::Write(folder / name, "x")) << name;
    EXPECT_FALSE(Files::Read(folder / "sub"));
    EXPECT_THAT(NamesIn(folder.Path()), ElementsAre("link", "real", "sub", "sub/a"));
    ASSERT_TRUE(Files::Write(folder / "new/b/c", "c", Files::Parents::Create));
    EXPECT_EQ(folder.Read("new/b/c"), "c");
    // "sub/a" is a file, so no folder can be made there, even on request.
    EXPECT_FALSE(Files::Write(folder / "sub/a/c", "c", Files::Parents::Create));
}

TEST(Files, AWriteRemovesWhatDeadProcessesLeftInItsFolder) {
    // The number in a name tells which process made it. The parent process stands for a living
    // one, and `dead` is the number of a process that has ended.
    const pid_t dead = EndedProcessId(), living = getppid(), self = getpid();
    // A temporary file, the library's own beside it, and a work folder.
    const std::string left[] = {fmt::format(".soma-{}-3.tmp", dead), fmt::format(".soma-{}-3.tmp.Ab12Cd", dead),
                                fmt::format(".soma-{}-Ab12Cd", dead)};
    const std::string kept[] = {fmt::format(".soma-{}-3.tmp", living),
                                fmt::format(".soma-{}-4.tmp", self),
                                ".soma-x-3.tmp",
                                fmt::format(".soma-{}", dead),
                                "sub",
                                "table.dat"};
    for (const std::string& name : left)
        EXPECT_TRUE(Files::IsTemporary(name)) << name;
    // The first two names are skipped: they are formed like temporary files, but their processes
    // live. The others fail on their form, such as a number that is none or a missing last part.
    for (const std::string& name : kept | std::views::drop(2))
        EXPECT_FALSE(Files::IsTemporary(name)) << name;

    // Two operations that clean a folder as they start. The second takes its own work folder away
    // again, so that the listing below compares alike for both.
    const auto sweepers = std::to_array<std::function<bool(const std::string& folder)>>({
        [](const std::string& folder) { return bool(Files::Write(folder + "/new", "new")); },
        [](const std::string& folder) {
            const auto made = Files::CreateWorkFolder(folder);
            return made && Files::IsTemporary(paths::FileName(*made)) && Files::RemoveAll(*made);
        },
    });
    for (const auto& sweep : sweepers) {
        const TempFolder folder;
        // The dead process's work folder holds a folder with a file in it, so sweeping has to
        // remove a whole tree.
        std::filesystem::create_directories(folder / (left[2] + "/new"));
        std::filesystem::create_directory(folder / "sub");
        // Written with plain streams, because `Files::Write` would itself sweep away the debris
        // being laid out.
        for (const std::string& name : {left[0], left[1], left[2] + "/new/a"})
            std::ofstream(folder / name) << "debris";
        for (const std::string& name : {kept[0], kept[1], kept[2], kept[3], kept[5], "sub/" + left[0]})
            std::ofstream(folder / name) << "kept";
        ASSERT_TRUE(sweep(folder.Path()));
        // The second sweeper makes no "new", so removing something absent has to count as success.
        ASSERT_TRUE(Files::Remove(folder / "new"));
        EXPECT_THAT(NamesIn(folder.Path(), Files::Depth::Top), testing::UnorderedElementsAreArray(kept));
    }
}

TEST(Files, CopiesListsAndRemovesTrees) {
    const TempFolder folder;
    folder.Write("from/b.txt", "b");
    folder.Write("from/心/a.txt", "a");
    folder.Write("to/b.txt", "stale");
    // The trees are merged into the existing "to": the stale "b.txt" is replaced and "心" is added.
    ASSERT_TRUE(Files::Copy(folder / "from/", folder / "to"));
    EXPECT_THAT(NamesIn(folder / "to"), ElementsAre("b.txt", "心", "心/a.txt"));
    EXPECT_THAT(NamesIn(folder / "to/", Files::Depth::Top), ElementsAre("b.txt", "心"));
    EXPECT_EQ(folder.Read("to/b.txt"), "b");
    // "to/new" does not exist yet; a copy makes the parent folders of its target.
    ASSERT_TRUE(Files::Copy(folder / "from/b.txt", folder / "to/new/b.txt"));
    EXPECT_EQ(folder.Read("to/new/b.txt"), "b");
    EXPECT_FALSE(Files::Copy(folder / "absent", folder / "to/b.txt"));
    EXPECT_EQ(folder.Read("to/b.txt"), "b");
    // A folder and a file trade places: "to/new" is now the file, and "to/b.txt" the folder with
    // "b.txt" in it.
    ASSERT_TRUE(Files::Exchange(folder / "to/new", folder / "to/b.txt"));
    EXPECT_EQ(folder.Read("to/new"), "b");
    EXPECT_EQ(folder.Read("to/b.txt/b.txt"), "b");
    EXPECT_FALSE(Files::Exchange(folder / "to/new", folder / "absent"));
    // A folder with content is refused here and takes `RemoveAll`.
    EXPECT_FALSE(Files::Remove(folder / "to"));
    EXPECT_TRUE(Files::RemoveAll(folder / "to"));
    EXPECT_FALSE(Files::List(folder / "to"));
}

TEST(Folders, FollowTheDesktopUnlessAHomeIsSet) {
    const TempFolder home;
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "fast").c_str(), 1);
    // The XDG rules have a relative path ignored, so the data folder falls back to ".local/share"
    // in the home.
    setenv("XDG_DATA_HOME", "relative", 1);
    unsetenv("XDG_CONFIG_HOME");
    home.Write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/音乐\"\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    // An empty home cancels one set earlier in the process, and the desktop's variables count
    // again.
    Folders::SetHome("");
    EXPECT_EQ(Folders::Writable(), home / ".local/share/soma");
    EXPECT_EQ(Folders::Cache(), home / "fast/soma");
    EXPECT_EQ(Folders::Pictures(), home / "图片");

    Folders::SetHome(home / "mine/");
    EXPECT_EQ(Folders::Pictures(), home / "mine/Pictures");
    // Asking for the folder has also made it.
    EXPECT_TRUE(Files::IsFolder(home / "mine/Pictures"));
}

// Every account shares the temporary folder, and another account may have laid links there.
TEST(Folders, WithoutHOMEAreTheAccountsOwnAndNotInTheTemporaryFolder) {
    const TempFolder temporary;
    setenv("TMPDIR", temporary.Path().c_str(), 1);
    // The expected home comes from the account database, which does not depend on the environment
    // changed here.
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        EXPECT_EQ(Folders::Home(), account->pw_dir) << (home ? home : "unset");
    }
}

TEST(Preferences, KeepValuesAndPutADamagedFileAside) {
    const TempFolder home;
    Folders::SetHome(home.Path());
    // The text breaks off inside a string, so it does not parse. Reading then gives the fallback,
    // and the first `Set` moves the file aside unchanged before writing a new one.
    home.Write("preferences.json", R"({"SOMA.AuthorID":"17)");
    EXPECT_EQ(Preferences::GetString("SOMA.AuthorID", "none"), "none");

    ASSERT_TRUE(Preferences::Set("MusicVolume", 0.3f));
    ASSERT_TRUE(Preferences::Set("ZipPath", "/模型"));
    EXPECT_EQ(home.Read("preferences.json.damaged"), R"({"SOMA.AuthorID":"17)");
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 0.3f);
    EXPECT_EQ(Preferences::GetString("ZipPath"), "/模型");
    // A value of another type gives the fallback, as a missing one does.
    EXPECT_EQ(Preferences::GetInt("ZipPath", 7), 7);
    ASSERT_TRUE(Preferences::Remove("ZipPath"));
    EXPECT_FALSE(Preferences::Has("ZipPath"));
    EXPECT_TRUE(Preferences::Has("MusicVolume"));
}

TEST(Locations, NamePlainFilesAddressesAndArchiveEntries) {
    const TempFolder folder;
    folder.Write("a.zipped/Hi!/心 #1.dat", "plain");
    // Were the percent sign decoded, "100%41" would be looked for as "100A" and not found.
    folder.Write("100%41", "literal");
    // "心脏" and "乗" in GBK; the latter ends in the byte of a backslash.
    WriteZip(folder / "Book.ZIP",
             {{"assets/x.dat", "packed"}, {"\xD0\xC4\xD4\xE0\\\x81\x5C.dat", "gbk"}, {"肺", "utf"}});
    const std::string& root = folder.Path();

    // "a.zipped/Hi!/" contains both ".zip" and "!/" and is still a plain folder. In the GBK entry
    // the first backslash parts folder from file and the second is half of a letter, so the name
    // has to be decoded before it is split.
    const std::pair<std::string, std::string> cases[] = {
        {root + "/a.zipped/Hi!/心 #1.dat", "plain"},
        {"file:///" + root + "//a.zipped/Hi!/%E5%BF%83%20#1.dat", "plain"},
        {"file://" + root + "/100%41", "literal"},
        {root + "/Book.ZIP!/assets//x.dat", "packed"},
        {"jar:file:///" + root + "/Book.ZIP!\\assets\\x.dat", "packed"},
        {root + "/Book.ZIP!/心脏/乗.dat", "gbk"},
        {"file:///" + root + "/Book.ZIP!/肺", "utf"},
    };
    for (const auto& [location, text] : cases)
        EXPECT_EQ(TextAt(location), text) << location;
    // Absence is a success without a value, for a file as for an entry of an archive that exists.
    // A missing archive, below, is an error.
    for (const char* absent : {"/nothing", "/Book.ZIP!/nothing"})
        EXPECT_EQ(locations::ReadIfPresent(root + absent).value(), std::nullopt);
    EXPECT_FALSE(locations::ReadIfPresent(root + "/other.zip!/x"));
}

TEST(Zip, ADamagedArchiveNeverGivesWrongBytes) {
    const TempFolder folder;
    const std::string content = "The quick brown fox. The quick brown dog. The quick brown cat.";
    WriteZip(folder / "good.zip", {{"a.txt", content}});
    const std::string good = folder.Read("good.zip");
    int failures = 0;
    // Each byte is once changed in place and once made the point where the archive is cut off. A
    // change may go unnoticed where it does not touch the content, but then the text must be
    // right.
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 0x55;
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            const auto read = locations::Read(folder.Write("bad.zip", damaged) + "!/a.txt");
            failures += !read;
            EXPECT_TRUE(!read || AsText(*read) == content) << "byte " << at;
        }
    }
    // There are two reads for each byte. Even if every cut archive fails, at least one changed
    // byte must be noticed too.
    EXPECT_GT(failures, static_cast<int>(good.size()));
}

} // namespace
} // namespace soma::test

/*
 * Loads a configuration file through the engine's frames and looks its values up, then rewrites
 * single entries on disk through the writer. Loading finishes some frames after the call, so each
 * load is followed by a wait before anything is read.
 */
#include "framework/config/Configuration.h"

#include "FrameworkTest.h"
#include "engine/io/Folders.h"
#include "framework/config/ConfigWriter.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

struct Config : FrameworkTest {
    TempFolder folder;
};

TEST_F(Config, AFailedLoadCanBeRepeatedAndThenAnswersLookups) {
    Folders::SetStreamingAssets(folder.Path());
    Configuration::LoadConfig("/app.cfg");
    // The file does not exist yet. The logged error is what marks the end of the failed load,
    // since IsDone stays false.
    ASSERT_TRUE(RunUntil([&] { return !log.Lines(LogKind::Error).empty(); }));
    EXPECT_FALSE(Configuration::IsDone());

    // Entries before a section header belong to "Config". The key after the byte order mark must
    // not start with a hexadecimal digit, or the \xBF escape would take it in.
    folder.Write("app.cfg", "\xEF\xBB\xBFn = 1\r\n[S]\n\tk = a = b\n*c = 1\nnoise\n[T\nbare = abc;\n"
                            "[S]\nquoted = \"心\";\nf=2.5");
    Configuration::LoadConfig("/app.cfg");
    ASSERT_TRUE(RunUntil(Configuration::IsDone));
    EXPECT_EQ(Configuration::GetInt("Config", "n"), 1);
    EXPECT_EQ(Configuration::Get("S", "k"), "a = b");
    // A missing key is answered with its own "section.key" text.
    EXPECT_EQ(Configuration::Get("S", "none"), "S.none");
    EXPECT_EQ(Configuration::GetFloat("S", "f"), 2.5f);
    // The second [S] adds to the first: k, quoted and f count, while the starred line and "noise"
    // do not.
    EXPECT_EQ(Configuration::GetChildCount("S"), 3);
    EXPECT_EQ(Configuration::GetContent("S", "quoted"), "心");
    EXPECT_EQ(Configuration::GetContent("T", "bare"), "abc");
}

TEST_F(Config, WritingChangesOnlyTheLineThatReadingWouldUse) {
    const std::string text = "[Sound2]\nkey=1\n[Sound]\nkeys=2\n\tkey=3\n[Other]\nlate=4\n";
    const std::string path = folder.Write("app.cfg", text);
    // "late" stands in a later section, "[Other" is a header and "ke" only the beginning of a key.
    // None may match, yet each call still returns true.
    for (const char* absent : {"late", "[Other", "ke"})
        EXPECT_TRUE(ConfigWriter::WriteDictionary(path, "Sound", absent, "x"));
    // A line break in the value would start a new line, here a new section, so it is refused and
    // the file stays as it was.
    EXPECT_FALSE(ConfigWriter::WriteDictionary(path, "Sound", "key", "x\n[Evil]"));
    EXPECT_EQ(folder.Read("app.cfg"), text);
    EXPECT_TRUE(ConfigWriter::WriteDictionary(path, "Sound", "key", "响"));
    // The rewrite turns all line ends into \r\n and drops the last one, as well as the tab before
    // the key.
    EXPECT_EQ(folder.Read("app.cfg"), "[Sound2]\r\nkey=1\r\n[Sound]\r\nkeys=2\r\nkey = 响\r\n[Other]\r\nlate=4");
}

} // namespace
} // namespace soma::test

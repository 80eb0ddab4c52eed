#include "engine/canvas/graphics/Sprite.h"
#include "engine/render/Texture.h"
#include "resources/files/AssetUtil.h"
#include "resources/files/PathUtil.h"
#include "support/HttpServer.h"
#include "support/ResourcesTest.h"
#include "support/ZipFile.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using FileUtilTest = ResourcesTest;

TEST(FileUtil, CompressKeepsOnlyQuotedWhiteSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"\uFEFF{ \"a\" : \"x y\" ,\r\n\t\"b\"\u3000: 1 }", R"({"a":"x y","b":1})"},
        {R"([ "say \" so" , 1 ])", R"(["say \" so",1])"},
        {R"([ "C:\\" , "a b" ])", R"(["C:\\","a b"])"},
        {"\"心\u3000脏\" ", "\"心\u3000脏\""},
        {"[\xFF 1,\xE5\xBF 2 ]", "[\uFFFD1,\uFFFD\uFFFD2]"},
    };
    for (const auto& [text, compacted] : cases)
        EXPECT_EQ(FileUtil::Compress(text), compacted);
}

TEST_F(FileUtilTest, ReadersDifferInWhatTheyKeepAndReport) {
    const std::string plain = folder.Write("a.zipped/t.xml", "\uFEFF<a b='1'/>\n");
    const std::string zip = WriteZip(folder / "x.apk", {{"assets/t.xml", "<a b='1'/>\n"}, {"encode", "SECRET"}});
    for (const std::string& path : {plain, zip + "!/assets/t.xml"}) {
        EXPECT_EQ(FileUtil::ReadFile(path), "<ab='1'/>");
        EXPECT_EQ(FileUtil::ReadFileNoCompress(path), "<a b='1'/>\n");
    }
    EXPECT_EQ(FileUtilExtensions::ReadFile(zip + "!/encode"), "SECRET");
    EXPECT_EQ(FileUtil::ReadFileNoCompress(zip + "!encode"), "SECRET");
    EXPECT_FALSE(log.Contains("SECRET"));
    EXPECT_EQ(FileUtil::GetCompressedFileName("jar:file:///data/base.apk!/assets/a"), "data/base.apk");

    EXPECT_FALSE(FileUtil::ReadFile(folder / "absent"));
    EXPECT_THAT(Complaints(), IsEmpty());
    EXPECT_FALSE(FileUtil::ReadFileNoCompress(folder / "absent"));
    EXPECT_FALSE(FileUtilExtensions::ReadFile(folder / "absent"));
    EXPECT_FALSE(FileUtil::ReadFileWithByte(zip + "!/absent"));
    EXPECT_THAT(Complaints(), ElementsAre("不存在:" + folder / "absent", StartsWith("路径不正确:" + folder / "absent"),
                                          "Not found the BundleManifest :" + zip + "!/absent"));
}

TEST_F(FileUtilTest, WritersThatLeaveAnExistingFileAlone) {
    const std::string path = folder / "a";
    *FileUtil::CreateFile(path) << "one";
    ASSERT_TRUE(FileUtil::WriteFileLineFromEnd(path, "two"));
    EXPECT_FALSE(FileUtil::CreateFile(path));
    EXPECT_TRUE(FileUtil::WriteBytes(path, AsBytes("other")));
    EXPECT_EQ(folder.Read("a"), "onetwo\n");
    EXPECT_FALSE(FileUtil::WriteBytes(folder / "absent/a", {}));
    EXPECT_TRUE(FileUtil::DeleteFile(path));
    EXPECT_FALSE(FileUtil::DeleteFile(path));
}

TEST_F(FileUtilTest, SizesRoundDownForEachFile) {
    folder.Write("m/a", std::string(1000, 'x'));
    folder.Write("m/b", std::string(1000, 'x'));
    folder.Write("m/sub/c", std::string(3000, 'x'));
    EXPECT_EQ(FileUtil::GetAllFileSize(folder / "m"), 2);
    EXPECT_EQ(FileUtil::GetAllFileSize(folder / "absent"), 0);
    EXPECT_EQ(FileUtil::GetFileSize(folder / "m/sub/", "c"), 2);
}

TEST_F(FileUtilTest, TheServiceReadsUnderItsRootOrAnywhereWithoutOne) {
    SystemFileOperation files(folder.Path() + "//");
    ASSERT_TRUE(files.WriteFile("x.dat", "[ 1 ]"));
    std::optional<std::string> text;
    const RoutineHandle reading =
        Routines::Start(files, files.ReadFileAsyn("/x.dat", [&](const auto& read) { text = read; }));
    EXPECT_EQ(text, "[1]");
    EXPECT_EQ(files.RootPath(), folder.Path());
    EXPECT_TRUE(reading.IsRunning());
    Frames();
    EXPECT_FALSE(reading.IsRunning());

    files.SetRootPath("");
    const HttpServer server(folder.Path());
    for (const std::string& place : {folder.Path() + "/", server.Address()}) {
        log.Clear();
        EXPECT_EQ(Finish(files.Read(place + "x.dat")), "[1]");
        EXPECT_FALSE(Finish(files.Read(place + "absent", Presence::Optional)));
        EXPECT_FALSE(Finish(files.Read(place + "absent")));
        EXPECT_THAT(Complaints(), ElementsAre(StartsWith("路径不正确:")));
    }
}

TEST_F(FileUtilTest, PlatformPathsFollowTheBuild) {
    Folders::SetStreamingAssets(folder / "streaming");
    EXPECT_EQ(PathUtil::GetWWWPath(), "file:///" + folder / "streaming/Windows");
    PathUtil::Platform = BuildPlatform::Android;
    EXPECT_EQ(PathUtil::GetWWWPath(), "jar:file://" + folder / "home/Android");
    EXPECT_TRUE(Files::IsFolder(folder / "home/Android"));
}

TEST_F(FileUtilTest, PicturesAreReadByContent) {
    const std::string path = folder.Write("20240101", Picture({6, 4}, PixelFormat::RGB24).EncodeJpeg().value());
    EXPECT_EQ(AssetUtil::ReadSprite(path)->texture->GetSize(), Size(6, 4));
    EXPECT_FALSE(AssetUtil::ReadSprite(folder.Write("bad.png", "text")));
    EXPECT_FALSE(AssetUtil::ReadTexture(folder / "absent.png"));
}

} // namespace
} // namespace soma::test

// A package, unpacked whole as the asset tool opens one, into a folder that is new each time.

#include "engine/io/Files.h"
#include "engine/io/ZipFiles.h"
#include "fuzz/Engine.h"
#include "fuzz/Fuzz.h"

namespace soma::fuzz {

std::vector<Bytes> Seeds() {
    const std::string model = paths::Join(Scratch(), "heart");
    for (const char* folder : {"empty", "child/valve"})
        Files::CreateFolder(paths::Join(model, folder)).value();
    for (const auto& [name, text] :
         {std::pair{"Config.dat", "{}"}, {"child/valve/manifest.dat", "{\"version\":\"1\"}"}})
        Files::Write(paths::Join(model, name), std::string_view(text)).value();
    const std::string package = paths::Join(Scratch(), "heart.zip");
    zips::Write(package, {{"heart", model}}).value();
    // A name beyond the root, and an entry that grows a thousandfold.
    std::vector<Bytes> seeds{Files::Read(package).value(),
                             zips::WriteToMemory("心脏/说明.txt", AsBytes("右心房")).value(),
                             zips::WriteToMemory("heart/zeros", Bytes(2 << 20)).value()};
    std::ignore = Files::RemoveAll(model);
    std::ignore = Files::Remove(package);
    return seeds;
}

void Run(ByteView input) {
    auto archive = ZipReader::FromMemory(input);
    if (!archive)
        return;
    const std::string folder = paths::Join(Scratch(), "unpacked");
    std::ignore = zips::ExtractAll(*archive, folder, {.root = "heart"});
    std::ignore = Files::RemoveAll(folder);
}

} // namespace soma::fuzz

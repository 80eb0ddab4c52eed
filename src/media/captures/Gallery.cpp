/*
 * Writes a picture's bytes into an album folder, which it creates, under the lowest number whose
 * name is free.
 */
#include "media/captures/Gallery.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma {

Result<> Gallery::Save(ByteView file, std::string_view album, std::string_view namePattern) {
    constexpr std::string_view Number = "{0}";
    if (!namePattern.contains(Number))
        return Fail("the file name \"{}\" has no place for a number", namePattern);
    const std::string folder = paths::Join(Folders::Pictures(), album);
    if (const auto created = Files::CreateFolder(folder); !created)
        return created;
    for (int number = 1;; ++number) {
        const std::string path = paths::Join(folder, strings::Replace(namePattern, Number, std::to_string(number)));
        // A folder takes up a number too: with a file "a1.jpg" and a folder "a2.jpg", the pattern
        // "a{0}.jpg" gives "a3.jpg".
        if (!Files::IsFile(path) && !Files::IsFolder(path))
            return Files::Write(path, file);
    }
}

} // namespace soma

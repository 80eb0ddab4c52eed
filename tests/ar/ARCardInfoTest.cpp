/*
 * Saves one card to a temporary folder, compares the whole text of the file and reads the pose
 * back.
 */
#include "ar/ARCardInfo.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace soma::test {

TEST(ARCardInfo, IsStoredAsAsciiAndKeepsItsPose) {
    const TempFolder folder;
    // The image name loses its folder and everything from the first dot of the file name, so this
    // gives "page". In the saved text each non-ASCII character, not each byte, becomes one "?".
    const ARCardInfo card{.imageName = ARCardInfo::ImageNameOf("a.b/page.1.jpg"),
                          .imagePath = "Eye/page.1.jpg",
                          .modelName = "眼 球",
                          .transform = ARTransfrom{{0.1f, 0.5f, -1.5f}, {270.5f, 1.5f, 2.5f}, 0.3f}};
    ASSERT_TRUE(card.Save(folder.Path()));
    EXPECT_EQ(Files::ReadText(folder / "ARConfig.dat"),
              R"({"imageName":"page","imagePath":"Eye/page.1.jpg","modelName":"? ?","modelPath":"","imageType":0,)"
              R"("transform":{"localPosition":{"x":0.1,"y":0.5,"z":-1.5},)"
              R"("localEulerAngles":{"x":270.5,"y":1.5,"z":2.5},"scale":0.3}})");
    EXPECT_EQ(ARCardInfo::Load(folder.Path()).value().transform.value().localPosition, card.transform->localPosition);
}

} // namespace soma::test

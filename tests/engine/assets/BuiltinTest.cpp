/*
 * Loads built-in assets by path and type, then follows one material to see when the cache lets go
 * of it.
 */
#include "engine/assets/Builtin.h"

#include "engine/render/Material.h"
#include "support/EngineTest.h"

namespace soma::test {
namespace {

using BuiltinTest = EngineTest;

TEST_F(BuiltinTest, KeepsAssetsUntilTheyAreReleasedAndUnused) {
    auto held = Builtin::Load<Material>("Materials/Xray");
    ASSERT_TRUE(held);
    EXPECT_THAT(Builtin::LoadAll<Material>("Materials"), testing::Contains(held));
    EXPECT_THAT(Builtin::Paths("Materials"), testing::Contains("Materials/Xray.asset"));
    // The path exists, but as another type.
    EXPECT_FALSE(Builtin::Load<Material>("Meshes/Cube"));

    Builtin::ReleaseUnused();
    EXPECT_EQ(Builtin::Load("Materials/Xray"), held);
    // Gives up the test's own reference, so from here only the cache keeps the material alive
    // until the next release.
    const std::weak_ptr<Material> watched = std::exchange(held, nullptr);
    EXPECT_FALSE(watched.expired());
    Builtin::ReleaseUnused();
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace soma::test

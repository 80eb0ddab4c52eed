// A bundle file, as the bundle manager hands it over, and then each of its assets, as a scene asks for them: a
// template is also put into the scene.

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCipher.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/format/BundleFormat.h"
#include "engine/io/Picture.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "fuzz/Engine.h"
#include "fuzz/Fuzz.h"

namespace soma::fuzz {
namespace {

/// An input that is no plain bundle is deciphered first, so that padding and the container behind it are both tried.
const BundleCipher Cipher{BundleCipher::Mode::Cbc, "Nc3vLp9dHf6jKu1Y", "Tq7mWz4kRb2nXs8P"};

} // namespace

std::vector<Bytes> Seeds() {
    BundleWriter writer;
    const TemplateComponent renderer{"MeshRenderer", Json::Members{{"mesh", "#Quad"}, {"material", "../Look.asset"}}};
    writer.AddTemplate("Assets/Model/Parts/Part.template",
                       {.fields = Json::Members{{"name", "心脏"}, {"position", Json::Array{1, 2, 3}}},
                        .children = {{.components = {renderer}}}});
    writer.AddMesh("Assets/Model/Parts/#Quad.mesh", *PrimitiveMesh(Shape::Quad));
    writer.AddData("Assets/Model/Look.asset", Material());
    writer.AddFile("Assets/Model/Note.txt", AsBytes("text"));
    writer.AddFile("Assets/Model/Chime.wav", AsBytes("RIFF"));
    const Picture picture{{2, 1}, PixelFormat::RGBA32, colors::Red};
    writer.AddPicture("Assets/Model/Skin.png", picture.EncodePng().value(), gl::Filter::Nearest, gl::Wrap::Repeat);
    const Bytes plain = writer.Finish().value();
    return {plain, Cipher.Encrypt(plain).value()};
}

void Run(ByteView input) {
    Engine();
    Bytes bytes(input.begin(), input.end());
    if (!AsText(bytes).starts_with(bundle_format::Signature)) {
        auto plain = Cipher.Decrypt(bytes);
        if (!plain)
            return;
        bytes = *std::move(plain);
    }
    const auto bundle = Bundle::Open(bytes);
    if (!bundle)
        return;
    for (const std::string& path : (*bundle)->AssetPaths())
        if (const auto made = std::dynamic_pointer_cast<Template>((*bundle)->Load(path)))
            Instantiate(*made).DestroyNow();
    // Frees what was destroyed.
    Engine().Frame();
}

} // namespace soma::fuzz

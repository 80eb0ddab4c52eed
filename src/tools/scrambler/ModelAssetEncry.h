#pragma once

#include <string>
#include <vector>

#include "engine/canvas/text/Text.h"
#include "engine/core/Result.h"
#include "engine/scene/Component.h"

namespace soma {

/// Writes a scrambled copy of each file of a folder into its sibling "<name>_encry". Readers elsewhere rely on the
/// rule: an XOR with all bytes of the key, over a whole sound, and over the first 256 bytes of a video or of a
/// picture's Base64 text.
class ModelAssetEncry : public Component {
public:
    enum class ASSETTYPE { video, audio, pic };

    /// A key whose bytes cancel each other out is refused.
    std::string key = "Soma-Media-Key#1";

    /// Asks for a folder and scrambles it. Runs may overlap; each keeps its own kind and folder.
    void StartSetAsset(ASSETTYPE kind);
    /// Asks for a file and gives its folder; empty when cancelled.
    static Task<std::string> Open();
    Routine WriteAsset(ASSETTYPE kind, std::string folder);

    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    Routine PickAndWrite(ASSETTYPE kind);
    void ShowStatus(std::string text);
    void ShowFailure(const std::string& reason);

    /// Optional.
    Handle<Text> mStatus;
};

} // namespace soma

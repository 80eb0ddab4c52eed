#pragma once

#include "engine/media/AudioClip.h"
#include "engine/render/Texture.h"
#include "flow/core/MonoBaseNode.h"
#include "flow/core/NodeInfo.h"

namespace soma::flow {

class NodeUtil {
public:
    /// One node for each id, in the description's order, with children under their composites. A node is created only
    /// when all have their parameters; a faulty description leaves nothing in the scene. A description without nodes,
    /// and one that gives a child to two composites, are faulty.
    static Result<std::vector<MonoBaseNode*>> CreateNodes(const NodeInfoList& nodeInfoList);
    /// "(1.0, 2.5, -3.0)"; further numbers are ignored.
    static Result<Vec3> ParseVector3(std::string_view text);

    /// Among the active objects tagged "GameController".
    static SceneObject* FindObject(std::string_view name);
    /// From the sound player, or else built in.
    static std::shared_ptr<AudioClip> GetAudioClip(const std::string& path);
    /// From the resource loader, or else built in.
    static std::shared_ptr<Texture> GetTexture(const std::string& path);
};

} // namespace soma::flow

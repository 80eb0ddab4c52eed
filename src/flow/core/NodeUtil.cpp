/*
 * `CreateNodes` turns a description into nodes in the scene. `NodeBuilder` first makes each node
 * on an inactive object and fills its fields from text, then puts children under their composites,
 * and only then activates the objects and refreshes the child lists. Errors travel up as a
 * `Result` that names the node concerned. The remaining functions parse vectors and find objects
 * and assets by name or path.
 */
#include "flow/core/NodeUtil.h"

#include <map>

#include "engine/animation/Tween.h"
#include "engine/assets/Builtin.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "flow/composites/CompositeNode.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/services/SimpleContext.h"
#include "media/audio/IAudioManager.h"
#include "resources/loaders/IResLoad.h"

namespace soma::flow {

namespace {

template <class... T>
bool IsAnyOf(const Field& field) {
    return (field.As<T>() || ...);
}

Result<> Assign(const Field& field, const std::string& text) {
    // Checked ahead of `Read` so that the error can name the field and quote the text.
    if (IsAnyOf<int>(field) && !strings::Parse<int>(text))
        return Fail("{}: \"{}\" is not a whole number", field.Name(), text);
    if (IsAnyOf<std::string, int, float, double, bool, Ease, AreaCode>(field))
        return field.Read(text);
    if (Vec3* vector = field.As<Vec3>()) {
        const auto parsed = NodeUtil::ParseVector3(text);
        if (!parsed)
            return Fail("{}: {}", field.Name(), parsed.error());
        *vector = *parsed;
    }
    // A field of any type not handled above is left as it is, without an error. Object handles
    // come this way, having been set by the caller.
    return {};
}

Result<> SetParameters(MonoBaseNode& node, const std::vector<NodeParameterInfo>& parameters) {
    for (const Field& field : Fields(node)) {
        // The node's own fields lead: a parameter that matches none is ignored, a field without a
        // parameter keeps its default, and of two parameters with the same name the first counts.
        const auto parameter = std::ranges::find(parameters, field.Name(), &NodeParameterInfo::FieldName);
        if (parameter == parameters.end())
            continue;
        const std::string& text = parameter->FieldValue;
        soma::Log::Info("{}-----{}", IsAnyOf<std::string>(field) ? "string" : FullTypeName(field.Type()), text);
        if (auto* object = field.As<Handle<SceneObject>>(); object && !(*object = World::Find(text))) {
            soma::Log::Error("{}该对象没有找到!", text);
            break;
        }
        if (const auto assigned = Assign(field, text); !assigned)
            return assigned;
        if (const int* number = field.As<int>())
            soma::Log::Info("{}", *number);
    }
    return {};
}

/// Builds on inactive objects, so that no node's steps run before the whole tree is known to be good.
class NodeBuilder {
public:
    Result<std::vector<MonoBaseNode*>> Build(const NodeInfoList& description) {
        if (const auto made = MakeAll(description); !made) {
            for (SceneObject* object : mObjects)
                object->DestroyNow();
            return Fail(made);
        }
        for (SceneObject* object : mObjects)
            object->SetActive(true);
        // Must follow the activation of all objects, because `GetChildNodeList` skips inactive
        // children. A root activated before its children would otherwise keep a list without them.
        for (MonoBaseNode* node : mNodes)
            if (auto* composite = dynamic_cast<CompositeNode*>(node))
                composite->SetNodeList();
        return mNodes;
    }

private:
    Result<> MakeAll(const NodeInfoList& description) {
        if (description.NodeList.empty())
            return Fail("the description has no node");
        std::vector<const NodeInfo*> records;
        for (const NodeInfo& record : description.NodeList) {
            // The first record with an id wins. Ids "1", "2", "1" make two nodes, and the third
            // record's fields and children are not used.
            if (mByID.contains(record.ID))
                continue;
            records.push_back(&record);
            if (const auto made = Make(record); !made)
                return Fail("node \"{}\": {}", record.ID, made.error());
        }
        // Children are adopted only when all nodes exist, so a composite may name a child that is
        // described after it.
        for (const NodeInfo* record : records)
            if (const auto adopted = AdoptChildren(*record); !adopted)
                return Fail("node \"{}\": {}", record->ID, adopted.error());
        return {};
    }

    Result<> Make(const NodeInfo& record) {
        const Class* type = Class::Find(record.NodeType);
        // Checked before the object is made, so a refused type adds nothing to the scene. It is
        // also what the `static_cast` below relies on.
        if (!type || !type->Create<MonoBaseNode>())
            return Fail("\"{}\" is not a class of node", record.NodeType);
        // Listed in `mObjects` at once, so that `Build` also reaches this object when its
        // parameters turn out to be faulty.
        SceneObject& object = *mObjects.emplace_back(&SceneObject::Create(record.NodeName));
        object.SetActive(false);
        auto& node = static_cast<MonoBaseNode&>(*object.Add(*type));
        mNodes.push_back(mByID[record.ID] = &node);
        const auto set = SetParameters(node, record.FieldList);
        // Comes after the parameters because "ID" is itself a described field: the record's id
        // prevails over a parameter of that name.
        node.SetID(record.ID);
        return set;
    }

    Result<> AdoptChildren(const NodeInfo& record) {
        auto* composite = dynamic_cast<CompositeNode*>(mByID.at(record.ID));
        // Children named by a node that is no composite are ignored. A `VRPCSelectorNode` has its
        // branches in fields, so it adopts none either.
        if (!composite || dynamic_cast<VRPCSelectorNode*>(composite))
            return {};
        for (const std::string& id : record.ChildrenNodeID) {
            if (!mByID.contains(id))
                return Fail("there is no child \"{}\"", id);
            // If A lists B and B lists A, B is already under A when its own record is reached, so
            // adopting A is refused.
            if (composite->Owner().IsWithin(mByID[id]->Owner()))
                return Fail("the child \"{}\" makes a cycle", id);
            // `try_emplace` leaves an existing entry alone and returns it, so the message names
            // the earlier parent. A child listed twice by the same composite is refused too.
            if (const auto [parent, isFirst] = mParents.try_emplace(id, record.ID); !isFirst)
                return Fail("the child \"{}\" is already under \"{}\"", id, parent->second);
            // Each child becomes the last sibling, so the order of `ChildrenNodeID` becomes the
            // order in which the children are ticked.
            composite->AddChild(*mByID[id]);
        }
        return {};
    }

    std::vector<SceneObject*> mObjects;
    std::vector<MonoBaseNode*> mNodes;
    std::map<std::string, MonoBaseNode*> mByID;
    /// The composite that each child has been given to.
    std::map<std::string, std::string> mParents;
};

} // namespace

Result<std::vector<MonoBaseNode*>> NodeUtil::CreateNodes(const NodeInfoList& nodeInfoList) {
    return NodeBuilder().Build(nodeInfoList);
}

Result<Vec3> NodeUtil::ParseVector3(std::string_view text) {
    const auto parts = strings::Split(strings::Replace(strings::Replace(text, "(", ""), ")", ""), ',');
    Vec3 vector;
    for (int i = 0; i < 3; ++i) {
        // "(1, 2)" splits into two parts, so the third round finds no number and the whole text is
        // refused.
        const auto number = i < std::ssize(parts) ? strings::Parse<float>(parts[i]) : std::nullopt;
        if (!number)
            return Fail("\"{}\" is not three numbers", text);
        vector[i] = *number;
    }
    return vector;
}

SceneObject* NodeUtil::FindObject(std::string_view name) {
    for (SceneObject* object : World::FindAllWithTag("GameController"))
        if (!name.empty() && object->Name() == name)
            return object;
    return nullptr;
}

std::shared_ptr<AudioClip> NodeUtil::GetAudioClip(const std::string& path) {
    if (path.empty())
        return nullptr;
    auto* player = SimpleContext::Get<IAudioManager>();
    // Without a player, or if it has no such clip, the same path is tried among the built-in
    // assets.
    const auto clip = player ? player->GetAudioClip(path) : nullptr;
    return clip ? clip : Builtin::Load<AudioClip>(path);
}

std::shared_ptr<Texture> NodeUtil::GetTexture(const std::string& path) {
    if (path.empty())
        return nullptr;
    auto* loader = SimpleContext::Get<IResLoad>();
    const auto texture = loader ? loader->LoadAsset<Texture>(path) : nullptr;
    return texture ? texture : Builtin::Load<Texture>(path);
}

} // namespace soma::flow

/*
 * Ties a component's registry entry to its lifetime: `Created` cleans the object's name and
 * `OnInit` registers under it, while `Destroyed` takes the entry out and then unbinds.
 */
#include "framework/objects/ObjectControlBase.h"

#include "engine/core/Strings.h"

namespace soma {

void ObjectControlBase::Dispatch(std::string_view eventCode, const Any& message) {
    ManagerCenter::Dispatch(AreaCode::SCENEOBJECT, eventCode, message);
}

void ObjectControlBase::Regist() {
    // An id given earlier through `SetObjectID` is kept; only an empty one is derived from the
    // object's name.
    if (mObjectID.empty())
        mObjectID = strings::Replace(Owner().Name(), "(clone)", "");
    GetInstance().RegistObject(mObjectID, *this);
}

// The rename comes before `OnInit`, since `Regist` reads the object's name for the id.
void ObjectControlBase::Created() {
    Owner().SetName(strings::Replace(Owner().Name(), "(Clone)", ""));
    OnInit();
}

void ObjectControlBase::Destroyed() {
    // Passing `*this` matters for duplicates: a component whose name was already taken must not
    // remove the entry of the one that holds it.
    if (auto* registry = SceneObjctManager::Existing())
        registry->RemoveObject(mObjectID, *this);
    UnBind();
}

} // namespace soma

/*
 * Routes a message to the manager of its area through a table of functions indexed by AreaCode.
 * Registration stores only the function, and the manager is fetched when a message is dispatched.
 * The overloads for numbers and text convert the area and end in the same dispatch.
 */
#include "framework/bus/ManagerCenter.h"

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace soma {
namespace {

// Sized from STATE, which must stay the last area: 5 + 1 gives six entries, null until registered.
std::array<ManageBase* (*)(), std::to_underlying(AreaCode::STATE) + 1> managers{};

} // namespace

void ManagerCenter::Dispatch(AreaCode area, std::string_view eventCode, const Any& message) {
    const auto index = static_cast<std::size_t>(area);
    // A negative number becomes a huge index in the cast, so this one test covers both ends of the
    // range.
    if (index >= managers.size())
        return;
    if (!managers[index])
        Log::Warning("{} is lost: no manager is registered for the area {}", eventCode, EnumName(area));
    else if (ManageBase* manager = managers[index]())
        manager->Excute(eventCode, message);
}

void ManagerCenter::Dispatch(int area, std::string_view eventCode, const Any& message) {
    Dispatch(static_cast<AreaCode>(area), eventCode, message);
}

// "3" reaches SCENE, while "9" is a number but no area and is dropped silently.
void ManagerCenter::Dispatch(std::string_view area, std::string_view eventCode, const Any& message) {
    const auto number = strings::Parse<int>(area);
    if (!number)
        throw std::invalid_argument(fmt::format("the area \"{}\" is not a number", area));
    Dispatch(*number, eventCode, message);
}

void ManagerCenter::RegistArea(AreaCode area, ManageBase* (*manager)()) {
    managers.at(std::to_underlying(area)) = manager;
}

} // namespace soma

/*
 * Converts label coordinates between numbers and the decimal texts in which they are kept. The
 * constructor writes the texts, `Describe` lists them as they are, and the getters parse them
 * again on each call.
 */
#include "display/labels/SignLabelInfo.h"

#include "engine/core/Strings.h"

namespace soma {

namespace {

// Precision is lost here for good: 1.2345 becomes "1.23", and the getters then return 1.23.
std::string Stored(float value) {
    return strings::Fixed(value, 2);
}

// All or nothing: one unreadable text makes the whole vector empty, so a caller never gets a
// partly filled place.
std::optional<Vec3> Parsed(std::string_view textX, std::string_view textY, std::string_view textZ) {
    const auto x = strings::Parse<float>(textX), y = strings::Parse<float>(textY), z = strings::Parse<float>(textZ);
    return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

} // namespace

SignLabel::SignLabel(std::string id, std::string name, Vec3 position, Vec3 angle)
    : ID(std::move(id)),
      Name(std::move(name)),
      Pos_X(Stored(position.x)),
      Pos_Y(Stored(position.y)),
      Pos_Z(Stored(position.z)),
      Angle_X(Stored(angle.x)),
      Angle_Y(Stored(angle.y)),
      Angle_Z(Stored(angle.z)) {}

std::optional<Vec3> SignLabel::GetPosition() const {
    return Parsed(Pos_X, Pos_Y, Pos_Z);
}

std::optional<Vec3> SignLabel::GetAgle() const {
    return Parsed(Angle_X, Angle_Y, Angle_Z);
}

// The coordinates go in as texts, so an unreadable one shows up only when a getter is called.
void SignLabel::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("Pos_X", Pos_X);
    fields.Add("Pos_Y", Pos_Y);
    fields.Add("Pos_Z", Pos_Z);
    fields.Add("Angle_X", Angle_X);
    fields.Add("Angle_Y", Angle_Y);
    fields.Add("Angle_Z", Angle_Z);
}

void SignLabelInfo::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("Type", Type);
    fields.Add("SignLabelList", SignLabelList);
}

} // namespace soma

#pragma once

#include <assimp/types.h>

#include "engine/core/Math.h"

// Files are right-handed. Turning z over gives the engine's space with the same picture seen from the front.
namespace soma::import {

inline Vec3 ToEngine(const aiVector3D& vector) {
    return {vector.x, vector.y, -vector.z};
}

inline Quat ToEngine(const aiQuaternion& rotation) {
    return {rotation.w, -rotation.x, -rotation.y, rotation.z};
}

inline Mat4 ToEngine(const aiMatrix4x4& matrix) {
    Mat4 converted;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            converted[column][row] = matrix[row][column] * ((row == 2) != (column == 2) ? -1 : 1);
    return converted;
}

} // namespace soma::import

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace soma {

/// A surface with the positions it uses alone, and their numbers in the surface that it was taken from.
struct MeshPiece {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> numbers;

    MeshPiece() = default;
    MeshPiece(std::span<const Vec3> all, std::vector<std::uint32_t> used) : indices(std::move(used)) {
        std::vector<std::uint32_t> ownNumbers(all.size(), Unused);
        for (std::uint32_t& index : indices) {
            if (ownNumbers[index] == Unused) {
                ownNumbers[index] = numbers.size();
                numbers.push_back(index);
                positions.push_back(all[index]);
            }
            index = ownNumbers[index];
        }
        positions.shrink_to_fit();
        numbers.shrink_to_fit();
    }

    /// Of these same vertices.
    MeshPiece Part(const std::vector<std::uint32_t>& used) const {
        MeshPiece part(positions, used);
        for (std::uint32_t& number : part.numbers)
            number = numbers[number];
        return part;
    }

    /// In the numbers of the surface it was taken from.
    std::vector<std::uint32_t> Numbered() const {
        std::vector<std::uint32_t> numbered(indices.size());
        for (std::size_t i = 0; i < indices.size(); ++i)
            numbered[i] = numbers[indices[i]];
        return numbered;
    }

    static constexpr std::uint32_t Unused = ~0u;
};

} // namespace soma

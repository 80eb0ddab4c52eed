#pragma once

#include <cstdint>
#include <numeric>
#include <span>
#include <tuple>
#include <vector>

namespace soma {

/// The numbers of the points, those of equal points next to each other. A sort, which needs far less memory than a
/// table of places would.
template <class Point>
std::vector<std::uint32_t> OrderByPlace(std::span<const Point> points) {
    std::vector<std::uint32_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](std::uint32_t a, std::uint32_t b) {
        return std::tie(points[a].x, points[a].y, points[a].z) < std::tie(points[b].x, points[b].y, points[b].z);
    });
    return order;
}

} // namespace soma

#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/Threads.h"

namespace soma {

/// The numbers of the points, those of equal points next to each other. A sort, which needs far less memory than a
/// table of places would. Many points are sorted a run at a time on the workers, and the runs are merged in pairs.
template <class Point>
std::vector<std::uint32_t> OrderByPlace(std::span<const Point> points) {
    constexpr std::size_t PointsInRun = 1 << 17, MostRuns = 16;
    std::vector<std::uint32_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        return std::tie(points[a].x, points[a].y, points[a].z) < std::tie(points[b].x, points[b].y, points[b].z);
    };
    const std::size_t runs = std::bit_floor(std::clamp<std::size_t>(points.size() / PointsInRun, 1, MostRuns));
    const auto start = [&](std::size_t run) { return order.begin() + points.size() * run / runs; };
    Workers::ForEach(runs, [&](std::size_t run) { std::sort(start(run), start(run + 1), before); });
    for (std::size_t width = 1; width < runs; width *= 2)
        Workers::ForEach(runs / (2 * width), [&](std::size_t pair) {
            const std::size_t first = 2 * width * pair;
            std::inplace_merge(start(first), start(first + width), start(first + 2 * width), before);
        });
    return order;
}

} // namespace soma

#include <numbers>

#include <gtest/gtest.h>

#include "engine/import/ModelImport.h"
#include "support/NoisySurface.h"
#include "support/Process.h"
#include "support/Sanitized.h"
#include "support/TempFolder.h"
#include "tools/pipeline/ModelFolder.h"

namespace soma::test {
namespace {

/// A vessel two centimetres wide and one unit long, standing upright, as an OBJ file without normals. Packing thins it
/// along its length into ever longer slivers that gather at its ends.
std::string Vessel(std::size_t triangles) {
    constexpr int Around = 64;
    const std::size_t rings = triangles / (2 * Around) + 1;
    std::string text = "o Vessel\n";
    for (std::size_t ring = 0; ring < rings; ++ring)
        for (int step = 0; step < Around; ++step) {
            const double angle = 2 * std::numbers::pi * step / Around;
            text += fmt::format("v {} {} {}\n", 0.01 * std::cos(angle), double(ring) / double(rings - 1),
                                0.01 * std::sin(angle));
        }
    for (std::size_t ring = 0; ring + 1 < rings; ++ring)
        for (int step = 0; step < Around; ++step) {
            const std::size_t a = ring * Around + step + 1, b = ring * Around + (step + 1) % Around + 1;
            text += fmt::format("f {} {} {}\nf {} {} {}\n", a, b, a + Around, b, b + Around, a + Around);
        }
    return text;
}

struct Shape {
    std::string_view name, file;
    std::function<std::string(std::size_t)> write;
};

/// Four times the triangles may cost at most eight times the processor time: a step that grows with their square
/// costs sixteen times. Each further triangle may take 350 bytes at most, so that a scan of 20 million triangles packs
/// in 4 GB; the part of the memory that does not grow with the mesh drops out of the difference.
TEST(PackGrowth, OneMeshCostsInProportionToItsTriangles) {
    constexpr std::size_t Smaller = 25'000, Larger = 100'000;
    constexpr double MostBytesEach = 350;
    const Shape shapes[] = {
        {"a vessel", "vessel.obj", Vessel},
        {"a noisy surface", "surface.glb",
         [](std::size_t triangles) { return std::string(AsText(NoisySurface(triangles))); }},
    };
    for (const Shape& shape : shapes) {
        const TempFolder temp;
        std::vector<ProcessResult> runs;
        for (const std::size_t triangles : {Smaller, Larger}) {
            const std::string file = temp.Write(shape.file, shape.write(triangles));
            runs.push_back(RunProgram("soma-pack", {file, temp / fmt::format("packed{}", triangles)}));
            ASSERT_EQ(runs.back().exitCode, 0) << runs.back().err;
        }
        const auto& [smaller, larger] = std::tie(runs[0], runs[1]);
        EXPECT_LT(larger.processorSeconds, 8 * smaller.processorSeconds)
            << shape.name << ": " << smaller.processorSeconds << " s, then " << larger.processorSeconds << " s";
        if (!IsSanitized)
            EXPECT_LT((larger.peakMiB - smaller.peakMiB) * (1 << 20) / double(Larger - Smaller), MostBytesEach)
                << shape.name << ": " << smaller.peakMiB << " MiB, then " << larger.peakMiB << " MiB";
    }
}

/// A scan packs for minutes, in one mesh: what is told must move inside it, and never back.
TEST(PackGrowth, ProgressMovesWhileOneMeshIsPacked) {
    const TempFolder temp;
    auto model = ImportModel(temp.Write("surface.glb", std::string(AsText(NoisySurface(300'000)))));
    ASSERT_TRUE(model) << model.error();
    const std::size_t triangles = model->meshes.front().indices.size() / 3;
    std::vector<PackStep> told;
    ASSERT_TRUE(WriteModelFolder({.identifier = "Surface", .model = std::move(*model)}, temp / "packed",
                                 [&](const PackStep& step) { told.push_back(step); }));
    ASSERT_FALSE(told.empty());
    std::vector<std::size_t> done;
    for (const PackStep& step : told) {
        EXPECT_EQ(step.meshes, 1u);
        EXPECT_EQ(step.triangles, triangles);
        done.push_back(step.trianglesDone);
    }
    EXPECT_TRUE(std::ranges::is_sorted(done));
    EXPECT_EQ(told.back().trianglesDone, triangles);
    EXPECT_EQ(told.back().meshesReady, 1u);
    EXPECT_EQ(std::ranges::count(told, 0u, &PackStep::meshesReady), std::ssize(told) - 1);
    done.erase(std::ranges::unique(done).begin(), done.end());
    EXPECT_GT(done.size(), 2u) << "told only " << fmt::format("{}", fmt::join(done, ", "));
}

} // namespace
} // namespace soma::test

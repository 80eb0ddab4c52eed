#include <numbers>

#include <gtest/gtest.h>

#include "support/NoisySurface.h"
#include "support/Process.h"
#include "support/TempFolder.h"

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
/// costs sixteen times.
TEST(PackGrowth, OneMeshCostsInProportionToItsTriangles) {
    const Shape shapes[] = {
        {"a vessel", "vessel.obj", Vessel},
        {"a noisy surface", "surface.glb",
         [](std::size_t triangles) { return std::string(AsText(NoisySurface(triangles))); }},
    };
    for (const Shape& shape : shapes) {
        const TempFolder temp;
        std::vector<double> seconds;
        for (const std::size_t triangles : {25'000, 100'000}) {
            const std::string file = temp.Write(shape.file, shape.write(triangles));
            const ProcessResult packed = RunProgram("soma-pack", {file, temp / fmt::format("packed{}", triangles)});
            ASSERT_EQ(packed.exitCode, 0) << packed.err;
            seconds.push_back(packed.processorSeconds);
        }
        EXPECT_LT(seconds[1], 8 * seconds[0]) << shape.name << ": " << seconds[0] << " s, then " << seconds[1] << " s";
    }
}

} // namespace
} // namespace soma::test

#pragma once

#include "apps/samples/modelling/Paint.h"
#include "apps/samples/modelling/Surface.h"
#include "engine/import/Model.h"

namespace soma::samples {

/// Gathers generated surfaces into a model whose parts are all top nodes.
class ModelBuilder {
public:
    struct Piece {
        Surface surface;
        int material;
    };

    /// Both give the material's index.
    int AddMaterial(Color color, float gloss);
    int AddMaterial(Size size, const Painter& painter, float gloss);
    /// Stands in for the light that bounces about in a hollow, where the lamps do not reach.
    void SetGlow(int material, Color glow) { mModel.materials[material].emission = glow; }
    void AddPart(std::string name, const std::vector<Piece>& pieces);

    Model Finish() && { return std::move(mModel); }

private:
    Model mModel;
};

} // namespace soma::samples

#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace soma::book {

/// One page of the sample book, and the model that stands on it.
struct Chapter {
    /// A folder of the sample library, and its line in names.tsv.
    std::string model;
    Color accent;
    /// The parts that the page describes.
    std::vector<std::string> parts;
    bool hasPictureOnRight = false;
    /// The degrees by which the model is turned to face the reader.
    float yaw = 0;
    /// If not, the book list names a folder that is not there, which shows how the player asks for a download.
    bool isDownloaded = true;

    std::string PagePath() const { return "pages/" + model + ".jpg"; }
};

inline const std::vector<Chapter> Chapters = {
    {.model = "Eye",
     .accent = {0.05f, 0.49f, 0.47f},
     .parts = {"Cornea", "Iris", "Lens", "Retina", "OpticNerve"},
     .yaw = -45},
    {.model = "EyeMuscles",
     .accent = {0.69f, 0.22f, 0.2f},
     .parts = {"SuperiorRectus", "InferiorRectus", "MedialRectus", "LateralRectus", "SuperiorOblique"},
     .hasPictureOnRight = true,
     .yaw = 70},
    {.model = "Fundus",
     .accent = {0.72f, 0.43f, 0.08f},
     .parts = {"Macula", "OpticDisc", "RetinalArteries", "RetinalVeins", "VitreousBody"}},
    {.model = "EyeCoats",
     .accent = {0.2f, 0.33f, 0.62f},
     .parts = {"Sclera", "Choroid", "CiliaryBody", "ScleralVenousSinus", "VorticoseVeins"},
     .hasPictureOnRight = true,
     .isDownloaded = false},
};

} // namespace soma::book

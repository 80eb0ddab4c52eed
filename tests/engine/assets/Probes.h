/*
 * Plain data for tests, whose types name their own fields in Describe so that code holding only a
 * Fields can reach them. Between them they cover numbers, strings, vectors, a vector of described
 * structs and shared assets.
 */
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"

namespace soma::test {

struct Cue {
    float time = 0;
    std::vector<std::string> words;

    void Describe(Fields& fields) {
        fields.Add("time", time);
        fields.Add("words", words);
    }
};

struct Note : Asset {
    std::string text;
    std::vector<float> samples;
    // Lets one asset refer to another of its own type, so notes can form a chain.
    std::shared_ptr<Note> next;

    void Describe(Fields& fields) override {
        fields.Add("text", text);
        fields.Add("samples", samples);
        fields.Add("next", next);
    }
};

struct Sign : Component {
    std::string text = "unset";
    int size = 0;
    std::vector<Cue> cues;
    std::shared_ptr<Note> note;
    std::shared_ptr<Mesh> mesh;

    void Describe(Fields& fields) override {
        fields.Add("text", text);
        fields.Add("size", size);
        fields.Add("cues", cues);
        fields.Add("note", note);
        fields.Add("mesh", mesh);
    }
};

} // namespace soma::test

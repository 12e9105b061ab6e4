/*
 * Supplies a small rig as JSON that a test can alter before loading it. SmallSkeleton builds a
 * fresh value at each call, so a test may change or remove entries without affecting another. Load
 * turns the value back into text and sends it through SkeletonReader, so edits have to pass the
 * reader.
 */
#pragma once

#include "platform/skeleton/SkeletonReader.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace skeleton::test {

/// A three-bone arm with a body, hair and glow slot, three skins and a few animations and layers.
inline nlohmann::json SmallSkeleton() {
    // Images a (1 x 2) and b (1 x 1) differ in size, so a changed attachment can be told by its
    // geometry. The skin short names hair alone, while long replaces hair and body. In slide the
    // key at 1 s is stepped and the one at 2 s smooth, so one track has a default, a held and an
    // eased stretch. sparkle lasts 3 s, although its last key, which names no attachment, is at 2
    // s.
    return nlohmann::json::parse(R"({
      "canvas": {"width": 4, "height": 6, "y": 1},
      "images": {"a": {"file": "parts/a.svg", "width": 1, "height": 2},
                 "b": {"file": "b.png", "width": 1, "height": 1}},
      "bones": [
        {"name": "root", "x": 1},
        {"name": "arm", "parent": "root", "x": 2, "rotation": 90},
        {"name": "hand", "parent": "arm", "x": 1, "scaleX": 2}
      ],
      "slots": [
        {"name": "body", "bone": "root", "attachment": "body"},
        {"name": "hair", "bone": "arm", "attachment": "hair", "color": "ff000080"},
        {"name": "glow", "bone": "hand", "attachment": "glow", "blend": "additive"}
      ],
      "skins": {
        "default": {"body": {"body": {"image": "a"}}, "hair": {"hair": {"image": "a"}},
                    "glow": {"glow": {"image": "a"}, "spark": {"image": "b"}}},
        "short": {"hair": {"hair": {"image": "b"}}},
        "long": {"hair": {"hair": {"image": "a", "width": 3}}, "body": {"body": {"image": "b"}}}
      },
      "animations": {
        "slide": {"bones": {"arm": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 2, "curve": "stepped"},
                                                  {"time": 2, "x": 4, "curve": "smooth"}, {"time": 4, "x": 8}]}}},
        "turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 10}]}}},
        "turnMore": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 30}]}}},
        "spin": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 360}]}}},
        "grow": {"bones": {"hand": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 0.5}]}}},
        "fade": {"slots": {"hair": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]}}},
        "sparkle": {"duration": 3, "slots": {"glow": {"attachment": [{"time": 0, "name": "glow"},
                                                                    {"time": 1, "name": "spark"},
                                                                    {"time": 2, "name": null}]}}}
      },
      "layers": [
        {"name": "base", "animations": ["turn"]},
        {"name": "over", "weight": 0.5, "animations": ["turnMore", "sparkle"]}
      ]
    })");
}

inline std::shared_ptr<const SkeletonData> Load(const nlohmann::json& json) {
    // small.json is just the name passed along with the text; no such file is needed.
    return SkeletonReader::Parse(json.dump(), "small.json");
}

} // namespace skeleton::test

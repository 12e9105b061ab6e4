/*
 * Loads JSON skeletons and checks both the data that comes out and the faults that are refused.
 * The starting document comes from SmallSkeleton; a test may edit its own copy before passing it
 * to Load, while the test for unreadable input calls SkeletonReader directly. Refusals are
 * expected as SkeletonFormatError, with a text that starts with the file name and, for a bad
 * field, goes on with the path to that field. The texts are compared whole, so rewording a message
 * in the reader means changing it here too.
 */
#include "TestSkeleton.h"
#include "platform/skeleton/SkeletonFormatError.h"

#include <functional>
#include <gtest/gtest.h>

namespace skeleton {
namespace {

using test::Load;
using test::SmallSkeleton;

// The expected counts, indices and values mirror the document from SmallSkeleton, so a bone, slot,
// image or layer inserted there can shift them.
TEST(SkeletonFormat, ReadsEveryPartOfAFile) {
    const auto data = Load(SmallSkeleton());
    EXPECT_EQ(data->file, "small.json");
    EXPECT_FLOAT_EQ(data->canvas.height, 6.0f);
    EXPECT_FLOAT_EQ(data->canvas.y, 1.0f);
    // An assertion rather than an expectation, because the next line indexes the vector and must
    // not run on an empty one.
    ASSERT_EQ(data->images.size(), 2u);
    EXPECT_EQ(data->images[0].file, "parts/a.svg");
    // Parents are stored as indices into the bone list, not as names: bone 2 hangs from bone 1.
    EXPECT_EQ(data->bones[2].parent, 1);
    // Colours are compared exactly, so the expected alpha repeats the division: byte 128 becomes
    // 128 / 255, about 0.502, and a plain 0.5f would not match.
    EXPECT_EQ(data->slots[1].colour, (Colour{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(data->slots[2].blend, BlendMode::Additive);
    ASSERT_NE(data->FindSkin("long"), nullptr);
    EXPECT_EQ(data->FindSkin("long")->Size(), 2u);
    // The looped samples in the pose tests wrap by this length, so 5 s into "slide" becomes 1 s.
    EXPECT_FLOAT_EQ(data->FindAnimation("slide")->duration, 4.0f);
    ASSERT_EQ(data->layers.size(), 2u);
    EXPECT_EQ(data->layers[1].animations.size(), 2u);
    EXPECT_FLOAT_EQ(data->layers[1].weight, 0.5f);
}

TEST(SkeletonFormat, MeshesKeepTheirTriangles) {
    auto json = SmallSkeleton();
    // The keys run skin, slot, attachment name. Assigning here replaces the whole attachment, so
    // no field of the old one is left to mix with the mesh.
    json["skins"]["short"]["hair"]["hair"] = nlohmann::json::parse(
        R"({"type": "mesh", "image": "b", "vertices": [0, 0, 1, 0, 1, 1, 0, 1], "uvs": [0, 1, 1, 1, 1, 0, 0, 0],
            "triangles": [0, 1, 2, 0, 2, 3], "color": "ffffff80"})");
    const auto data = Load(json);
    // The file names the slot, but Find takes the slot's index, so the name goes through FindSlot
    // first.
    const Attachment* mesh = data->FindSkin("short")->Find(data->FindSlot("hair"), "hair");
    ASSERT_NE(mesh, nullptr);
    // The eight numbers are x, y pairs, which makes four vertices.
    EXPECT_EQ(mesh->vertices.size(), 4u);
    // The order is kept as written: two triangles that share the edge from vertex 0 to vertex 2.
    EXPECT_EQ(mesh->indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    // Hex 80 is 128, and 128 / 255 is about 0.502, hence the wide tolerance around a half.
    EXPECT_NEAR(mesh->colour.a, 0.5f, 0.01f);
}

// Each case plants one fault in a good document and expects the exact message. A new rule in the
// reader can be covered by adding one row to the table.
TEST(SkeletonFormat, FaultsNameTheFileAndTheField) {
    using nlohmann::json;
    // The edit takes the document by reference, so a case can change one field or, as the last one
    // does, replace the whole document with an array.
    const struct {
        std::function<void(json&)> spoil;
        const char* message;
    } cases[] = {
        {[](json& j) { j.erase("canvas"); }, "small.json: canvas: is missing"},
        {[](json& j) { j["canvas"]["width"] = 0; }, "small.json: canvas.width: must be above 0"},
        {[](json& j) { j["bones"] = json::array(); }, "small.json: bones: must hold at least the root bone"},
        {[](json& j) { j["bones"][2]["parent"] = "leg"; },
         "small.json: bones[2].parent: no bone named \"leg\" before this one (parents come first)"},
        {[](json& j) { j["bones"][1]["parent"] = "hand"; },
         "small.json: bones[1].parent: no bone named \"hand\" before this one (parents come first)"},
        {[](json& j) { j["bones"][2].erase("parent"); },
         "small.json: bones[2].parent: is missing (only the first bone is a root)"},
        {[](json& j) { j["bones"][0]["parent"] = "arm"; },
         "small.json: bones[0].parent: the first bone is the root and has no parent"},
        {[](json& j) { j["bones"][2]["name"] = "arm"; }, "small.json: bones[2].name: \"arm\" is used twice"},
        {[](json& j) { j["bones"][1]["rotation"] = "left"; }, "small.json: bones[1].rotation: must be a number"},
        {[](json& j) { j["bones"][1]["rotaton"] = 3; }, "small.json: bones[1].rotaton: is not a field of this format"},
        {[](json& j) { j["slots"][1]["bone"] = "neck"; }, "small.json: slots[1].bone: no bone named \"neck\""},
        {[](json& j) { j["slots"][1]["color"] = "red"; },
         "small.json: slots[1].color: must be six or eight hexadecimal digits (rrggbb or rrggbbaa)"},
        {[](json& j) { j["slots"][2]["blend"] = "glow"; },
         "small.json: slots[2].blend: must be normal, additive, multiply or screen"},
        {[](json& j) { j["images"]["a"]["file"] = "../../secret.svg"; },
         "small.json: images[\"a\"].file: must not leave the skeleton file's folder"},
        {[](json& j) { j["images"]["a"]["file"] = "/pictures/a.svg"; },
         "small.json: images[\"a\"].file: must be relative to the skeleton file"},
        {[](json& j) { j["images"]["b"]["file"] = "b.gif"; },
         "small.json: images[\"b\"].file: must be an .svg or .png file"},
        {[](json& j) { j["skins"]["short"]["hat"] = json::object(); },
         "small.json: skins[\"short\"][\"hat\"]: no slot named \"hat\""},
        {[](json& j) { j["skins"]["short"]["hair"]["hair"]["image"] = "c"; },
         "small.json: skins[\"short\"][\"hair\"][\"hair\"].image: no image named \"c\""},
        {[](json& j) { j["skins"]["short"]["hair"]["hair"]["type"] = "clip"; },
         "small.json: skins[\"short\"][\"hair\"][\"hair\"].type: must be region or mesh"},
        {[](json& j) {
             // Six numbers make three vertices, so valid indices are 0 to 2. The 3 is the first
             // value out of range and sits at position 2 of the list, which is the index the
             // message gives.
             j["skins"]["short"]["hair"]["hair"] = json::parse(
                 R"({"type": "mesh", "image": "b", "vertices": [0, 0, 1, 0, 1, 1], "uvs": [0, 0, 1, 0, 1, 1],
                     "triangles": [0, 1, 3]})");
         },
         "small.json: skins[\"short\"][\"hair\"][\"hair\"].triangles[2]: must be the index of one of the vertices"},
        {[](json& j) {
             // Three vertices need three uv pairs; the four numbers here make only two.
             j["skins"]["short"]["hair"]["hair"] = json::parse(
                 R"({"type": "mesh", "image": "b", "vertices": [0, 0, 1, 0, 1, 1], "uvs": [0, 0, 1, 0],
                     "triangles": [0, 1, 2]})");
         },
         "small.json: skins[\"short\"][\"hair\"][\"hair\"].uvs: must hold one pair per vertex"},
        {[](json& j) { j["animations"]["slide"]["bones"]["arm"]["translate"][2]["time"] = 0.5; },
         "small.json: animations[\"slide\"].bones[\"arm\"].translate[2].time: must not come before the key above it"},
        {[](json& j) { j["animations"]["slide"]["bones"]["leg"] = json::object(); },
         "small.json: animations[\"slide\"].bones[\"leg\"]: no bone named \"leg\""},
        {[](json& j) { j["animations"]["turn"]["bones"]["arm"]["rotate"][0]["curve"] = "bouncy"; },
         "small.json: animations[\"turn\"].bones[\"arm\"].rotate[0].curve: must be linear, stepped or smooth"},
        {[](json& j) { j["animations"]["turn"]["bones"]["arm"]["rotate"] = json::array(); },
         "small.json: animations[\"turn\"].bones[\"arm\"].rotate: must hold at least one key"},
        {[](json& j) { j["animations"]["sparkle"]["duration"] = 1; },
         "small.json: animations[\"sparkle\"].duration: must not end before the last key"},
        {[](json& j) { j["animations"]["fade"]["slots"]["hair"]["color"][1].erase("color"); },
         "small.json: animations[\"fade\"].slots[\"hair\"].color[1].color: is missing"},
        {[](json& j) { j["layers"][1]["animations"][0] = "wave"; },
         "small.json: layers[1].animations[0]: no animation named \"wave\""},
        {[](json& j) { j["layers"][1]["weight"] = 2; }, "small.json: layers[1].weight: must lie in 0..1"},
        {[](json& j) { j = json::array(); }, "small.json: (top level): must be a JSON object"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that one case's fault cannot be reported in place of the
        // next one's.
        auto json = SmallSkeleton();
        c.spoil(json);
        // Only the format error is caught. Another exception type would leave the loop and fail
        // the test with the remaining cases not run.
        try {
            Load(json);
            // Reached only when Load accepts the spoiled document. The failure is recorded without
            // leaving the loop, so the later cases still run.
            ADD_FAILURE() << "accepted; expected " << c.message;
        } catch (const SkeletonFormatError& error) {
            // Compares the characters; a plain equality check on two C strings would compare their
            // addresses.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(SkeletonFormat, UnreadableFilesAreFormatErrorsToo) {
    // The text breaks off after a key, so the JSON itself is malformed. This line proves that the
    // error is thrown; the try block below, which would pass quietly without a throw, looks at its
    // wording.
    EXPECT_THROW(SkeletonReader::Parse("{\"canvas\": ", "broken.json"), SkeletonFormatError);
    try {
        SkeletonReader::Parse("{\"canvas\": ", "broken.json");
    } catch (const SkeletonFormatError& error) {
        // A search from the back that may start no later than position 0 can match only at the
        // very beginning, so this is a prefix test. The byte offset that follows is left open.
        EXPECT_EQ(std::string(error.what()).rfind("broken.json: byte ", 0), 0u) << error.what();
    }
    // Well-formed, but with a number that no float holds.
    EXPECT_THROW(SkeletonReader::Parse(R"({"canvas": {"width": 1e999}})", "huge.json"), SkeletonFormatError);
    // A file that cannot be opened gives the same exception type as bad content, so a caller needs
    // one handler for both.
    EXPECT_THROW(SkeletonReader::ReadFile("no/such/skeleton.json"), SkeletonFormatError);
}

} // namespace
} // namespace skeleton

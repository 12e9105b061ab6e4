/*
 * Parses a skeleton's JSON text into a SkeletonData and stops at the first problem with a
 * SkeletonFormatError that names the file and the field. Sections are read in order of dependence,
 * because names become indices into lists already filled: bones before slots, images and slots
 * before skins, animations before layers. Helpers check a value's kind before it is used and carry
 * its path along for the message. The data is changed only while it is being read; callers receive
 * it as const.
 */
#include "platform/skeleton/SkeletonReader.h"

#include "platform/skeleton/SkeletonFormatError.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

namespace skeleton {

namespace {

using Json = nlohmann::json;

// For names chosen in the skeleton file, such as images["arm.left"]. The quotes keep a dot inside
// a name from looking like a step in the path.
std::string Member(const std::string& path, const std::string& name) {
    return path + "[\"" + name + "\"]";
}
// Joins a fixed field name: "slots[2]" and "bone" give "slots[2].bone". An empty path stands for
// the top level, where the name is used alone.
std::string Field(const std::string& path, const char* name) {
    return path.empty() ? name : path + "." + name;
}
std::string Item(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

/// Reads one file into SkeletonData, keeping the file name for every error.
class Reader {
public:
    // The file name is stored before anything is read because Fail takes it from _data.
    explicit Reader(const std::string& file) : _data(std::make_shared<SkeletonData>()) { _data->file = file; }

    // Meant for one call per Reader, since the sections append to the same _data. Canvas and bones
    // are required; the other sections arrive as pointers that are null when absent, which leaves
    // their lists empty.
    std::shared_ptr<const SkeletonData> Read(const Json& root) {
        Expect(root.is_object(), "", "must be a JSON object");
        AllowOnly(root, "", {"canvas", "images", "bones", "slots", "skins", "animations", "layers"});
        ReadCanvas(Require(root, "", "canvas"));
        ReadImages(Optional(root, "images"));
        ReadBones(Require(root, "", "bones"));
        ReadSlots(Optional(root, "slots"));
        ReadSkins(Optional(root, "skins"));
        ReadAnimations(Optional(root, "animations"));
        ReadLayers(Optional(root, "layers"));
        return _data;
    }

private:
    std::shared_ptr<SkeletonData> _data;

    // An empty field would leave a gap in the message, so it becomes "(top level)", as in
    // "hero.json: (top level): must be a JSON object".
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw SkeletonFormatError(_data->file, field.empty() ? "(top level)" : field, problem);
    }
    // The arguments are evaluated before the check, whether it passes or not, so a message
    // expression must be valid in both cases.
    void Expect(bool condition, const std::string& field, const std::string& problem) const {
        if (!condition) {
            Fail(field, problem);
        }
    }

    // Makes a misspelt field an error instead of a silently used default. The value must already
    // be known to be an object, so callers check that first.
    void AllowOnly(const Json& object, const std::string& path, std::initializer_list<const char*> names) const {
        for (const auto& [key, value] : object.items()) {
            const bool known = std::any_of(names.begin(), names.end(), [&key](const char* n) { return key == n; });
            Expect(known, Field(path, key.c_str()), "is not a field of this format");
        }
    }

    // The pointer leads into the parsed document and is valid only as long as that is. A field
    // written as null counts as present, so it reaches the caller's type check instead of taking
    // the default.
    static const Json* Optional(const Json& object, const char* name) {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    }
    // Expect throws when the field is absent, so the dereference after it never sees null.
    const Json& Require(const Json& object, const std::string& path, const char* name) const {
        const Json* value = Optional(object, name);
        Expect(value != nullptr, Field(path, name), "is missing");
        return *value;
    }
    // Returns its argument so that the check can wrap a lookup in one expression; Array does the
    // same.
    const Json& Object(const Json& value, const std::string& path) const {
        Expect(value.is_object(), path, "must be an object");
        return value;
    }
    const Json& Array(const Json& value, const std::string& path) const {
        Expect(value.is_array(), path, "must be an array");
        return value;
    }

    // The range is checked as a double, before narrowing. The bound of 1e30 lies well under the
    // largest float, about 3.4e38, so the cast cannot produce infinity; 1e35 is refused here.
    float Number(const Json& value, const std::string& path) const {
        Expect(value.is_number(), path, "must be a number");
        const double number = value.get<double>();
        Expect(std::isfinite(number) && std::abs(number) < 1e30, path, "must be a finite number");
        return static_cast<float>(number);
    }
    // The fallback serves only a missing field. One that is present with the wrong type still
    // fails.
    float Number(const Json& object, const std::string& path, const char* name, float fallback) const {
        const Json* value = Optional(object, name);
        return value == nullptr ? fallback : Number(*value, Field(path, name));
    }
    // Compares after narrowing, so a value such as 1e-60, which becomes 0 as a float, is refused
    // along with true zeros and negatives.
    float Positive(const Json& object, const std::string& path, const char* name) const {
        const float value = Number(Require(object, path, name), Field(path, name));
        Expect(value > 0.0f, Field(path, name), "must be above 0");
        return value;
    }

    std::string Text(const Json& value, const std::string& path) const {
        Expect(value.is_string(), path, "must be a text");
        std::string text = value.get<std::string>();
        Expect(!text.empty(), path, "must not be empty");
        return text;
    }

    // Two digits make one channel, scaled from 0..255 to 0..1. In "ffd8b0", d8 is 216, or about
    // 0.847.
    Colour ReadColour(const Json& value, const std::string& path) const {
        Expect(value.is_string(), path, "must be a colour text such as \"ffd8b0\" or \"ffd8b0cc\"");
        const std::string text = value.get<std::string>();
        // Digits are checked before std::stoi runs, since it would accept a sign or stop early at
        // a stray character.
        const bool hex = std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(c) != 0; });
        Expect(hex && (text.size() == 6 || text.size() == 8), path,
               "must be six or eight hexadecimal digits (rrggbb or rrggbbaa)");
        // Alpha starts at digit 6. With six digits, 6 + 2 exceeds the length and the channel is 1,
        // fully opaque; with "ffd8b0cc" it is 204 / 255 = 0.8.
        const auto channel = [&text](std::size_t i) {
            return i + 2 <= text.size() ? static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f : 1.0f;
        };
        return {channel(0), channel(2), channel(4), channel(6)};
    }
    // A missing colour becomes Colour{}, the same value that SkeletonDrawer takes to mean no tint.
    Colour OptionalColour(const Json& object, const std::string& path, const char* name) const {
        const Json* value = Optional(object, name);
        return value == nullptr ? Colour{} : ReadColour(*value, Field(path, name));
    }

    // Has to run before the new item is added, or the item would clash with itself. Only the array
    // sections need it: a parsed JSON object holds a key once.
    template <typename Items> void ExpectUnique(const Items& items, const std::string& name, const std::string& path) {
        const bool taken = std::any_of(items.begin(), items.end(), [&name](const auto& i) { return i.name == name; });
        Expect(!taken, path, "\"" + name + "\" is used twice");
    }

    // The result is a position in _data->images, so that list must be complete and keep its order
    // from here on.
    int ImageIndex(const Json& value, const std::string& path) const {
        const std::string name = Text(value, path);
        const auto& images = _data->images;
        const auto found =
            std::find_if(images.begin(), images.end(), [&name](const auto& i) { return i.name == name; });
        Expect(found != images.end(), path, "no image named \"" + name + "\"");
        return static_cast<int>(found - images.begin());
    }
    // Finds only bones read so far, which is why slots and animations come after the bone list.
    int BoneIndex(const std::string& name, const std::string& path) const {
        const int bone = _data->FindBone(name);
        Expect(bone >= 0, path, "no bone named \"" + name + "\"");
        return bone;
    }
    int SlotIndex(const std::string& name, const std::string& path) const {
        const int slot = _data->FindSlot(name);
        Expect(slot >= 0, path, "no slot named \"" + name + "\"");
        return slot;
    }

    // The size must be above 0, while x and y may have either sign. SkeletonDrawer takes x and y
    // as the centre of the canvas, not a corner.
    void ReadCanvas(const Json& value) {
        const std::string path = "canvas";
        Object(value, path);
        AllowOnly(value, path, {"width", "height", "x", "y"});
        _data->canvas = {Positive(value, path, "width"), Positive(value, path, "height"), Number(value, path, "x", 0),
                         Number(value, path, "y", 0)};
    }

    // The JSON library keeps object keys sorted, so image indices follow the names and not the
    // order in the file: "tail" written before "arm" still gives arm 0 and tail 1. Textures have
    // to be matched to images through the finished list.
    void ReadImages(const Json* images) {
        if (images == nullptr) {
            return;
        }
        Object(*images, "images");
        for (const auto& [name, value] : images->items()) {
            const std::string path = Member("images", name);
            Object(value, path);
            AllowOnly(value, path, {"file", "width", "height"});
            ImageData image{name, Text(Require(value, path, "file"), Field(path, "file")),
                            Positive(value, path, "width"), Positive(value, path, "height")};
            CheckImageFile(image.file, Field(path, "file"));
            _data->images.push_back(std::move(image));
        }
    }

    /// Image files stay in the skeleton's folder or below it, so a file can name nothing else on the machine.
    void CheckImageFile(const std::string& file, const std::string& path) const {
        const std::filesystem::path relative(file);
        Expect(!relative.is_absolute() && !relative.has_root_name(), path, "must be relative to the skeleton file");
        // Compares whole path components. "a..b.png" passes, while "parts/../head.png" is refused
        // even though it ends up back in the folder.
        for (const auto& part : relative) {
            Expect(part != "..", path, "must not leave the skeleton file's folder");
        }
        // The comparison is case sensitive, so "head.PNG" is refused.
        const std::string extension = relative.extension().string();
        Expect(extension == ".svg" || extension == ".png", path, "must be an .svg or .png file");
    }

    // Parents must precede their children, so a bone's parent index is lower than its own. That
    // rules out cycles and lets one forward pass meet every parent before its children.
    void ReadBones(const Json& bones) {
        Array(bones, "bones");
        Expect(!bones.empty(), "bones", "must hold at least the root bone");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const std::string path = Item("bones", i);
            const Json& value = Object(bones[i], path);
            AllowOnly(value, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            BoneData bone;
            bone.name = Text(Require(value, path, "name"), Field(path, "name"));
            ExpectUnique(_data->bones, bone.name, Field(path, "name"));
            const Json* parent = Optional(value, "parent");
            // The root's parent field keeps BoneData's default. Naming a parent here is an error
            // even if such a bone follows.
            if (i == 0) {
                Expect(parent == nullptr, Field(path, "parent"), "the first bone is the root and has no parent");
            } else {
                Expect(parent != nullptr, Field(path, "parent"), "is missing (only the first bone is a root)");
                const std::string parentName = Text(*parent, Field(path, "parent"));
                // The bone being read is not in the list yet, so one that names itself as parent
                // fails like one that names a later bone. With root and arm already read, a hand
                // under "arm" gets parent 1.
                bone.parent = _data->FindBone(parentName);
                Expect(bone.parent >= 0, Field(path, "parent"),
                       "no bone named \"" + parentName + "\" before this one (parents come first)");
            }
            // Omitted fields leave the bone unmoved, unturned and at scale 1. Zero and negative
            // scales are accepted.
            bone.x = Number(value, path, "x", 0);
            bone.y = Number(value, path, "y", 0);
            bone.rotation = Number(value, path, "rotation", 0);
            bone.scaleX = Number(value, path, "scaleX", 1);
            bone.scaleY = Number(value, path, "scaleY", 1);
            _data->bones.push_back(std::move(bone));
        }
    }

    // The last name is tested by Expect instead of another branch, so any unknown text ends in the
    // message listing the choices. A new mode also needs a larger BlendModeCount in
    // SkeletonDrawer.
    BlendMode ReadBlend(const Json& object, const std::string& path) const {
        const Json* value = Optional(object, "blend");
        if (value == nullptr) {
            return BlendMode::Normal;
        }
        const std::string name = Text(*value, Field(path, "blend"));
        if (name == "normal") {
            return BlendMode::Normal;
        }
        if (name == "additive") {
            return BlendMode::Additive;
        }
        if (name == "multiply") {
            return BlendMode::Multiply;
        }
        Expect(name == "screen", Field(path, "blend"), "must be normal, additive, multiply or screen");
        return BlendMode::Screen;
    }

    // Slots keep the order of the file's array, and skins and animations refer to them by that
    // position.
    void ReadSlots(const Json* slots) {
        if (slots == nullptr) {
            return;
        }
        Array(*slots, "slots");
        for (std::size_t i = 0; i < slots->size(); ++i) {
            const std::string path = Item("slots", i);
            const Json& value = Object((*slots)[i], path);
            AllowOnly(value, path, {"name", "bone", "color", "attachment", "blend"});
            SlotData slot;
            slot.name = Text(Require(value, path, "name"), Field(path, "name"));
            ExpectUnique(_data->slots, slot.name, Field(path, "name"));
            slot.bone = BoneIndex(Text(Require(value, path, "bone"), Field(path, "bone")), Field(path, "bone"));
            slot.colour = OptionalColour(value, path, "color");
            // Null and a missing field mean the same here: no attachment is set. A given name is
            // stored without a lookup, since the skins that define attachments are read later.
            if (const Json* attachment = Optional(value, "attachment"); attachment && !attachment->is_null()) {
                slot.attachment = Text(*attachment, Field(path, "attachment"));
            }
            slot.blend = ReadBlend(value, path);
            _data->slots.push_back(std::move(slot));
        }
    }

    // Reads a flat list of alternating x and y: [0, 0, 4, 0, 4, 2] gives three points. An empty
    // list passes here, so a caller that needs points must check the count.
    std::vector<Vec2> Points(const Json& object, const std::string& path, const char* name) const {
        const std::string field = Field(path, name);
        const Json& values = Array(Require(object, path, name), field);
        // The even count is what makes values[i + 1] exist on the last round of the loop.
        Expect(values.size() % 2 == 0, field, "must hold pairs of numbers");
        std::vector<Vec2> points;
        for (std::size_t i = 0; i < values.size(); i += 2) {
            points.push_back({Number(values[i], Item(field, i)), Number(values[i + 1], Item(field, i + 1))});
        }
        return points;
    }

    // Builds a rectangle as four vertices and two triangles, the same form that ReadMesh produces.
    // The pose is worked into the vertices, so it is not kept separately.
    Attachment ReadRegion(const Json& value, const std::string& path) const {
        AllowOnly(value, path, {"type", "image", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"});
        Attachment region;
        region.image = ImageIndex(Require(value, path, "image"), Field(path, "image"));
        const ImageData& image = _data->images[region.image];
        // Without a size of its own, the region takes the size given for its image; width and
        // height fall back independently.
        const float width = Optional(value, "width") ? Positive(value, path, "width") : image.width;
        const float height = Optional(value, "height") ? Positive(value, path, "height") : image.height;
        const Affine place = Affine::FromPose(Number(value, path, "x", 0), Number(value, path, "y", 0),
                                              Number(value, path, "rotation", 0), Number(value, path, "scaleX", 1),
                                              Number(value, path, "scaleY", 1));
        // Half sizes centre the rectangle on its origin before the pose applies. A 40 by 20 region
        // with x 5 and no other pose spans -15 to 25 across and -10 to 10 up.
        const float w = width / 2;
        const float h = height / 2;
        region.vertices = {place.Apply({-w, -h}), place.Apply({w, -h}), place.Apply({w, h}), place.Apply({-w, h})};
        // Corners start at the bottom left, and the bottom ones have v 1: image textures count v
        // from the top, unlike the render texture quad in SkeletonDrawer. Changing the order of
        // the vertices means changing this list with it.
        region.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        region.indices = {0, 1, 2, 2, 3, 0};
        region.colour = OptionalColour(value, path, "color");
        return region;
    }

    // Vertices are stored as written. A mesh has no position, rotation or scale fields, and
    // AllowOnly refuses them.
    Attachment ReadMesh(const Json& value, const std::string& path) const {
        AllowOnly(value, path, {"type", "image", "vertices", "uvs", "triangles", "color"});
        Attachment mesh;
        mesh.image = ImageIndex(Require(value, path, "image"), Field(path, "image"));
        mesh.vertices = Points(value, path, "vertices");
        mesh.uvs = Points(value, path, "uvs");
        Expect(mesh.vertices.size() >= 3, Field(path, "vertices"), "must hold at least three points");
        // Indices are stored as uint16_t, and with this limit the highest one is 65534, which
        // fits.
        Expect(mesh.vertices.size() <= 65535, Field(path, "vertices"), "must hold at most 65535 points");
        Expect(mesh.uvs.size() == mesh.vertices.size(), Field(path, "uvs"), "must hold one pair per vertex");
        const std::string field = Field(path, "triangles");
        const Json& triangles = Array(Require(value, path, "triangles"), field);
        Expect(!triangles.empty() && triangles.size() % 3 == 0, field, "must hold three vertex indices per triangle");
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const Json& index = triangles[i];
            // The integer test comes first so that get is not called on a text or other kind; 1.0
            // is refused too, because it is parsed as a floating-point number. The range test then
            // makes the cast below lossless and keeps triangles within the vertices.
            Expect(index.is_number_integer() && index.get<long long>() >= 0 &&
                       index.get<long long>() < static_cast<long long>(mesh.vertices.size()),
                   Item(field, i), "must be the index of one of the vertices");
            mesh.indices.push_back(static_cast<uint16_t>(index.get<long long>()));
        }
        mesh.colour = OptionalColour(value, path, "color");
        return mesh;
    }

    // Skins nest three levels of names: skin, then slot, then attachment. Slot names are resolved
    // to indices here, while attachment names stay text, as slots and animation keys refer to them
    // that way.
    void ReadSkins(const Json* skins) {
        if (skins == nullptr) {
            return;
        }
        Object(*skins, "skins");
        for (const auto& [skinName, slots] : skins->items()) {
            const std::string skinPath = Member("skins", skinName);
            Object(slots, skinPath);
            Skin skin(skinName);
            for (const auto& [slotName, attachments] : slots.items()) {
                const std::string slotPath = Member(skinPath, slotName);
                const int slot = SlotIndex(slotName, slotPath);
                Object(attachments, slotPath);
                for (const auto& [attachmentName, value] : attachments.items()) {
                    const std::string path = Member(slotPath, attachmentName);
                    Object(value, path);
                    const Json* type = Optional(value, "type");
                    // A missing type means region. The kind also decides which fields are allowed,
                    // so a region with "vertices" fails in ReadRegion.
                    const std::string kind = type == nullptr ? "region" : Text(*type, Field(path, "type"));
                    Expect(kind == "region" || kind == "mesh", Field(path, "type"), "must be region or mesh");
                    auto attachment = std::make_shared<const Attachment>(kind == "region" ? ReadRegion(value, path)
                                                                                          : ReadMesh(value, path));
                    skin.SetAttachment(slot, attachmentName, std::move(attachment));
                }
            }
            _data->skins.push_back(std::move(skin));
        }
    }

    // A key without a curve is linear. As in ReadBlend, the last name is tested by Expect so that
    // unknown text gets the full list of choices.
    Curve ReadCurve(const Json& key, const std::string& path) const {
        const Json* value = Optional(key, "curve");
        if (value == nullptr) {
            return Curve::Linear;
        }
        const std::string name = Text(*value, Field(path, "curve"));
        if (name == "linear") {
            return Curve::Linear;
        }
        if (name == "stepped") {
            return Curve::Stepped;
        }
        Expect(name == "smooth", Field(path, "curve"), "must be linear, stepped or smooth");
        return Curve::Smooth;
    }

    /// Calls read(key, path, time) for each key, checking that times start at 0 or later and never go back.
    template <typename Read> float ReadKeys(const Json& keys, const std::string& path, Read read) const {
        Array(keys, path);
        Expect(!keys.empty(), path, "must hold at least one key");
        // Starting at 0 lets the first key pass the order check at any time from 0 on.
        float last = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string keyPath = Item(path, i);
            Object(keys[i], keyPath);
            // A missing time counts as 0, so it can be left out only while no earlier key has a
            // time above 0.
            const float time = Number(keys[i], keyPath, "time", 0);
            Expect(time >= 0.0f, Field(keyPath, "time"), "must not be negative");
            // Equal times are allowed. Keys at 0, 0.5, 0.5 and 1 pass, and the result is 1.
            Expect(time >= last, Field(keyPath, "time"), "must not come before the key above it");
            last = time;
            // Called only once the time has been accepted, so the callback can append its key and
            // the list stays sorted.
            read(keys[i], keyPath, time);
        }
        return last;
    }

    // Appends to the animation and returns the latest key time, from which ReadAnimations works
    // out the duration. With no timelines the result is 0.
    float ReadBoneTimelines(const Json& bones, const std::string& path, Animation& animation) const {
        float end = 0.0f;
        Object(bones, path);
        for (const auto& [boneName, timelines] : bones.items()) {
            const std::string bonePath = Member(path, boneName);
            const int bone = BoneIndex(boneName, bonePath);
            Object(timelines, bonePath);
            AllowOnly(timelines, bonePath, {"translate", "rotate", "scale"});
            for (const auto& [propertyName, keys] : timelines.items()) {
                // A bone with both "translate" and "rotate" gets two separate timelines that share
                // its index.
                BoneTimeline timeline;
                timeline.bone = bone;
                // AllowOnly above has left just three names, so whatever is neither translate nor
                // rotate must be scale. A new property has to be added in both places.
                timeline.property = propertyName == "translate" ? BoneTimeline::Property::Translate
                                    : propertyName == "rotate"  ? BoneTimeline::Property::Rotate
                                                                : BoneTimeline::Property::Scale;
                const bool rotate = timeline.property == BoneTimeline::Property::Rotate;
                // The value of an omitted x or y: 1 for scale, so that leaving out one axis does
                // not flatten the bone, and 0 for an offset.
                const float fallback = timeline.property == BoneTimeline::Property::Scale ? 1.0f : 0.0f;
                end = std::max(end, ReadKeys(keys, Field(bonePath, propertyName.c_str()),
                                             [&](const Json& key, const std::string& keyPath, float time) {
                                                 if (rotate) {
                                                     AllowOnly(key, keyPath, {"time", "angle", "curve"});
                                                     // A rotation key keeps its angle in the first value;
                                                     // the second is unused and stays 0.
                                                     timeline.keys.push_back({time, Number(key, keyPath, "angle", 0),
                                                                              0.0f, ReadCurve(key, keyPath)});
                                                 } else {
                                                     AllowOnly(key, keyPath, {"time", "x", "y", "curve"});
                                                     timeline.keys.push_back({time, Number(key, keyPath, "x", fallback),
                                                                              Number(key, keyPath, "y", fallback),
                                                                              ReadCurve(key, keyPath)});
                                                 }
                                             }));
                // Moved only after ReadKeys has returned, because the callback fills timeline.keys
                // by reference.
                animation.bones.push_back(std::move(timeline));
            }
        }
        return end;
    }

    // Works like ReadBoneTimelines, with the same returned end time, but looks up its two
    // properties by name instead of looping over them.
    float ReadSlotTimelines(const Json& slots, const std::string& path, Animation& animation) const {
        float end = 0.0f;
        Object(slots, path);
        for (const auto& [slotName, timelines] : slots.items()) {
            const std::string slotPath = Member(path, slotName);
            const int slot = SlotIndex(slotName, slotPath);
            Object(timelines, slotPath);
            AllowOnly(timelines, slotPath, {"color", "attachment"});
            if (const Json* keys = Optional(timelines, "color")) {
                SlotColourTimeline timeline{slot, {}};
                end = std::max(
                    end, ReadKeys(*keys, Field(slotPath, "color"),
                                  [&](const Json& key, const std::string& keyPath, float time) {
                                      // The colour is required in each key, unlike x, y or angle:
                                      // there is no fallback to fill in.
                                      AllowOnly(key, keyPath, {"time", "color", "curve"});
                                      timeline.keys.push_back(
                                          {time, ReadColour(Require(key, keyPath, "color"), Field(keyPath, "color")),
                                           ReadCurve(key, keyPath)});
                                  }));
                animation.colours.push_back(std::move(timeline));
            }
            if (const Json* keys = Optional(timelines, "attachment")) {
                SlotAttachmentTimeline timeline{slot, {}};
                end = std::max(end, ReadKeys(*keys, Field(slotPath, "attachment"),
                                             [&](const Json& key, const std::string& keyPath, float time) {
                                                 // No curve is allowed, since attachment names cannot
                                                 // be blended from one to the next.
                                                 AllowOnly(key, keyPath, {"time", "name"});
                                                 // The name must be written out, even to show
                                                 // nothing: null becomes an empty optional, while a
                                                 // key that lacks the field is an error. Names are
                                                 // not looked up in the skins.
                                                 const Json& name = Require(key, keyPath, "name");
                                                 timeline.keys.push_back(
                                                     {time, name.is_null()
                                                                ? std::nullopt
                                                                : std::optional(Text(name, Field(keyPath, "name")))});
                                             }));
                animation.attachments.push_back(std::move(timeline));
            }
        }
        return end;
    }

    // Like images, animations are stored in name order, and layers refer to them by that position.
    void ReadAnimations(const Json* animations) {
        if (animations == nullptr) {
            return;
        }
        Object(*animations, "animations");
        for (const auto& [name, value] : animations->items()) {
            const std::string path = Member("animations", name);
            Object(value, path);
            AllowOnly(value, path, {"duration", "bones", "slots"});
            Animation animation;
            animation.name = name;
            float end = 0.0f;
            if (const Json* bones = Optional(value, "bones")) {
                end = std::max(end, ReadBoneTimelines(*bones, Field(path, "bones"), animation));
            }
            if (const Json* slots = Optional(value, "slots")) {
                end = std::max(end, ReadSlotTimelines(*slots, Field(path, "slots"), animation));
            }
            // Without a duration, the animation ends at its last key, or at 0 when it has none.
            // With a last key at 1.5, a duration of 2 is accepted and one of 1 is refused.
            animation.duration = Number(value, path, "duration", end);
            // Both sides went through the same narrowing to float, so a duration of 1.1 matches a
            // key at 1.1 exactly.
            Expect(animation.duration >= end, Field(path, "duration"), "must not end before the last key");
            _data->animations.push_back(std::move(animation));
        }
    }

    // Layers keep the order of the file's array. An animation may appear in several layers, and a
    // layer's list may be empty.
    void ReadLayers(const Json* layers) {
        if (layers == nullptr) {
            return;
        }
        Array(*layers, "layers");
        for (std::size_t i = 0; i < layers->size(); ++i) {
            const std::string path = Item("layers", i);
            const Json& value = Object((*layers)[i], path);
            AllowOnly(value, path, {"name", "weight", "animations"});
            LayerData layer;
            layer.name = Text(Require(value, path, "name"), Field(path, "name"));
            ExpectUnique(_data->layers, layer.name, Field(path, "name"));
            // Only the first layer has full weight by default. Later ones start at 0 unless the
            // file gives them a weight.
            layer.weight = Number(value, path, "weight", i == 0 ? 1.0f : 0.0f);
            Expect(layer.weight >= 0.0f && layer.weight <= 1.0f, Field(path, "weight"), "must lie in 0..1");
            const std::string field = Field(path, "animations");
            const Json& names = Array(Require(value, path, "animations"), field);
            for (std::size_t a = 0; a < names.size(); ++a) {
                const std::string animationName = Text(names[a], Item(field, a));
                const Animation* animation = _data->FindAnimation(animationName);
                Expect(animation != nullptr, Item(field, a), "no animation named \"" + animationName + "\"");
                // Subtracting the start of the list turns the found pointer into an index, which
                // stays valid if the list is moved. It depends on the animations being complete
                // and in their final order by now.
                layer.animations.push_back(static_cast<int>(animation - _data->animations.data()));
            }
            _data->layers.push_back(std::move(layer));
        }
    }
};

} // namespace

// The file name serves only for messages, so text from any source can be parsed.
std::shared_ptr<const SkeletonData> SkeletonReader::Parse(std::string_view text, const std::string& fileName) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parse_error handler has to come before the one for its base class, Json::exception,
        // which would otherwise catch it and lose the byte position.
        throw SkeletonFormatError(fileName, "byte " + std::to_string(error.byte), "is not valid JSON");
    } catch (const Json::exception& error) {
        // Well-formed but unreadable, such as a number beyond any float ("1e999").
        throw SkeletonFormatError(fileName, "(file)", std::string("is not valid JSON: ") + error.what());
    }
    // Runs outside the try block, so errors raised by Reader reach the caller unchanged.
    return Reader(fileName).Read(root);
}

std::shared_ptr<const SkeletonData> SkeletonReader::ReadFile(const std::string& path) {
    // Binary mode leaves line endings alone, so the byte position in a parse error matches the
    // file on disk.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw SkeletonFormatError(path, "(file)", "cannot be opened");
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then reports as invalid JSON.
    text << file.rdbuf();
    return Parse(text.str(), path);
}

} // namespace skeleton

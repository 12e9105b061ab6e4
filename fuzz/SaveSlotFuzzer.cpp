// Save slots: a slot file loaded into the story engine, which then plays on from the state it restored.

#include "FuzzTarget.h"
#include "StoryFixture.h"
#include "base/DurableFile.h"
#include "platform/script/SlotLoadError.h"

#include <fstream>

namespace {

constexpr const char* Slot = "fuzz";
constexpr int FramesToLoad = 600;

fuzz::StoryFixture* g_story = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    g_story = new fuzz::StoryFixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& engine = g_story->GetEngine();
    const auto path = engine.State().Slots().PathOf(Slot);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto load = engine.State().LoadGame(Slot);
    for (int frame = 0; frame < FramesToLoad && !load.IsDone(); ++frame) {
        g_story->Frames(1);
    }
    if (!load.IsDone()) {
        fuzz::Fault("a slot load never ended");
    }
    bool loaded = true;
    try {
        load.Result();
    } catch (const script::SlotLoadError&) {
        loaded = false;
    }
    if (loaded) {
        // The story goes on from what the slot holds, as it would on screen.
        g_story->Frames(30);
        engine.Input().Continue();
        g_story->Frames(30);
        // And what it now holds saves as a slot that loads again.
        auto save = engine.State().SaveGame(Slot);
        for (int frame = 0; frame < FramesToLoad && !save.IsDone(); ++frame) {
            base::DurableFile::WaitForWrites(std::chrono::seconds(1));
            g_story->Frames(1);
        }
        save.Result();
        auto again = engine.State().LoadGame(Slot);
        for (int frame = 0; frame < FramesToLoad && !again.IsDone(); ++frame) {
            g_story->Frames(1);
        }
        if (!again.IsDone()) {
            fuzz::Fault("a slot the engine saved never loaded");
        }
        try {
            again.Result();
        } catch (const script::SlotLoadError& error) {
            fuzz::Fault(std::string("a slot the engine saved does not load: ") + error.what());
        }
    }
    g_story->Restart();
    return 0;
}

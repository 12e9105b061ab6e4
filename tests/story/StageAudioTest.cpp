/*
 * Checks music, sounds, fades and pauses by reading samples straight from the mixer, with no sound
 * hardware. Two separate times are at work: Run steps the frame clock, which moves the fades,
 * while Listen pulls samples, which moves the position within the clips. A test can therefore
 * finish a fade without using up a sound, or play a clip to its end without a frame. Because the
 * clips hold one constant value, a sample divided by that value gives the sum of the playing
 * gains. The last test resolves names against the program's own content instead.
 */
#include "story/stage/StageAudio.h"

#include "base/FrameClock.h"
#include "base/TestSupport.h"
#include "platform/assets/ContentManifest.h"
#include "story/stage/StageFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace story {
namespace {

using namespace std::chrono_literals;
using Kind = StageAudio::Kind;

constexpr int ClipRate = 16000;
constexpr int StreamRate = 32000; // twice the clips' rate, so every clip is resampled
constexpr float Level = 0.5f;     // every test clip holds this one value

/// A player on a hand-stepped clock with clips written as WAV files, and a stand-in for the sound device that
/// takes a mono float stream, so a sample read from the mixer is the sum of the gains times `Level`.
class StageAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.Reset();
        // The one-second clips stand for music that outlasts a check, and the 0.1 s ones end or
        // loop within a single Listen.
        Clip("Theme", 1.0);
        Clip("Tension", 1.0);
        Clip("Short", 0.1);
        Clip("Bell", 0.1);
        QFile broken(folder.filePath("Broken.wav"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a sound at all, just some text that is long enough to be read");
        // Registered like the others, so the name resolves and the failure comes from reading the
        // file. "Missing" is in no list and fails a step earlier.
        files["Broken"] = broken.fileName();
    }

    /// Writes a mono 16-bit WAV of `seconds` at the level.
    void Clip(const QString& name, double seconds) {
        // At 16000 frames a second and two bytes each, the 0.1 s Bell has 1600 frames and 3200
        // bytes of data.
        const auto frames = static_cast<quint32>(seconds * ClipRate);
        QByteArray data(static_cast<qsizetype>(frames) * 2, '\0');
        for (qsizetype i = 0; i < data.size(); i += 2) {
            // 0.5 * 32767 is cut to 16383, slightly less than half of full scale, so loudness can
            // only be compared within a tolerance.
            qToLittleEndian<qint16>(static_cast<qint16>(Level * 32767), data.data() + i);
        }
        QByteArray header;
        const auto u32 = [&header](quint32 value) {
            char bytes[4];
            qToLittleEndian(value, bytes);
            header.append(bytes, 4);
        };
        const auto u16 = [&header](quint16 value) {
            char bytes[2];
            qToLittleEndian(value, bytes);
            header.append(bytes, 2);
        };
        header.append("RIFF");
        // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and
        // 8 for the data chunk's head make 36, plus the samples. For Bell that is 3236.
        u32(36 + static_cast<quint32>(data.size()));
        header.append("WAVEfmt ");
        u32(16);
        u16(1); // integer samples
        u16(1);
        u32(ClipRate);
        u32(ClipRate * 2);
        u16(2);
        u16(16);
        header.append("data");
        u32(static_cast<quint32>(data.size()));
        QFile file(folder.filePath(name + ".wav"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(header + data);
        files[name.toStdString()] = file.fileName();
    }

    StageAudio::Resolve Resolver() {
        // Looks the name up when called, not when built. This matters because `audio` gets its
        // resolver during construction, before SetUp has filled `files`. The kind is ignored, so a
        // name resolves for music and sounds alike.
        return [this](const std::string& name, Kind) -> std::optional<QString> {
            const auto found = files.find(name);
            return found != files.end() ? std::optional(found->second) : std::nullopt;
        };
    }
    StageAudio::OpenDevice Device(bool present) {
        return [this, present](SoundMixer& mixer) -> std::unique_ptr<QObject> {
            // Counted before the outcome is known, so an attempt that finds no device counts as
            // well. The plain QObject merely stands for an open device, and null means there is
            // none.
            ++opened;
            QAudioFormat format;
            format.setSampleRate(StreamRate);
            format.setChannelCount(1);
            format.setSampleFormat(QAudioFormat::Float);
            EXPECT_TRUE(mixer.SetFormat(format));
            return present ? std::make_unique<QObject>() : nullptr;
        };
    }

    /// What the device hears over the next stretch of time.
    std::vector<float> Listen(std::chrono::duration<double> length) {
        // Pulls the samples itself, as a device would: 1 ms is 32 samples. The mixer has to fill
        // the whole request, also when it is paused and has only silence to give.
        std::vector<float> samples(static_cast<std::size_t>(length.count() * StreamRate));
        const auto bytes = static_cast<qint64>(samples.size()) * static_cast<qint64>(sizeof(float));
        EXPECT_EQ(audio.Mixer().read(reinterpret_cast<char*>(samples.data()), bytes), bytes);
        return samples;
    }
    /// The sum of the gains that play now.
    float Loudness() { return Listen(1ms).front() / Level; }
    void Run(std::chrono::duration<double> length) {
        // Frames of a sixtieth of a second, as the program's loop steps the clock.
        const auto frame = std::chrono::duration_cast<base::FrameClock::Duration>(1s) / 60;
        // The last step takes only what is left, so the clock moves by exactly `length` even if it
        // is no whole number of frames.
        for (auto left = std::chrono::duration_cast<base::FrameClock::Duration>(length); left > left.zero();
             left -= frame) {
            clock.Advance(std::min(frame, left));
        }
    }

    base::FrameClock clock;
    QTemporaryDir folder;
    std::map<std::string, QString> files;
    int opened = 0;
    // Declared last, so it is destroyed before the clock and the file list that it still refers
    // to.
    StageAudio audio{Resolver(), Device(true), clock};
};

TEST_F(StageAudioTest, MusicCrossFadesOnTheFrameClockAndStopsWithAFade) {
    audio.PlayMusic("Theme", 0.8, true, 0);
    EXPECT_NEAR(Loudness(), 0.8, 1e-3) << "no fade: the music is at its volume at once";
    // Kept now, because MusicVoice names the new music as soon as the cross-fade starts.
    const auto theme = *audio.MusicVoice();

    audio.PlayMusic("Tension", 0.4, true, 2);
    Run(1s);
    // Halfway through the 2 s fade the old music has gone from 0.8 to 0.4 and the new one from 0
    // to 0.2, which together make 0.6.
    EXPECT_NEAR(*audio.Mixer().Gain(theme), 0.4, 1e-6);
    EXPECT_NEAR(*audio.Mixer().Gain(*audio.MusicVoice()), 0.2, 1e-6);
    EXPECT_NEAR(Loudness(), 0.6, 1e-3);
    Run(1s);
    EXPECT_FALSE(audio.Mixer().IsPlaying(theme)) << "the music it replaced stops once faded out";
    EXPECT_NEAR(Loudness(), 0.4, 1e-3);

    audio.PlayMusic("Tension", 0.1, true, 0);
    EXPECT_EQ(audio.Mixer().VoiceCount(), 1u) << "the same music again only changes its volume";
    EXPECT_NEAR(Loudness(), 0.1, 1e-3);

    audio.StopMusic(1);
    Run(0.5s);
    EXPECT_NEAR(Loudness(), 0.05, 1e-3);
    Run(0.5s);
    EXPECT_EQ(audio.Mixer().VoiceCount(), 0u);
    EXPECT_FALSE(audio.MusicVoice());
}

TEST_F(StageAudioTest, KeepsFramesComingOnlyWhileAFadeMoves) {
    audio.PlayMusic("Theme", 0.8, true, 0);
    // No value means that the clock has no work waiting; zero, as below, means that the next frame
    // is wanted at once.
    EXPECT_EQ(clock.UntilNextWork(), std::nullopt) << "music at its volume needs no frame";
    audio.StopMusic(1);
    EXPECT_EQ(clock.UntilNextWork(), base::FrameClock::Duration::zero());
    audio.SetPaused(true);
    EXPECT_EQ(clock.UntilNextWork(), std::nullopt) << "a held fade waits";
    audio.SetPaused(false);
    Run(1.1s);
    EXPECT_EQ(audio.Mixer().VoiceCount(), 0u);
    EXPECT_EQ(clock.UntilNextWork(), std::nullopt);
}

TEST_F(StageAudioTest, SoundsPlayOverTheMusicOnceWhileLoopedMusicGoesOn) {
    audio.PlayMusic("Short", 0.5, true, 0);
    audio.PlaySound("Bell", 0.25);
    audio.PlaySound("Bell", 0.25);
    // The same sound started twice plays twice: 0.5 + 0.25 + 0.25.
    EXPECT_NEAR(Loudness(), 1.0, 1e-3);
    const auto heard = Listen(0.3s);
    EXPECT_NEAR(heard.back() / Level, 0.5, 1e-3) << "the sounds have ended and the 0.1 s music loops on";
    EXPECT_EQ(audio.Mixer().VoiceCount(), 1u);

    audio.PlayMusic("Theme", 1, false, 0);
    Listen(1.1s);
    // Reading 1.1 s has run the one-second clip out; this gives the player a frame in which to let
    // go of its voice.
    clock.Advance(16ms);
    EXPECT_FALSE(audio.MusicVoice()) << "music played once ends by itself";
    EXPECT_EQ(audio.Mixer().VoiceCount(), 0u);
}

TEST_F(StageAudioTest, StopSoundsLeavesTheMusic) {
    audio.PlayMusic("Theme", 0.5, true, 0);
    audio.PlaySound("Bell", 1);
    audio.StopSounds();
    EXPECT_NEAR(Loudness(), 0.5, 1e-3);
    EXPECT_EQ(audio.Mixer().VoiceCount(), 1u);
}

TEST_F(StageAudioTest, EitherPauseHoldsEverythingWhereItWas) {
    audio.PlayMusic("Theme", 1, true, 2);
    audio.PlaySound("Bell", 0.5);
    Run(1s);
    // Uses up half of the 0.1 s Bell. The 0.04 s heard after the pause still fall inside it, so
    // the last sample holds 0.5 of fading music plus 0.5 of sound. Had the bell run on during the
    // pause, only 0.5 would be left.
    Listen(0.05s);

    audio.SetPaused(true);
    audio.SetGamePaused(true);
    Run(1s);
    for (float sample : Listen(0.5s)) {
        ASSERT_EQ(sample, 0.0f) << "paused: silence";
    }
    audio.SetPaused(false);
    EXPECT_EQ(Loudness(), 0.0f) << "the game's pause still holds";
    audio.SetGamePaused(false);

    EXPECT_NEAR(*audio.Mixer().Gain(*audio.MusicVoice()), 0.5, 1e-6) << "the fade did not move while paused";
    const auto heard = Listen(0.04s);
    EXPECT_NEAR(heard.back() / Level, 1.0, 1e-3) << "the sound goes on from where it was held";
    Run(1s);
    EXPECT_NEAR(*audio.Mixer().Gain(*audio.MusicVoice()), 1.0, 1e-6);
}

TEST_F(StageAudioTest, NamesItCannotPlayAreLoggedOnceAndSkipped) {
    base::testing::LogCapture log;
    audio.PlayMusic("Theme", 0.5, true, 0);
    audio.PlayMusic("Missing", 1, true, 0);
    audio.PlayMusic("Missing", 1, true, 0);
    audio.PlaySound("Broken", 1);
    audio.PlaySound("Broken", 1);

    EXPECT_NEAR(Loudness(), 0.5, 1e-3) << "the music that played goes on";
    const std::string text = log.Text();
    // Equal first and last positions mean at most one mention, which also holds for none; the
    // check for npos adds that there is one.
    EXPECT_EQ(text.find("\"Missing\""), text.rfind("\"Missing\"")) << text;
    EXPECT_NE(text.find("\"Missing\""), std::string::npos) << text;
    EXPECT_EQ(text.find("\"Broken\""), text.rfind("\"Broken\"")) << text;
    EXPECT_NE(text.find("\"Broken\" can't be played"), std::string::npos) << text;
}

TEST_F(StageAudioTest, TheDeviceOpensOnTheFirstSoundThatCanPlay) {
    // A player of its own, while the fixture's `audio` plays nothing, so `opened` counts this
    // player's attempts alone.
    StageAudio player(Resolver(), Device(true), clock);
    player.StopMusic(1);
    player.SetPaused(true);
    player.PlaySound("Missing", 1);
    EXPECT_EQ(opened, 0);
    // The player is still paused here, yet a sound that resolves opens the device; the music after
    // it uses the same one.
    player.PlaySound("Bell", 1);
    player.PlayMusic("Theme", 1, true, 0);
    EXPECT_EQ(opened, 1);
}

TEST_F(StageAudioTest, WithoutADeviceItStaysSilentAndSaysSoOnce) {
    base::testing::LogCapture log;
    StageAudio player(Resolver(), Device(false), clock);
    player.PlayMusic("Theme", 1, true, 1);
    player.PlaySound("Bell", 1);
    Run(2s);
    player.PlayMusic("Tension", 1, true, 1);
    player.StopMusic(0);
    player.StopSounds();
    player.SetPaused(false);

    // The failed attempt is not repeated by the later calls, and no voices pile up that nothing
    // would ever read.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(player.Mixer().VoiceCount(), 0u);
    const std::string text = log.Text();
    EXPECT_NE(text.find("no sound device"), std::string::npos) << text;
    EXPECT_EQ(text.find("no sound device"), text.rfind("no sound device")) << text;
}

// Needs MATINEE_SOURCE_DIR to point at the source tree, since it reads the content folder there.
TEST(StageAudioContent, NamesResolveThroughTheStageFileAndTheManifest) {
    const QString content = QDir(qEnvironmentVariable("MATINEE_SOURCE_DIR")).filePath("content");
    const auto manifest = assets::ContentManifest::Load(content);
    const assets::ManifestEntry* entry = manifest.Find("StoryMovie_Stage");
    ASSERT_NE(entry, nullptr);
    QFile stageText(manifest.FilePath(*entry));
    ASSERT_TRUE(stageText.open(QIODevice::ReadOnly));
    const StageFile stage = StageFile::Read(stageText.readAll().toStdString(), entry->file);
    ASSERT_TRUE(stage.Problems().empty());
    const auto resolve = StageAudio::FromContent(manifest, stage);

    struct Case {
        const char* name;
        Kind kind;
        const char* file; // none: not found
    };
    for (const Case& c : {Case{"Movie_Theme", Kind::Music, "stories/StoryMovie/sound/theme.wav"},
                          Case{"Clap", Kind::Sound, "stories/StoryMovie/sound/clap.wav"},
                          Case{"Movie_Sfx_Shutter", Kind::Sound, "stories/StoryMovie/sound/shutter.wav"},
                          Case{"Clap", Kind::Music, nullptr}, Case{"Nothing", Kind::Sound, nullptr}}) {
        const auto file = resolve(c.name, c.kind);
        if (c.file == nullptr) {
            EXPECT_FALSE(file) << c.name;
            continue;
        }
        ASSERT_TRUE(file) << c.name;
        EXPECT_TRUE(file->endsWith(c.file)) << file->toStdString();
        QString error;
        const auto clip = SoundClip::Load(*file, error);
        ASSERT_TRUE(clip) << error.toStdString();
        EXPECT_EQ(clip->rate, 16000);
        EXPECT_GT(clip->Frames(), 0u);
    }
    // The same manifest with an empty stage file no longer finds "Clap", so that name comes from
    // the stage file.
    EXPECT_FALSE(StageAudio::FromContent(manifest, StageFile{})("Clap", Kind::Sound));
}

} // namespace
} // namespace story

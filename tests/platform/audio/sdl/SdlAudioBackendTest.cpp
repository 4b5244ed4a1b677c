#include "platform/audio/sdl/SdlAudioBackend.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

std::vector<int16_t> Tone(double seconds, int rate, double amplitude) {
    std::vector<int16_t> out(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<int16_t>(amplitude * std::sin(2 * M_PI * 440.0 * i / rate));
    }
    return out;
}

// Largest absolute 16-bit sample in a raw PCM file.
int PeakOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    int peak = 0;
    int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), 2)) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(AudioFileTest, WavDurationReadsWhatWasWrittenAndRejectsOtherFiles) {
    // The null backend times sounds by their WAV length; other files have no length.
    TempDir dir;
    ASSERT_TRUE(WriteWavMono16(dir.File("a.wav"), Tone(0.5, 22050, 1000), 22050));
    EXPECT_NEAR(WavDurationSeconds(dir.File("a.wav")).value_or(-1), 0.5, 1e-3);
    std::ofstream(dir.File("b.wav")) << "not a wave file at all";
    EXPECT_FALSE(WavDurationSeconds(dir.File("b.wav")));
    EXPECT_FALSE(WavDurationSeconds(dir.File("missing.wav")));
}

class SdlAudioBackendTest : public EngineFixture {
protected:
    ~SdlAudioBackendTest() override { AudioBackend::Install(nullptr); }
    TempDir dir;
};

TEST_F(SdlAudioBackendTest, DiskDriverReceivesARealSoundFromAPlayer) {
    // An effect played through a player reaches the device as audible samples.
    const std::string raw = dir.File("out.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    ASSERT_TRUE(WriteWavMono16(dir.File("beep.wav"), Tone(0.3, 22050, 12000), 22050));

    auto owned = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend* backend = owned.get();
    ASSERT_TRUE(backend->Open());
    EXPECT_EQ(backend->DriverName(), "disk");
    AudioBackend::Install(std::move(owned));

    GameObject* object = GameObject::Create("Player");
    AudioSource& player = object->AddComponent<AudioSource>();
    player.clip = std::make_shared<AudioClip>(AudioClip{"Audio/Clip/beep", dir.File("beep.wav")});
    player.SetVolume(1);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // The disk driver writes at the pace of a real device.
    for (int i = 0; i < 100 && player.IsPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(player.IsPlaying());
    GameObject::Destroy(object);
    GetEngine().FlushDestroyed();
    AudioBackend::Install(nullptr);  // closes the device and flushes the file

    // 12000 at full volume, mixed to 16-bit stereo: well above any noise.
    EXPECT_GT(PeakOf(raw), 3000);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(SdlAudioBackendTest, StoppedVoiceStaysStoppedAndItsChannelIsReused) {
    // Stop ends the voice; the next sound takes the channel and the stale voice stays inert.
    const std::string raw = dir.File("quiet.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    ASSERT_TRUE(WriteWavMono16(dir.File("long.wav"), Tone(2.0, 22050, 12000), 22050));
    {
        SdlAudioBackend backend;
        ASSERT_TRUE(backend.Open());
        AudioClip clip{"Audio/Clip/long", dir.File("long.wav")};
        AudioVoice voice = backend.Play(clip, 1, true);
        ASSERT_TRUE(voice.Valid());
        EXPECT_TRUE(backend.IsPlaying(voice));
        backend.Stop(voice);
        EXPECT_FALSE(backend.IsPlaying(voice));
        AudioVoice next = backend.Play(clip, 0.5f, false);
        EXPECT_EQ(next.channel, voice.channel);  // the channel is free again
        EXPECT_FALSE(backend.IsPlaying(voice));  // but the old voice is not the new sound
        EXPECT_TRUE(backend.IsPlaying(next));

        AudioClip missing{"Audio/Clip/none", dir.File("none.wav")};
        EXPECT_FALSE(backend.Play(missing, 1, false).Valid());
        EXPECT_EQ(Logs().Count(LogLevel::Error, "none.wav"), 1);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(SdlAudioBackendTest, FallsBackToTheDummyDriverWithoutASoundDevice) {
    // A machine whose audio driver cannot open still gets a working, silent backend.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.Open());
    EXPECT_EQ(backend.DriverName(), "dummy");
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "no sound device"), 1);
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SdlAudioBackendTest, NullBackendTimesSoundsByTheirLength) {
    // Headless runs see a 0.3 s effect end after 0.3 s of engine time; loops never end.
    ASSERT_TRUE(WriteWavMono16(dir.File("beep.wav"), Tone(0.3, 22050, 1000), 22050));
    NullAudioBackend backend;
    AudioClip clip{"Audio/Clip/beep", dir.File("beep.wav")};
    AudioVoice once = backend.Play(clip, 1, false);
    AudioVoice looped = backend.Play(clip, 1, true);
    Driver().StepSeconds(0.2);
    EXPECT_TRUE(backend.IsPlaying(once));
    Driver().StepSeconds(0.2);
    EXPECT_FALSE(backend.IsPlaying(once));
    EXPECT_TRUE(backend.IsPlaying(looped));
    backend.Stop(looped);
    EXPECT_FALSE(backend.IsPlaying(looped));
    EXPECT_EQ(backend.Plays().size(), 2u);
}

// A session without a sound device plays for hours: the record keeps the latest plays only.
TEST_F(SdlAudioBackendTest, NullBackendKeepsOnlyTheLatestPlays) {
    NullAudioBackend backend;
    const size_t extra = 7;
    for (size_t i = 0; i < NullAudioBackend::kKeptPlays + extra; ++i)
        backend.Play({"Audio/Clip/" + std::to_string(i), dir.File("missing.wav")}, 1, false);
    ASSERT_EQ(backend.Plays().size(), NullAudioBackend::kKeptPlays);
    EXPECT_EQ(backend.Plays().front().clip, "Audio/Clip/" + std::to_string(extra));
    EXPECT_EQ(backend.Plays().back().clip,
              "Audio/Clip/" + std::to_string(NullAudioBackend::kKeptPlays + extra - 1));
}

}  // namespace

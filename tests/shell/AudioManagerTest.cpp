#include "shell/AudioManager.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/host/Host.h"
#include "platform/resources/Resources.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/VibrationManager.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// A resources folder with a record and a short sound for every AudioType.
class AudioResources {
public:
    AudioResources() {
        std::filesystem::create_directories(dir.File("Audio/Clip"));
        for (int t = 0; t < kAudioTypeCount; ++t) {
            const std::string name = EnumName(static_cast<AudioType>(t));
            // Effects last 0.25 s; the music 2 s (it loops anyway).
            const double seconds = t == 0 ? 2.0 : 0.25;
            std::vector<int16_t> samples(static_cast<size_t>(8000 * seconds));
            for (size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.3));
            }
            EXPECT_TRUE(WriteWavMono16(dir.File("Audio/Clip/" + name + ".wav"), samples, 8000));
            WriteRecord(name, t == 0 ? 0.6f : 0.9f);
        }
    }
    void WriteRecord(const std::string& name, float volume) const {
        std::ofstream(dir.File("Audio/" + name + ".json"))
            << R"({"audioClip": "Audio/Clip/)" << name << R"(", "volume": )" << volume << "}";
    }
    const std::string& Root() const { return dir.Path(); }

private:
    TempDir dir;
};

AudioResources& Shared() {
    static AudioResources resources;
    return resources;
}

HeadlessDriver::Options WithAudio() {
    HeadlessDriver::Options o;
    o.resourcesRoot = Shared().Root();
    return o;
}

class AudioManagerTest : public EngineFixture {
protected:
    AudioManagerTest() : EngineFixture(WithAudio()) {
        auto b = std::make_unique<NullAudioBackend>();
        backend = b.get();
        AudioBackend::Install(std::move(b));
    }
    ~AudioManagerTest() override { AudioBackend::Install(nullptr); }

    NullAudioBackend* backend = nullptr;
};

TEST_F(AudioManagerTest, SoundOffPlaysNothingAndCreatesNoPlayer) {
    // With the sound setting off an effect is neither played nor given a player.
    PlayerInfoCtrl::SetSound(false);
    AudioManager::PlayClip(AudioType::CommonClick);
    EXPECT_TRUE(backend->Plays().empty());
    EXPECT_TRUE(AudioManager::clipSources().empty());
    EXPECT_FALSE(GameObject::Find("AudioClipSource"));
}

TEST_F(AudioManagerTest, OverlappingEffectsGrowThePoolThenReuseTheFirstPlayer) {
    // Three effects at once need three players; a fourth after they ended reuses the first.
    AudioManager::PlayClip(AudioType::OnBoard);
    AudioManager::PlayClip(AudioType::CarGo);
    AudioManager::PlayClip(AudioType::Win);
    std::vector<AudioSource*> pool = AudioManager::clipSources();
    ASSERT_EQ(pool.size(), 3u);
    for (AudioSource* p : pool) {
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_EQ(p->gameObject().Name(), "AudioClipSource");
        EXPECT_EQ(p->gameObject().GetScene(), &GetEngine().PersistentScene());
    }
    EXPECT_EQ(pool[1]->clip->path, "Audio/Clip/CarGo");
    EXPECT_FLOAT_EQ(pool[0]->Volume(), 0.9f);

    Driver().StepSeconds(0.5);
    for (AudioSource* p : pool) EXPECT_FALSE(p->IsPlaying());
    AudioManager::PlayClip(AudioType::GetCoin);
    ASSERT_EQ(AudioManager::clipSources().size(), 3u);
    EXPECT_TRUE(pool[0]->IsPlaying());
    EXPECT_EQ(pool[0]->clip->path, "Audio/Clip/GetCoin");
    EXPECT_FALSE(pool[1]->IsPlaying());
    EXPECT_EQ(backend->Plays().size(), 4u);
}

TEST_F(AudioManagerTest, MusicLoadsOnceLoopsAndObeysItsSetting) {
    // The first PlayBgm loads the record; later ones keep the loaded sound and volume.
    GameObject* music = GameObject::Create("AudioSource");
    GameObject::DontDestroyOnLoad(music);
    AudioManager::SetBgmAudioSource(music);
    AudioManager::SetBgmAudioSource(GameObject::Create("Other"));  // only the first one counts
    ASSERT_EQ(AudioManager::sObj(), music);
    EXPECT_FLOAT_EQ(AudioManager::GetBgmOriginVolume(), 0.0f);

    AudioManager::PlayBgm();
    AudioSource* player = AudioManager::bgmAudioSource();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->loop);
    EXPECT_FLOAT_EQ(AudioManager::GetBgmOriginVolume(), 0.6f);
    EXPECT_FLOAT_EQ(AudioManager::GetBgmCurVolume(), 0.6f);
    AudioManager::PlayBgm();  // already playing: not restarted
    EXPECT_EQ(backend->Plays().size(), 1u);

    // A changed record is not read again: the music is loaded once.
    Shared().WriteRecord("Bgm", 0.2f);
    AudioManager::StopBgm();
    EXPECT_FALSE(player->IsPlaying());
    AudioManager::PlayBgm();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(AudioManager::GetBgmOriginVolume(), 0.6f);
    Shared().WriteRecord("Bgm", 0.6f);

    // Fades only while music is on; with it off the current volume reads as 0.
    AudioManager::SetBgmCurVolum(0.3f);
    EXPECT_FLOAT_EQ(AudioManager::GetBgmCurVolume(), 0.3f);
    EXPECT_FLOAT_EQ(backend->VolumeOf({0, 2}), 0.3f);
    PlayerInfoCtrl::SetBgm(false);
    AudioManager::SetBgmCurVolum(0.1f);
    EXPECT_FLOAT_EQ(AudioManager::GetBgmCurVolume(), 0.0f);
    PlayerInfoCtrl::SetBgm(true);
    EXPECT_FLOAT_EQ(AudioManager::GetBgmCurVolume(), 0.3f);

    // It keeps looping well past the length of its sound.
    Driver().StepSeconds(5);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(AudioManagerTest, MusicOffOrNoPlayerDoesNothing) {
    // PlayBgm without a music object, or with music switched off, plays and loads nothing.
    AudioManager::PlayBgm();
    EXPECT_FLOAT_EQ(AudioManager::GetBgmCurVolume(), 0.0f);
    PlayerInfoCtrl::SetBgm(false);
    AudioManager::SetBgmAudioSource(GameObject::Create("AudioSource"));
    AudioManager::PlayBgm();
    EXPECT_TRUE(backend->Plays().empty());
    EXPECT_FALSE(AudioManager::bgmAudioSource()->clip);
    EXPECT_FLOAT_EQ(AudioManager::GetBgmOriginVolume(), 0.0f);
}

TEST_F(AudioManagerTest, EveryAudioTypeHasItsPath) {
    // Sounds are found as "Audio/" + the AudioType name.
    EXPECT_EQ(AudioManager::GetAudioPath(AudioType::Bgm), "Audio/Bgm");
    EXPECT_EQ(AudioManager::GetAudioPath(AudioType::CarCrash), "Audio/CarCrash");
    EXPECT_EQ(AudioManager::GetAudioPath(AudioType::CrystalFlyDone), "Audio/CrystalFlyDone");
}

class RecordingDevice : public VibrationManager::Device {
public:
    explicit RecordingDevice(std::vector<std::pair<int64_t, int32_t>>& calls) : calls(calls) {}
    void Vibrate(int64_t ms, int32_t amplitude) override { calls.emplace_back(ms, amplitude); }
    void VibratePattern(const std::vector<int64_t>&) override {}
    std::vector<std::pair<int64_t, int32_t>>& calls;
};

TEST_F(AudioManagerTest, VibrationFollowsTheSettingAndTheHost) {
    // A host device gets the taps' vibrations only while the setting is on.
    std::vector<std::pair<int64_t, int32_t>> calls;
    VibrationManager::InstallDevice(std::make_unique<RecordingDevice>(calls));
    VibrationManager::GetVibManager();
    ASSERT_TRUE(VibrationManager::vibrationManager());
    AudioManager::PlayVibration(120, 20);
    PlayerInfoCtrl::SetVibration(false);
    AudioManager::PlayVibration(90, 10);
    PlayerInfoCtrl::SetVibration(true);
    AudioManager::PlayVibration(50, 10);
    EXPECT_EQ(calls, (std::vector<std::pair<int64_t, int32_t>>{{120, 20}, {50, 10}}));
}

TEST_F(AudioManagerTest, DesktopHasNoVibrationObjectAndWarnsOnce) {
    // Off Android nothing is created and any number of requests give one warning.
    Host::ResetWarnings();
    VibrationManager::GetVibManager();
    EXPECT_FALSE(VibrationManager::vibrationManager());
    AudioManager::PlayVibration(120, 20);
    VibrationManager::VibratePattern({10, 20});
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "VibrationManager"), 1);
}

}  // namespace

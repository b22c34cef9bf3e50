#include "engine/audio/Audio.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "base/Files.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

RunSettings WithTones(Machine& machine, const Testing::TemporaryFolder& folder, bool sound) {
    return {.machine = &machine,
            .dataFolder = folder.Path(),
            .resourceFolder = Testing::ProjectFolder() / "tests/engine/audio/resources",
            .sound = sound};
}

class Silence : public testing::Test {
protected:
    void Wait(float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 50); ++i)
            runtime.Step(0.02f);
    }

    Testing::SteppedMachine machine;
    Testing::TemporaryFolder folder;
    Runtime runtime{WithTones(machine, folder, false)};
};

TEST_F(Silence, AGroupPlaysOnItsObjectForTheLengthOfItsTakeUnlessItIsStopped) {
    SceneObject &bell = SceneObject::Create("bell"), &gong = SceneObject::Create("gong");
    Audio::PlayFollowing("Tone", bell);
    Audio::PlayAt("Tone", gong);
    Wait(0.4f);
    Audio::StopAll(gong);
    EXPECT_TRUE(Audio::IsPlaying("Tone", bell));
    EXPECT_FALSE(Audio::IsPlaying("Tone", gong));
    bell.Destroy();
    Wait(0.06f);
    EXPECT_TRUE(Audio::IsPlaying("Tone"));
    Wait(0.1f);
    EXPECT_FALSE(Audio::IsPlaying("Tone"));
}

TEST_F(Silence, LoopsLastUntilTheirComponentIsDisabled) {
    PlaylistController& playlist = PlaylistController::Create();
    playlist.ChangePlaylist("Drone");
    auto& source = playlist.Object().Add<AudioSource>();
    source.clip = Audio::FindClip("Sounds/Tone/half_second");
    EXPECT_FLOAT_EQ(source.clip->Length(), 0.5f);
    source.loop = true;
    source.Play();
    Wait(2);
    EXPECT_TRUE(playlist.IsPlaying() && source.IsPlaying());
    playlist.Object().SetActive(false);
    EXPECT_FALSE(playlist.IsPlaying() || source.IsPlaying());
}

TEST(AudioClip, RefusesOtherBytes) {
    EXPECT_THROW(AudioClip("noise", "RIFF, not Ogg"), std::runtime_error);
}

/// Sets an environment variable while it lives, and then leaves it as it found it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        if (const char* found = std::getenv(name))
            before = found;
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> before;
};

/// The bytes that the device has written so far, or none before it has made the file.
uintmax_t RecordedBytes(const std::filesystem::path& recording) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(recording, error);
    return error ? 0 : size;
}

// OpenAL reads its configuration once in a process, so this is the only test that opens a device. The driver is named
// in the environment too, since a driver named there wins over the configuration file.
TEST(AudioDevice, ASoundOnTheRightReachesTheRightEar) {
    constexpr int Rate = 48'000, BytesPerFrame = 4;  // stereo, 16 bits
    Testing::SteppedMachine machine;
    const Testing::TemporaryFolder folder;
    const auto recording = folder.Path() / "heard.wav", configuration = folder.Path() / "alsoft.conf";
    Files::WriteDurably(configuration, Format("[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
                                              "frequency={0}\n[wave]\nfile={1}\n",
                                              Rate, recording.string()));
    const ScopedVariable file("ALSOFT_CONF", configuration.string()), driver("ALSOFT_DRIVERS", "wave");
    {
        Runtime runtime(WithTones(machine, folder, true));
        SceneObject& listener = SceneObject::Create("listener");
        listener.SetEulerAngles({0, 90, 0});
        Audio::PlayAt("Tone", listener.Right() * 3.f);
        // The device writes what it plays as it plays it, at its own pace, which a slow machine or a sanitizer holds
        // back: the frames go on until it has written the whole tone, with room to spare.
        const float tone = Audio::FindClip("Sounds/Tone/half_second")->Length();
        const auto whole = static_cast<uintmax_t>((tone + 0.2f) * Rate) * BytesPerFrame;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (RecordedBytes(recording) < whole && std::chrono::steady_clock::now() < giveUp) {
            Audio::Update(0.02f, &listener);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_GE(RecordedBytes(recording), whole) << "The device stopped playing";
    }
    const std::optional<std::string> recorded = Files::ReadText(recording);
    ASSERT_TRUE(recorded) << "The device recorded nothing";
    const std::string& bytes = *recorded;
    int64_t loudness[2] = {};
    for (size_t at = bytes.find("data") + 8, ear = 0; at + 2 <= bytes.size(); at += 2, ear ^= 1) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], 2);
        loudness[ear] += std::abs(sample);
    }
    EXPECT_GT(loudness[1], 10'000'000);
    EXPECT_GT(loudness[1], 2 * loudness[0]);
}

}  // namespace
}  // namespace Engine

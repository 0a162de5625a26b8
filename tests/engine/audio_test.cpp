/*
 * Mixes sound by hand and looks at the loudest sample of each channel, or lets the world run
 * without mixing to see when a source ends. The mixer moves on with each call of Peaks, so calls
 * in a row hear successive stretches of the same sound.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

class AudioTest : public WorldTest {
protected:
    /// Of the left and the right channel, over the next stretch.
    Vec2 Peaks(double seconds) {
        Vec2 peaks;
        for (const Vec2& sample : mixer.Mix(static_cast<size_t>(seconds * Sound::SampleRate), {}))
            peaks = glm::max(peaks, glm::abs(sample));
        return peaks;
    }

    // Half a second long: silent for the first quarter, then 400 Hz for the second.
    const SharedSound beep =
        std::make_shared<Sound>(Sound{0.5f, {{.startHertz = 400, .endHertz = 400, .start = 0.25f, .length = 0.25f}}});
    AudioSource& source = NewObject().Add<AudioSource>(beep);
    AudioMixer mixer;
};

TEST_F(AudioTest, AVoiceSoundsAtItsPitchFromItsStart) {
    const std::vector<float> samples = beep->Synthesize();
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] <= 0 && samples[i] > 0;
    // One rise through zero per period: 400 Hz for 0.25 s makes 100.
    EXPECT_NEAR(rises, 100, 1);

    source.Play();
    EXPECT_EQ(Peaks(0.25).x, 0);
    EXPECT_GT(Peaks(0.25).x, 0.4f);
    EXPECT_EQ(Peaks(0.5).x, 0);
    source.loops = true;
    EXPECT_GT(Peaks(0.5).x, 0.4f);
}

TEST_F(AudioTest, ASourcePlaysOutInRealTimeWithNobodyListening) {
    // Stops scaled time, yet the 0.5 s of sound are over between 0.4 and 0.6 s.
    Time::SetScale(0);
    source.Play();
    StepFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    StepFor(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADistantSourceIsFainterAndComesFromItsSide) {
    source.fullVolumeDistance = 10;
    source.Play();
    const Vec2 near = Peaks(0.5);
    source.Owner().SetPosition({40, 0, 0});
    source.Play();
    const Vec2 far = Peaks(0.5);
    // Four times the full-volume distance leaves a quarter.
    EXPECT_NEAR(far.y, near.y / 4, 0.001f);
    EXPECT_LT(far.x, far.y / 2);
}

}  // namespace
}  // namespace Testing

// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The SDL2 sink: real audio captured through SDL's disk driver, and no device, said nowhere.
#include "platform/audio/sdl_audio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/tone_probe.h"
#include "platform/system_clock.h"

namespace quintaro {
namespace {

// Read through the stream buffer: the string-from-iterators form inlines stream code that the
// null-dereference warning misreads.
std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using tone_probe::FindSounds;
using tone_probe::Peak;
using tone_probe::Window;

// A temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "quintaro-audio-XXXXXX").string();
    path_ = mkdtemp(name.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Whatever the process writes to its standard output and error while alive.
class CapturedOutput {
 public:
  explicit CapturedOutput(const std::filesystem::path& file) : file_(file) {
    std::fflush(nullptr);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    saved_out_ = dup(STDOUT_FILENO);
    saved_err_ = dup(STDERR_FILENO);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  std::string Finish() {
    std::fflush(nullptr);
    dup2(saved_out_, STDOUT_FILENO);
    dup2(saved_err_, STDERR_FILENO);
    close(saved_out_);
    close(saved_err_);
    return ReadWholeFile(file_);
  }

 private:
  std::filesystem::path file_;
  int saved_out_;
  int saved_err_;
};

void SleepUntil(Clock& clock, double t) {
  const double left = t - clock.MonotonicSeconds();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

std::vector<float> ReadSamples(const std::filesystem::path& file) {
  const std::string bytes = ReadWholeFile(file);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// Runs of samples above +threshold, joined across the low half-waves of a tone.
std::vector<tone_probe::Span> FindHighRuns(const std::vector<float>& x, float threshold) {
  std::vector<float> high(x.size());
  for (size_t i = 0; i < x.size(); ++i) high[i] = x[i] > threshold ? x[i] : 0.0f;
  return FindSounds(high, threshold, 200);
}

class SdlAudioTest : public testing::Test {
 protected:
  void UseDiskDriver() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture_.c_str(), 1);
  }
  TempFolder folder_;
  std::filesystem::path capture_ = folder_.path() / "tones.raw";
  SystemClock clock_;
};

TEST_F(SdlAudioTest, DiskDriverRecordsTonesWithTheirLengthsInSamples) {
  UseDiskDriver();
  // Each stretch ends in a high half-wave, so its end shows as the last sample above the
  // threshold (the cone's kick goes downwards): found within a period of its highest tone,
  // 3.7 samples for the card click.
  const struct {
    int hz;
    double cycles;
    double gap_after;
  } kTones[] = {{440, 22.25, 0.0}, {660, 19.8, 0.04}, {13000, 714.25, 0.0}};
  auto audio = SdlAudio::Open(clock_, false);
  ASSERT_TRUE(audio->WaitForDevice());
  const double rate = audio->sample_rate();
  double t = clock_.MonotonicSeconds() + 0.05;
  std::vector<double> expected_lengths{0.0};
  for (const auto& tone : kTones) {
    const double seconds = tone.cycles / tone.hz;
    audio->Play(tone.hz, t, seconds);
    t += seconds + tone.gap_after;
    expected_lengths.back() += seconds * rate;
    if (tone.gap_after > 0) expected_lengths.push_back(0.0);
  }
  SleepUntil(clock_, t + 0.15);
  audio.reset();

  const auto x = ReadSamples(capture_);
  const auto runs = FindHighRuns(x, 0.12f);
  ASSERT_EQ(runs.size(), expected_lengths.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(runs[i].length()), expected_lengths[i], 4.0)
        << "case stretch " << i;
  }
  // Silent before the first tone, and between the two stretches once the cone has settled.
  EXPECT_LT(Peak(Window(x, 0, static_cast<double>(runs[0].begin) - 20.0)), 1e-6);
  EXPECT_LT(Peak(Window(x, static_cast<double>(runs[0].end) + 0.003 * rate,
                        static_cast<double>(runs[1].begin) - 20.0)),
            1e-3);
  EXPECT_GT(runs[1].begin - runs[0].end, 0.035 * rate);
}

TEST_F(SdlAudioTest, MutedSinkRecordsSilence) {
  UseDiskDriver();
  auto audio = SdlAudio::Open(clock_, true);
  ASSERT_TRUE(audio->WaitForDevice());
  EXPECT_TRUE(audio->muted());
  const double start = clock_.MonotonicSeconds() + 0.03;
  audio->Play(790, start, 0.05);
  SleepUntil(clock_, start + 0.1);
  audio.reset();
  const auto x = ReadSamples(capture_);
  EXPECT_GT(x.size(), 0.1 * 48000 * 0.5);
  EXPECT_EQ(Peak(x), 0.0);
}

// Polls `done` for up to `timeout` seconds.
bool Eventually(const std::function<bool()>& done, double timeout = 3) {
  for (double waited = 0; waited < timeout; waited += 0.005) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

TEST_F(SdlAudioTest, DeviceIsOpenOnlyForTonesAndTheGraceAfterThem) {
  UseDiskDriver();
  SdlAudio::Options options;
  options.grace_seconds = 0.2;
  auto audio = SdlAudio::Open(clock_, false, options);
  ASSERT_TRUE(audio->WaitForDevice());
  ASSERT_TRUE(Eventually([&] { return !audio->device_open(); }));

  const double end = clock_.MonotonicSeconds() + 0.1;
  audio->Play(440, end - 0.1, 0.1);
  EXPECT_TRUE(Eventually([&] { return audio->device_open(); })) << "not opened for a tone";
  ASSERT_TRUE(Eventually([&] { return !audio->device_open(); }));
  EXPECT_GE(clock_.MonotonicSeconds(), end + options.grace_seconds) << "closed before the grace";

  // Muted, a tone does not open the device.
  audio->SetMuted(true);
  audio->Play(440, clock_.MonotonicSeconds(), 0.1);
  EXPECT_FALSE(Eventually([&] { return audio->device_open(); }, 0.3));
}

TEST_F(SdlAudioTest, WithoutDeviceIsSilentAndSaysNothing) {
  const struct {
    const char* driver;
    const char* device;
    const char* server;
  } kCases[] = {
      {"alsa", "quintaro_no_such_card", ""},  // the ALSA library reports this on stderr itself
      {"pulseaudio", "", "unix:/nonexistent/quintaro-no-server"},
      {"no_such_driver", "", ""},
  };
  for (const auto& c : kCases) {
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    setenv("AUDIODEV", c.device, 1);
    setenv("PULSE_SERVER", c.server, 1);
    CapturedOutput output(folder_.path() / "output.txt");
    {
      auto audio = SdlAudio::Open(clock_, false);
      EXPECT_FALSE(audio->WaitForDevice()) << "case " << c.driver;
      audio->Play(440, clock_.MonotonicSeconds(), 0.01);
      audio->SetMuted(true);
      EXPECT_TRUE(audio->muted()) << "case " << c.driver;
    }
    EXPECT_EQ(output.Finish(), "") << "case " << c.driver;
    unsetenv("AUDIODEV");
    unsetenv("PULSE_SERVER");
  }
}

}  // namespace
}  // namespace quintaro

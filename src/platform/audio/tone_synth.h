// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The speaker's voice: tones scheduled on the monotonic timeline, rendered as a band-limited
// square wave with the jolt of the speaker's cone wherever the sound starts or stops.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "platform/audio/band_limited_step.h"

namespace quintaro {

// One thread schedules tones (Schedule, SetMuted) while another renders them (Render): the two
// meet in a lock-free single-producer queue, and rendering never allocates.
//
// The renderer works `delay` seconds behind the clock (measured from the earliest of the recent
// callbacks, so uneven ones stay behind too), and a tone that starts "now" is still in the future
// of what it renders. It keeps its sample clock tied to the timeline and moves the tie only while
// silent, so every tone lasts exactly its duration in samples; a tone handed over after its
// start has been rendered starts late and whole. When the renderer falls far behind (a device
// that stalled) it jumps to the present instead of drifting.
class ToneSynth {
 public:
  struct Voice {
    float level = 0.2f;  // the square's amplitude (full scale 1)
    float jolt = 0.35f;  // the cone's kick when the sound starts or stops
  };

  ToneSynth(int sample_rate, double delay, Voice voice);

  // Producer side. Tones come in timeline order without overlapping; a tone that starts where
  // the previous one ends follows it without a gap. False when the queue is full (the tone is
  // dropped).
  bool Schedule(int hz, double start, double seconds);
  void SetMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
  bool muted() const { return muted_.load(std::memory_order_relaxed); }

  // Consumer side: fills `out` with the next samples, `now` being the clock when it is called.
  void Render(std::span<float> out, double now);
  // Consumer side, while no renderer runs (the device closed, or not yet open). After Restart the
  // next Render ties the sample clock to the timeline anew: a tone that has waited less than
  // kMaxCatchUp for it starts whole, and the tones after it keep their distances from it.
  void Restart();
  void SetDelay(double delay) { delay_ = delay; }
  // Drops every tone waiting (there is nothing to play them on).
  void Discard();

  int sample_rate() const { return rate_; }
  // How far the renderer's first sample lags the clock; a tone is heard about this much after it
  // starts, plus the device's own buffering.
  double latency() const { return delay_ + lag_ + static_cast<double>(kLookahead) / rate_; }

  static constexpr double kMaxCatchUp = 0.1;

 private:
  struct Tone {
    int hz;
    double start;
    double end;
  };
  static constexpr uint32_t kQueueSize = 256;
  static constexpr int kLookahead = BandLimitedStep::kHalfWidth;
  static constexpr int kMaxBlock = 512;

  void RenderBlock(std::span<float> out, double now);
  void Steer(double now, int count);
  void Generate(int count);
  void Emit(std::span<float> out);

  double PositionOf(double t) const {
    return static_cast<double>(anchor_pos_) + (t - anchor_time_) * rate_;
  }
  double TimeOf(int64_t pos) const {
    return anchor_time_ + static_cast<double>(pos - anchor_pos_) / rate_;
  }
  bool HasTone() const { return tail_ != visible_head_; }
  const Tone& Front() const { return queue_[tail_ % kQueueSize]; }
  void Pop();

  double NextEvent() const;
  void ApplyEvent(double at, int64_t sample);
  void SetFrequency(int hz);
  // A step of `level` to `to` at stream position `at`, `sample` being the first sample that holds
  // the new level; a step that should have come earlier (a tone arriving late, an end clipped by
  // a jump of the tie) is placed just before it. Returns where the step was placed.
  double Step(float& level, float to, double at, int64_t sample, float* buffer);
  static double Placed(double at, int64_t sample);

  const int rate_;
  double delay_;
  double lag_ = 0.0;  // how much later than `delay_` this opening plays, to start a tone whole
  const Voice voice_;
  // Taken by the renderer: the table is built on first use, and not on the scheduling thread.
  const BandLimitedStep* step_ = nullptr;

  // Producer-consumer queue.
  std::array<Tone, kQueueSize> queue_{};
  std::atomic<uint32_t> head_{0};
  std::atomic<uint32_t> tail_atomic_{0};
  std::atomic<bool> muted_{false};

  // Consumer state. Stream positions count samples from the first one rendered.
  uint32_t tail_ = 0;
  uint32_t visible_head_ = 0;
  bool anchored_ = false;
  int64_t anchor_pos_ = 0;
  double anchor_time_ = 0.0;
  double earliest_ = 0.0;  // the earliest recent callback: clock minus stream time (s)
  int64_t emitted_ = 0;    // stream position of the next sample handed out
  // The square and the gate (1 while sounding) are built kLookahead samples ahead of the output,
  // as steps plus their band-limiting corrections; index 0 is the stream position `emitted_`.
  std::array<float, kMaxBlock + 2 * kLookahead + 1> square_{};
  std::array<float, kMaxBlock + 2 * kLookahead + 1> gate_{};
  bool sounding_ = false;
  int64_t silent_from_ = 0;  // stream position where the last tone ended (long ago: none)
  double end_time_ = 0.0;
  float square_level_ = 0.0f;
  float gate_level_ = 0.0f;
  double half_period_ = 0.0;  // samples; 0 for a tone above the Nyquist frequency
  double last_edge_ = 0.0;    // stream position of the square's last edge
  int64_t quiet_from_ = 0;    // the buffers hold nothing from this stream position on

  // The cone: a second-order high-pass driven by the gate, so every start and stop kicks it and
  // it rings out within a few milliseconds.
  float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
  float gain_ = 1.0f;
  float gain_step_ = 0.0f;
};

}  // namespace quintaro

// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Renders the tone timeline: a band-limited square, the cone's jolt, and the tie between the
// sample clock and the monotonic clock.
#include "platform/audio/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace quintaro {
namespace {

// The cone rings at about 700 Hz and is damped within a few milliseconds: a short tick at every
// start and stop, which is what a player hears of the 13 kHz card click.
constexpr double kConeHz = 700.0;
constexpr double kConeQ = 0.7;
constexpr double kMuteRampSeconds = 0.005;
// Moves of the sample clock's tie to the timeline: ignored below kSlack, made only after kSettle
// of silence (so that the rests between the notes of an effect keep their lengths in samples
// whatever the jitter of the callbacks), and at once (even in the middle of a tone) when the
// renderer has fallen kMaxLag behind. A callback a few tens of milliseconds late has usually
// lost nothing (the sound server holds a buffer of its own), so only a long stall counts.
constexpr double kSlack = 0.001;
constexpr double kSettle = 0.25;
constexpr double kMaxLag = 0.1;
constexpr double kCreep = 0.05;  // seconds per second of stream
constexpr float kSettled = 1e-7f;

}  // namespace

ToneSynth::ToneSynth(int sample_rate, double delay, Voice voice)
    : rate_(sample_rate), delay_(delay), voice_(voice) {
  // A high-pass biquad (bilinear transform) for the cone.
  const double w0 = 2.0 * std::numbers::pi * kConeHz / rate_;
  const double alpha = std::sin(w0) / (2.0 * kConeQ);
  const double cosw = std::cos(w0);
  const double a0 = 1.0 + alpha;
  b0_ = static_cast<float>((1.0 + cosw) / 2.0 / a0);
  b1_ = -2.0f * b0_;  // exactly, so a steady gate gives exactly nothing
  b2_ = b0_;
  a1_ = static_cast<float>(-2.0 * cosw / a0);
  a2_ = static_cast<float>((1.0 - alpha) / a0);
  gain_step_ = static_cast<float>(1.0 / (kMuteRampSeconds * rate_));
}

bool ToneSynth::Schedule(int hz, double start, double seconds) {
  if (hz <= 0 || !(seconds > 0.0)) return true;
  const uint32_t head = head_.load(std::memory_order_relaxed);
  if (head - tail_atomic_.load(std::memory_order_acquire) >= kQueueSize) return false;
  queue_[head % kQueueSize] = Tone{hz, start, start + seconds};
  head_.store(head + 1, std::memory_order_release);
  return true;
}

void ToneSynth::Render(std::span<float> out, double now) {
  for (size_t done = 0; done < out.size();) {
    const size_t count = std::min(out.size() - done, static_cast<size_t>(kMaxBlock));
    RenderBlock(out.subspan(done, count), now + static_cast<double>(done) / rate_);
    done += count;
  }
}

void ToneSynth::RenderBlock(std::span<float> out, double now) {
  if (step_ == nullptr) step_ = &BandLimitedStep::Get();
  visible_head_ = head_.load(std::memory_order_acquire);
  Steer(now, static_cast<int>(out.size()));
  Generate(static_cast<int>(out.size()));
  Emit(out);
}

void ToneSynth::Steer(double now, int count) {
  // How early this callback comes for its samples, against the earliest of the recent ones: the
  // renderer keeps to the earliest, so callbacks that come late or several at once all stay
  // behind the clock. The mark creeps up, to follow a device slower than the clock.
  const double lead = now - static_cast<double>(emitted_) / rate_;
  earliest_ = std::min(lead, earliest_ + kCreep * count / rate_);
  const int64_t position = emitted_ + kLookahead;  // the next sample to generate
  double target = now - delay_ - lag_ - (lead - earliest_);
  if (!anchored_ || lead - earliest_ > kMaxLag) {
    // The first callback, or one so late that the device must have stalled.
    const bool opening = !anchored_;
    anchored_ = true;
    earliest_ = lead;
    silent_from_ = std::numeric_limits<int64_t>::min() / 2;
    target = now - delay_;
    // A tone that came while the device was opening is played whole, a little late, and the
    // rest of its sequence as late with it.
    if (opening && HasTone() && Front().start < target && Front().start > target - kMaxCatchUp) {
      target = Front().start;
    }
    lag_ = now - delay_ - target;
  } else {
    const double at = TimeOf(position);
    const double behind = target - at;
    if (behind <= kMaxLag) {
      if (sounding_ || std::abs(behind) <= kSlack) return;
      if (static_cast<double>(position - silent_from_) < kSettle * rate_) return;
      // Silent: move the tie, but never past the start of a tone that is already waiting.
      if (behind > 0.0 && HasTone()) target = std::min(target, std::max(at, Front().start));
    }
  }
  anchor_pos_ = position;
  anchor_time_ = target;
}

void ToneSynth::Restart() {
  anchored_ = false;
  lag_ = 0.0;
}

void ToneSynth::Discard() {
  if (sounding_) return;  // never the case: a device is closed only after its last tone
  visible_head_ = head_.load(std::memory_order_acquire);
  while (HasTone()) Pop();
}

void ToneSynth::Pop() {
  ++tail_;
  tail_atomic_.store(tail_, std::memory_order_release);
}

double ToneSynth::NextEvent() const {
  if (sounding_) {
    const double end = PositionOf(end_time_);
    const double edge = last_edge_ + half_period_;
    return half_period_ > 0.0 && edge < end ? edge : end;
  }
  if (HasTone()) return PositionOf(Front().start);
  return std::numeric_limits<double>::infinity();
}

void ToneSynth::Generate(int count) {
  const int64_t first = emitted_ + kLookahead;
  double next = NextEvent();
  for (int i = 0; i < count; ++i) {
    const int64_t sample = first + i;
    while (next <= static_cast<double>(sample)) {
      ApplyEvent(next, sample);
      next = NextEvent();
    }
    if (gate_level_ != 0.0f) {
      const auto at = static_cast<std::size_t>(kLookahead + i);
      square_[at] += square_level_;
      gate_[at] += gate_level_;
      quiet_from_ = std::max(quiet_from_, sample + 1);
    }
  }
}

void ToneSynth::ApplyEvent(double at, int64_t sample) {
  if (!sounding_) {
    const Tone& tone = Front();
    // A tone handed over after the renderer passed its start (the game's thread was held up) is
    // shifted by its lateness so it plays whole, up to the stall rule; the tie moves with it, so
    // the tones after it keep their distances.
    if (const double late = static_cast<double>(sample) - at;
        late >= 1.0 && late <= kMaxLag * rate_) {
      anchor_time_ -= late / rate_;
      at = static_cast<double>(sample);
    }
    if (PositionOf(tone.end) <= static_cast<double>(sample)) {
      Pop();  // arrived too late to be heard at all
      return;
    }
    sounding_ = true;
    end_time_ = tone.end;
    SetFrequency(tone.hz);
    Step(gate_level_, 1.0f, at, sample, gate_.data());
    last_edge_ =
        Step(square_level_, half_period_ > 0.0 ? voice_.level : 0.0f, at, sample, square_.data());
    return;
  }
  if (half_period_ > 0.0 && last_edge_ + half_period_ < PositionOf(end_time_)) {
    last_edge_ = Step(square_level_, -square_level_, at, sample, square_.data());
    return;
  }
  // The tone ends here; one that starts where it ends carries on without a break.
  Pop();
  const double boundary = Placed(at, sample);
  if (HasTone() && Front().start - end_time_ <= 0.5 / rate_) {
    const double done = half_period_ > 0.0 ? (boundary - last_edge_) / half_period_ : 0.0;
    end_time_ = Front().end;
    SetFrequency(Front().hz);
    if (half_period_ == 0.0) {
      Step(square_level_, 0.0f, at, sample, square_.data());
    } else if (square_level_ == 0.0f) {
      last_edge_ = Step(square_level_, voice_.level, at, sample, square_.data());
    } else {
      last_edge_ = boundary - done * half_period_;  // the same point of the half-wave
    }
    return;
  }
  sounding_ = false;
  silent_from_ = sample;
  Step(square_level_, 0.0f, at, sample, square_.data());
  Step(gate_level_, 0.0f, at, sample, gate_.data());
}

void ToneSynth::SetFrequency(int hz) {
  half_period_ = 2 * hz < rate_ ? rate_ / (2.0 * hz) : 0.0;
}

double ToneSynth::Placed(double at, int64_t sample) {
  return std::max(at, static_cast<double>(sample - 1));
}

double ToneSynth::Step(float& level, float to, double at, int64_t sample, float* buffer) {
  const double placed = Placed(at, sample);
  const float height = to - level;
  if (height != 0.0f) {
    step_->Add(buffer + (sample - emitted_ - kLookahead), height,
               static_cast<double>(sample) - placed);
    quiet_from_ = std::max(quiet_from_, sample + kLookahead);
    level = to;
  }
  return placed;
}

void ToneSynth::Emit(std::span<float> out) {
  const int count = static_cast<int>(out.size());
  const float target = muted() ? 0.0f : 1.0f;
  const bool cone_still = x1_ == 0.0f && x2_ == 0.0f && y1_ == 0.0f && y2_ == 0.0f;
  if (quiet_from_ <= emitted_ && cone_still && gain_ == target) {
    std::fill(out.begin(), out.end(), 0.0f);  // the buffers are all zero already
    emitted_ += count;
    return;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float x = gate_[i];
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    if (gain_ != target) {
      gain_ = gain_ < target ? std::min(target, gain_ + gain_step_)
                             : std::max(target, gain_ - gain_step_);
    }
    out[i] = (square_[i] + voice_.jolt * y) * gain_;
  }
  // Once the cone has come to rest, hold it there rather than decay into denormal numbers.
  if (x1_ == x2_ && std::abs(y1_) < kSettled && std::abs(y2_) < kSettled) y1_ = y2_ = 0.0f;
  // Keep what was built ahead of the output, and clear the rest for the next block.
  const size_t kept = 2 * kLookahead;
  std::memmove(square_.data(), square_.data() + count, kept * sizeof(float));
  std::memmove(gate_.data(), gate_.data() + count, kept * sizeof(float));
  std::fill(square_.begin() + kept, square_.end(), 0.0f);
  std::fill(gate_.begin() + kept, gate_.end(), 0.0f);
  emitted_ += count;
}

}  // namespace quintaro

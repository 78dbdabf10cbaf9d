/*
 * Plays keyed animations on a skeleton, on numbered tracks that are laid over one another, and
 * reports their events and completions. SetSkeleton sizes the per-bone and per-slot arrays;
 * SetAnimation and QueueAnimation then fill the tracks. Each Update runs Advance, where Play moves
 * the tracks' clocks and Pass collects notices, Pose rebuilds the bones and slots, and Notify
 * calls the listeners last. Slots, AnchorPoint and BoneMatrix read that pose through the object's
 * current transform.
 */
#include "engine/animation/skeleton_animation.hpp"

#include "engine/animation/detail/lerp.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/animation/skeleton_library.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

namespace {
constexpr float kRadians = 3.14159265358979f / 180.0f;
// Passes replayed at most when one long step covers many loops of a short animation.
constexpr long kMaxPassesPerStep = 4;

// Scales first, then rotates, then moves; glm takes the numbers column by column. With 90 degrees,
// scale (2, 1) and position (5, 0), the point (1, 0) goes to (2, 0), then (0, 2), then (5, 2).
glm::mat3 Compose(glm::vec2 position, float degrees, glm::vec2 scale) {
  const float c = std::cos(degrees * kRadians), s = std::sin(degrees * kRadians);
  return glm::mat3(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, position.x, position.y, 1);
}

// Needs at least one key, in time order; Pose checks for an empty list before calling. Outside the
// keys the nearest end value holds.
template <typename T>
T Sample(const std::vector<SkeletonKey<T>>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float at, const SkeletonKey<T>& key) { return at < key.time; });
  const SkeletonKey<T>& a = *(next - 1);
  const SkeletonKey<T>& b = *next;
  // The earlier key's curve shapes the stretch up to the next key. Linear keys of 10 at time 0 and
  // 20 at time 2 give t = 0.25 and 12.5 at time 0.5.
  if (a.curve.kind == KeyCurve::Kind::Stepped || b.time <= a.time) return a.value;
  float t = (time - a.time) / (b.time - a.time);
  if (a.curve.kind == KeyCurve::Kind::Eased) t = Evaluate(a.curve.ease, t);
  return detail::Lerp(a.value, b.value, t);
}
}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Describe(Fields& fields) {
  fields.Value("skeleton", _skeletonAddress);
  fields.Value("animation", _animationName);
  fields.Value("loop", _loop);
  fields.Value("timeScale", _timeScale);
  fields.Value("unscaled", _unscaled);
  fields.Value("color", _color);
}

// A skeleton already set by code is kept and just gets the setup animation. Otherwise the library
// is asked for one at hand, and failing that to load it, in which case the callback does the rest
// of the work.
void SkeletonAnimation::Awake() {
  if (!_data && !_skeletonAddress.empty()) {
    std::shared_ptr<const SkeletonData> data = _library ? _library->FindSkeleton(_skeletonAddress) : nullptr;
    if (!data) {
      // Data still on its way takes the setup animation when it arrives, unless code has set a skeleton first.
      const std::string address = _skeletonAddress;
      const bool loading =
          _library &&
          _library->LoadSkeleton(address, GetHandle(), [this, address](std::shared_ptr<const SkeletonData> data) {
            // A late answer is dropped when a skeleton has been set meanwhile, the load brought
            // nothing or the address has changed.
            if (_data || !data || address != _skeletonAddress) return;
            SetSkeleton(std::move(data));
            if (!_animationName.empty()) SetAnimation(0, _animationName, _loop);
          });
      if (!loading) GetScene().GetLog().Warning("{}: no skeleton at '{}'", GetGameObject().Path(), _skeletonAddress);
      return;
    }
    SetSkeleton(std::move(data));
  }
  if (_data && !_animationName.empty()) SetAnimation(0, _animationName, _loop);
}

void SkeletonAnimation::Update() {
  const FrameClock& clock = GetScene().Clock();
  Advance(_unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

// Tracks and notices point into the old skeleton's animations, so they are dropped along with it.
// A null skeleton is accepted: the arrays become empty and Pose returns at once.
void SkeletonAnimation::SetSkeleton(std::shared_ptr<const SkeletonData> data) {
  _data = std::move(data);
  _tracks.clear();
  _notices.clear();
  const std::size_t bones = _data ? _data->Bones().size() : 0;
  const std::size_t slots = _data ? _data->Slots().size() : 0;
  _local.assign(bones, {});
  _bones.assign(bones, glm::mat3(1));
  // An index of -1 means the slot shows nothing.
  _attachments.assign(slots, -1);
  _restAttachments.assign(slots, -1);
  for (std::size_t i = 0; i < slots; ++i) _restAttachments[i] = _data->Slots()[i].attachment;
  _slotColors.assign(slots, Color::White());
  _posed.assign(slots, {});
  // Gives readers the setup pose before the first Update.
  Pose();
}

// Changes what the slot shows at rest, which lasts until the next such call or SetSkeleton. An
// animation with attachment keys for the slot still overrides it while it plays. Returns false,
// changing nothing, when there is no skeleton or a name is unknown.
bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
  if (!_data) return false;
  const int index = _data->FindSlot(slot);
  if (index < 0) return false;
  const int shown = _data->Slots()[static_cast<std::size_t>(index)].FindAttachment(attachment);
  if (shown < 0) return false;
  _restAttachments[static_cast<std::size_t>(index)] = shown;
  Pose();
  return true;
}

const AnimationData* SkeletonAnimation::Find(std::string_view name) const {
  const AnimationData* animation = _data ? _data->FindAnimation(name) : nullptr;
  if (!animation) {
    GetScene().GetLog().Warning("{}: the skeleton has no animation '{}'", GetGameObject().Path(), name);
  }
  return animation;
}

// Grows the list on demand, so a reference returned earlier may dangle after a call with a higher
// track. Negative numbers mean track 0.
SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
  const auto index = static_cast<std::size_t>(std::max(track, 0));
  if (_tracks.size() <= index) _tracks.resize(index + 1);
  return _tracks[index];
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  const AnimationData* animation = Find(name);
  if (!animation) return false;
  Track& state = TrackAt(track);
  // The replaced animation and whatever was queued behind it go without a completion notice.
  state.queue.clear();
  state.current = Entry{animation, loop};
  Pose();
  return true;
}

bool SkeletonAnimation::QueueAnimation(int track, std::string_view name, bool loop, float delay) {
  const AnimationData* animation = Find(name);
  if (!animation) return false;
  Track& state = TrackAt(track);
  Entry entry{animation, loop};
  entry.queuedDelay = std::max(0.0f, delay);
  // On an idle track there is nothing to follow, so the delay becomes a wait counted down by Play.
  // Otherwise it is added to the moment the animation ahead ends.
  if (!state.current) {
    entry.wait = entry.queuedDelay;
    state.current = entry;
    Pose();
  } else {
    state.queue.push_back(entry);
    Schedule(state);
  }
  return true;
}

// Fixes when the front of the queue takes over, measured on the current entry's clock. For a loop
// of length 2 at time 5 with a delay of 0.5, the pass ends at (2 + 1) * 2 = 6 and the hand-over is
// at 6.5. It is worked out once per entry: done again at time 6, the end would move on to 8 and
// the loop would never give way.
void SkeletonAnimation::Schedule(Track& track) {
  if (!track.current || track.queue.empty() || track.queue.front().takeOver >= 0) return;
  const Entry& current = *track.current;
  const double length = current.animation->duration;
  double end = length;
  if (current.loop && length > 0) end = (std::floor(current.time / length) + 1) * length;
  track.queue.front().takeOver = end + track.queue.front().queuedDelay;
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return;
  // Emptied in place, not erased, so higher tracks keep their numbers.
  _tracks[static_cast<std::size_t>(track)] = {};
  Pose();
}

void SkeletonAnimation::ClearTracks() {
  _tracks.clear();
  Pose();
}

// The view points into the skeleton's data, so it must not outlive that skeleton. An entry still
// waiting for its delay is named too.
std::string_view SkeletonAnimation::CurrentAnimation(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return {};
  const auto& current = _tracks[static_cast<std::size_t>(track)].current;
  return current ? std::string_view(current->animation->name) : std::string_view();
}

// Not wrapped: a loop of length 2 reads 5 after five seconds.
float SkeletonAnimation::TrackTime(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return 0;
  const auto& current = _tracks[static_cast<std::size_t>(track)].current;
  return current ? static_cast<float>(current->time) : 0.0f;
}

void SkeletonAnimation::Advance(float seconds) {
  if (!_data) return;
  // Negative time or a negative scale counts as 0, so nothing plays backwards. Even a step of 0
  // starts an entry that has no wait left.
  const double scaled = std::max(0.0, static_cast<double>(seconds) * std::max(0.0f, _timeScale));
  for (std::size_t i = 0; i < _tracks.size(); ++i) Play(static_cast<int>(i), _tracks[i], scaled);
  Pose();
  // Listeners run after the tracks have moved and the pose is rebuilt, so they see the new pose
  // and may change tracks without upsetting the loop above. The list is moved out first because a
  // listener that calls SetSkeleton clears `_notices`.
  std::vector<Notice> notices = std::move(_notices);
  _notices.clear();
  Notify(notices);
}

// Spends the step across as many entries as it covers. With a one-second animation at 0.9, another
// queued without delay and a step of 0.3, the first takes 0.1 up to its hand-over at 1 and the
// next starts with the remaining 0.2.
void SkeletonAnimation::Play(int index, Track& track, double seconds) {
  double remaining = seconds;
  // Each turn plays one animation up to its end or to the hand-over; a chain of empty ones ends somewhere.
  for (int turn = 0; turn < 64 && track.current; ++turn) {
    Entry& entry = *track.current;
    if (!entry.started) {
      if (entry.wait > remaining) {
        entry.wait -= remaining;
        return;
      }
      remaining -= entry.wait;
      entry.wait = 0;
      entry.started = true;
      // A `from` of -1 marks the very start, so that events keyed at time 0 are reported.
      Pass(index, entry, -1, 0);
    }
    Schedule(track);
    double step = remaining;
    // The hand-over may already be past, as when something is queued behind an animation that
    // ended long ago; the step is then 0 and the next entry starts at once.
    if (!track.queue.empty()) step = std::min(step, std::max(0.0, track.queue.front().takeOver - entry.time));
    const double from = entry.time;
    entry.time += step;
    remaining -= step;
    if (step > 0) Pass(index, entry, from, entry.time);
    if (track.queue.empty() || entry.time < track.queue.front().takeOver) return;
    // Copied out before the pop; `entry` refers to the current entry, which the assignment below
    // overwrites.
    Entry next = track.queue.front();
    track.queue.pop_front();
    next.wait = 0;  // its delay was part of the hand-over
    next.takeOver = -1;
    track.current = next;
  }
}

// Collects what happened after `from` and up to and including `to`. Leaving out `from` keeps an
// event that falls exactly on a step's end from being reported again by the next step.
void SkeletonAnimation::Pass(int track, Entry& entry, double from, double to) {
  const AnimationData& animation = *entry.animation;
  const double length = animation.duration;
  auto fire = [&](double low, double high, bool inclusive) {
    for (const EventKey& key : animation.events) {
      if ((inclusive ? key.time >= low : key.time > low) && key.time <= high) {
        _notices.push_back({track, animation.name, &key});
      }
    }
  };
  auto complete = [&] { _notices.push_back({track, animation.name, nullptr}); };
  if (length <= 0) {
    // An animation without length reports its events at time 0 and its completion once, on
    // starting, even when it loops.
    if (from < 0) {
      fire(0, 0, true);
      complete();
    }
    return;
  }
  if (!entry.loop) {
    // Already finished in an earlier step, so completion is reported a single time.
    if (from >= length) return;
    fire(std::max(from, 0.0), std::min(to, length), from < 0);
    if (to >= length) complete();
    return;
  }
  // With length 2, a step from 1.5 to 4.5 covers passes 0 to 2: events after 1.5 and a completion,
  // then a whole pass with its completion, then events from 0 to 0.5.
  const long first = from < 0 ? 0 : static_cast<long>(std::floor(from / length));
  const long last = static_cast<long>(std::floor(to / length));
  // When a step covers too many passes the oldest are skipped, and their events and completions go
  // unreported.
  for (long pass = std::max(first, last - kMaxPassesPerStep); pass <= last; ++pass) {
    const double low = static_cast<double>(pass) * length, high = low + length;
    // A pass entered during this step includes its time 0; one that the last step had already
    // reached does not.
    fire(std::max(from, low) - low, std::min(to, high) - low, from < low || from < 0);
    if (to >= high) complete();
  }
}

// Starts from the setup pose every time, so nothing builds up from frame to frame. Tracks are
// applied in rising order, and a later one replaces what an earlier one set for the same bone
// property or slot.
void SkeletonAnimation::Pose() {
  if (!_data) return;
  const auto& bones = _data->Bones();
  const auto& slots = _data->Slots();
  for (std::size_t i = 0; i < bones.size(); ++i) _local[i] = {bones[i].position, bones[i].rotation, bones[i].scale};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    _attachments[i] = _restAttachments[i];
    _slotColors[i] = slots[i].color;
  }
  for (const Track& track : _tracks) {
    // An entry still waiting for its delay leaves the pose alone.
    if (!track.current || (!track.current->started && track.current->wait > 0)) continue;
    const Entry& entry = *track.current;
    const AnimationData& animation = *entry.animation;
    const double length = animation.duration;
    // A loop wraps, so length 2 at time 4 shows time 0, while a single play at time 3 holds its
    // end at 2.
    const auto time =
        static_cast<float>(entry.loop && length > 0 ? std::fmod(entry.time, length) : std::min(entry.time, length));
    for (const BoneTimeline& timeline : animation.bones) {
      const BoneData& setup = bones[static_cast<std::size_t>(timeline.bone)];
      Local& local = _local[static_cast<std::size_t>(timeline.bone)];
      // Keys are relative to the setup pose: a setup rotation of 30 with a key of 15 gives 45, and
      // a setup scale of 2 with a key of 0.5 gives 1.
      if (!timeline.translate.empty()) local.position = setup.position + Sample(timeline.translate, time);
      if (!timeline.rotate.empty()) local.rotation = setup.rotation + Sample(timeline.rotate, time);
      if (!timeline.scale.empty()) local.scale = setup.scale * Sample(timeline.scale, time);
    }
    for (const SlotTimeline& timeline : animation.slots) {
      const auto slot = static_cast<std::size_t>(timeline.slot);
      // Before the first attachment key the slot keeps what it had; Sample alone would show the
      // first key's picture too early.
      if (!timeline.attachment.empty() && time >= timeline.attachment.front().time) {
        _attachments[slot] = Sample(timeline.attachment, time);
      }
      if (!timeline.color.empty()) _slotColors[slot] = Sample(timeline.color, time);
    }
  }
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const glm::mat3 local = Compose(_local[i].position, _local[i].rotation, _local[i].scale);
    // Reads the parent's finished matrix, so a parent must come before its children in the bone
    // list.
    _bones[i] = bones[i].parent < 0 ? local : _bones[static_cast<std::size_t>(bones[i].parent)] * local;
  }
}

// Refills one shared list, so the next call overwrites what an earlier reference shows, and the
// names and pictures in it point into the skeleton's data. The object's transform is read on each
// call, so moving the object needs no new pose.
const std::vector<PosedSlot>& SkeletonAnimation::Slots() const {
  if (!_data) {
    _posed.clear();
    return _posed;
  }
  const glm::mat3& world = GetTransform().LocalToWorld();
  const auto& slots = _data->Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    PosedSlot& posed = _posed[i];
    const SlotData& slot = slots[i];
    posed.name = slot.name;
    posed.color = _slotColors[i] * _color;
    posed.additive = slot.additive;
    const int shown = _attachments[i];
    if (shown < 0) {
      posed.picture = {};
      posed.size = glm::vec2(0);
      posed.skeletonMatrix = _bones[static_cast<std::size_t>(slot.bone)];
    } else {
      const AttachmentData& attachment = slot.attachments[static_cast<std::size_t>(shown)];
      posed.picture = attachment.picture;
      posed.size = attachment.size;
      posed.pivot = attachment.pivot;
      // The picture's extent travels in `size`, so the matrix adds just the attachment's offset
      // and turn to the bone.
      posed.skeletonMatrix =
          _bones[static_cast<std::size_t>(slot.bone)] * Compose(attachment.position, attachment.rotation, glm::vec2(1));
    }
    posed.matrix = world * posed.skeletonMatrix;
  }
  return _posed;
}

std::optional<glm::vec2> SkeletonAnimation::AnchorPoint(std::string_view name) const {
  const AnchorData* anchor = _data ? _data->FindAnchor(name) : nullptr;
  if (!anchor) return std::nullopt;
  const glm::mat3 bone = GetTransform().LocalToWorld() * _bones[static_cast<std::size_t>(anchor->bone)];
  // The anchor's position is in its bone's space; the third component of 1 makes the matrices'
  // translation count.
  return glm::vec2(bone * glm::vec3(anchor->position, 1));
}

std::optional<glm::mat3> SkeletonAnimation::BoneMatrix(std::string_view bone) const {
  const int index = _data ? _data->FindBone(bone) : -1;
  if (index < 0) return std::nullopt;
  return GetTransform().LocalToWorld() * _bones[static_cast<std::size_t>(index)];
}

// Stops an exception at the listener that threw it, so the remaining notices still go out and the
// frame carries on.
template <typename F>
void SkeletonAnimation::Guard(F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    GetScene().GetLog().Error("{}: a skeleton listener failed: {}", GetGameObject().Path(), error.what());
  } catch (...) {
    GetScene().GetLog().Error("{}: a skeleton listener failed", GetGameObject().Path());
  }
}

std::uint64_t SkeletonAnimation::OnComplete(const Handle& owner, CompleteListener listener) {
  return _onComplete.Add(owner, [this, listener = std::move(listener)](int track, const std::string& name) {
    Guard([&] { listener(track, name); });
  });
}

std::uint64_t SkeletonAnimation::OnEvent(const Handle& owner, EventListener listener) {
  return _onEvent.Add(owner, [this, listener = std::move(listener)](int track, const EventKey& key) {
    Guard([&] { listener(track, key); });
  });
}

void SkeletonAnimation::Notify(std::vector<Notice>& notices) {
  const std::shared_ptr<const SkeletonData> keep = _data;  // a listener may swap the skeleton
  for (const Notice& notice : notices) {
    // A notice without an event key stands for a completion. They go out in the order collected,
    // so a pass's events come before its completion.
    if (notice.event) {
      _onEvent.Invoke(notice.track, *notice.event);
    } else {
      _onComplete.Invoke(notice.track, notice.animation);
    }
  }
}

}  // namespace engine

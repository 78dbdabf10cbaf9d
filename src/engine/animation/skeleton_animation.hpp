#pragma once

#include "engine/animation/posed_slot.hpp"
#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationData;
struct EventKey;
class SkeletonData;
class SkeletonLibrary;

/// Plays a skeleton's animations on numbered tracks and keeps the pose, for a renderer to draw its slots as
/// sprites. Each frame it is enabled it advances by the frame time (scaled, or unscaled when asked) times
/// its time scale, starting from the setup pose and letting each track, lowest first, set what it keys.
///
/// A track plays one animation at a time. Set replaces what plays there and drops its queue; Queue plays
/// after the one before it completes a pass (a looping one at the end of the pass it is in when the next
/// one's turn comes), `delay` seconds later. Completion fires at the end of every pass, events once each
/// time a pass goes over their key; both are reported after the pose of that step is in place, so a
/// listener may set animations. A non-looping animation holds its last pose.
class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;

  /// Puts the skeleton in its setup pose, with no tracks.
  void SetSkeleton(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* Skeleton() const { return _data.get(); }

  /// False, with a warning in the log, when the skeleton has no such animation.
  bool SetAnimation(int track, std::string_view name, bool loop);
  bool QueueAnimation(int track, std::string_view name, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  /// The animation playing on `track`, or empty.
  std::string_view CurrentAnimation(int track) const;
  /// Seconds played by the track's current animation.
  float TrackTime(int track) const;

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  bool Unscaled() const { return _unscaled; }
  void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
  /// A tint over every slot; its alpha fades the whole skeleton.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// Shows `attachment` on `slot` at rest, in place of the setup pose's (a boss's crystal cracking from phase to
  /// phase); keys of a playing animation still change it while they play. False for an unknown slot or
  /// attachment, which changes nothing.
  bool SetAttachment(std::string_view slot, std::string_view attachment);

  /// Moves the animations on by `seconds` (before the time scale) and poses the skeleton.
  void Advance(float seconds);

  using CompleteListener = std::function<void(int track, const std::string& animation)>;
  using EventListener = std::function<void(int track, const EventKey& key)>;
  /// Called at the end of each pass while `owner` lives. A listener that throws is logged and the others
  /// still run.
  std::uint64_t OnComplete(const Handle& owner, CompleteListener listener);
  /// Called as a pass goes over an event key, while `owner` lives.
  std::uint64_t OnEvent(const Handle& owner, EventListener listener);
  void RemoveCompleteListener(std::uint64_t id) { _onComplete.Remove(id); }
  void RemoveEventListener(std::uint64_t id) { _onEvent.Remove(id); }

  /// The slots in draw order, back to front, posed as of the last step and placed where the object is now.
  const std::vector<PosedSlot>& Slots() const;
  /// A bone's pose in world space, to hang other things on it; nothing for an unknown bone.
  std::optional<glm::mat3> BoneMatrix(std::string_view bone) const;
  /// Where a named anchor of the skeleton is in world space now; nothing for an unknown one.
  std::optional<glm::vec2> AnchorPoint(std::string_view name) const;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Entry {
    const AnimationData* animation = nullptr;
    bool loop = false;
    double time = 0;
    double wait = 0;       // seconds left before it starts
    double takeOver = -1;  // a queued one: the time of the one before at which it starts; -1 until known
    double queuedDelay = 0;
    bool started = false;
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
  };
  struct Notice {
    int track;
    std::string animation;
    const EventKey* event;  // null: a completion
  };

  const AnimationData* Find(std::string_view name) const;
  Track& TrackAt(int track);
  void Schedule(Track& track);
  void Play(int track, Track& state, double seconds);
  void Pass(int track, Entry& entry, double from, double to);
  void Pose();
  void Notify(std::vector<Notice>& notices);
  template <typename F>
  void Guard(F&& call);

  std::shared_ptr<const SkeletonData> _data;
  std::vector<Track> _tracks;
  std::vector<Notice> _notices;
  struct Local {
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
  };
  std::vector<Local> _local;
  std::vector<glm::mat3> _bones;  // skeleton space
  std::vector<int> _attachments;
  std::vector<int> _restAttachments;
  std::vector<Color> _slotColors;
  mutable std::vector<PosedSlot> _posed;

  std::string _skeletonAddress;
  std::string _animationName;
  bool _loop = true;
  float _timeScale = 1;
  bool _unscaled = false;
  Color _color = Color::White();

  Event<int, const std::string&> _onComplete;
  Event<int, const EventKey&> _onEvent;
  Injected<SkeletonLibrary> _library{kOptional};
};

}  // namespace engine

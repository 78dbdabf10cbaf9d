#pragma once

#include "engine/animation/ease.hpp"
#include "engine/core/color.hpp"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A skeleton text that cannot be read; the message names the address and the part.
class SkeletonDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How a key runs to the next one: straight, holding its value, or along an ease.
struct KeyCurve {
  enum class Kind { Linear, Stepped, Eased };
  Kind kind = Kind::Linear;
  Ease ease = Ease::Linear;
};

template <typename T>
struct SkeletonKey {
  float time = 0;
  T value{};
  KeyCurve curve;
};

struct BoneData {
  std::string name;
  int parent = -1;  // an earlier bone, or -1 for a root
  glm::vec2 position{0};
  float rotation = 0;  // degrees, counter-clockwise
  glm::vec2 scale{1};
};

/// A picture a slot can show: its address, where it hangs on the bone, its size in units and the point
/// of it (0 to 1 from the bottom left) that sits on that spot.
struct AttachmentData {
  std::string name;
  std::string picture;
  glm::vec2 position{0};
  float rotation = 0;
  glm::vec2 size{1};
  glm::vec2 pivot{0.5f};
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  bool additive = false;  // adds its light to what is behind it: glows and auras
  int attachment = -1;    // shown in the setup pose; -1 for none
  std::vector<AttachmentData> attachments;
  int FindAttachment(std::string_view name) const;
};

/// A named point on a bone for the game to place things at (where numbers show, where hits land); a
/// radius where the point stands for a circle.
struct AnchorData {
  std::string name;
  int bone = 0;
  glm::vec2 position{0};
  float radius = 0;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<SkeletonKey<glm::vec2>> translate;  // added to the setup position
  std::vector<SkeletonKey<float>> rotate;         // added to the setup rotation
  std::vector<SkeletonKey<glm::vec2>> scale;      // multiplies the setup scale
};

struct SlotTimeline {
  int slot = 0;
  std::vector<SkeletonKey<int>> attachment;  // an attachment index, -1 for none; always stepped
  std::vector<SkeletonKey<Color>> color;
};

struct EventKey {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  // by time
};

/// The shared, read-only description of one skeleton: bones, slots in draw order, and animations.
///
/// The text is YAML (JSON reads as well). Lengths are world units, angles degrees counter-clockwise:
///
///     bones:                              # parents before their children
///       - {name: root}
///       - {name: wing, parent: root, position: [0.4, 0.2], rotation: 10, scale: [1, 1]}
///     slots:                              # draw order, back to front
///       - name: wing
///         bone: wing
///         color: "#FFFFFF"                # optional, multiplies the picture
///         blend: additive                 # optional: normal (the default) or additive
///         attachment: open                # shown in the setup pose; leave out for none
///         attachments:
///           open: {picture: Boss/wing_open.png, size: [1.2, 0.8], pivot: [0, 0.5], position: [0, 0], rotation: 0}
///           shut: {picture: Boss/wing_shut.png, size: [0.6, 0.8], pivot: [0, 0.5]}
///     anchors:                            # optional: points for the game, on a bone
///       - {name: hit, bone: wing, position: [0, -0.26], radius: 0.2}
///     animations:
///       Flap:
///         duration: 1                     # optional: the last key's time
///         bones:
///           wing:
///             rotate: [{time: 0, value: 0, curve: InOutSine}, {time: 0.5, value: 30}, {time: 1, value: 0}]
///             translate: [{time: 0, value: [0, 0]}]
///             scale: [{time: 0, value: [1, 1], curve: stepped}]
///         slots:
///           wing:
///             attachment: [{time: 0.4, name: shut}, {time: 0.6, name: open}]   # name null: nothing shown
///             color: [{time: 0, value: "#FFFFFFFF"}, {time: 1, value: "#FFFFFF00"}]
///         events: [{time: 0.5, name: beat, int: 1, float: 0.5, string: up}]
///
/// A key's `curve` says how it runs to the next key: `linear` (the default), `stepped`, or the name of an
/// ease. Before its first key a timeline holds the first key's value and after its last key the last
/// one; an attachment timeline changes nothing before its first key.
class SkeletonData {
 public:
  /// Reads a skeleton text; `address` names it in errors.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view address = {});
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json, std::string_view address = {});

  const std::vector<BoneData>& Bones() const { return _bones; }
  const std::vector<SlotData>& Slots() const { return _slots; }
  const std::vector<AnimationData>& Animations() const { return _animations; }
  const std::vector<AnchorData>& Anchors() const { return _anchors; }
  int FindBone(std::string_view name) const;
  const AnchorData* FindAnchor(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const AnimationData* FindAnimation(std::string_view name) const;

 private:
  std::vector<BoneData> _bones;
  std::vector<SlotData> _slots;
  std::vector<AnimationData> _animations;
  std::vector<AnchorData> _anchors;
};

}  // namespace engine

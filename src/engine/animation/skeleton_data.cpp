/*
 * Turns YAML or JSON text into a SkeletonData whose cross-references are checked and stored as
 * indices instead of names. Parse converts the text and hands it to FromJson, which reads bones,
 * slots, anchors and animations in that order, because each later section looks up names in the
 * ones already filled. The first problem throws SkeletonDataError through Reader, so a caller gets
 * either a whole skeleton or none. The Find methods serve both this loading and later lookups, as
 * plain front-to-back searches.
 */
#include "engine/animation/skeleton_data.hpp"

#include "engine/scene/fields.hpp"  // reads glm vectors from JSON
#include "engine/scene/yaml_json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace engine {

namespace {
using nlohmann::json;

/// Reads one skeleton, naming the part it is in when something is wrong.
class Reader {
 public:
  explicit Reader(std::string_view address) : _address(address.empty() ? "skeleton" : address) {}

  // Being noreturn lets callers use a value right after the check that guards it, and lets Get end
  // in its catch block without a return.
  [[noreturn]] void Fail(const std::string& where, std::string_view message) const {
    throw SkeletonDataError(fmt::format("{}: {}: {}", _address, where, message));
  }

  // A missing key and an explicit null both give the fallback. A value of the wrong type fails
  // with the path of the field, such as "bones[2].position".
  template <typename T>
  T Get(const json& node, const char* key, T fallback, const std::string& where) const {
    const auto it = node.find(key);
    if (it == node.end() || it->is_null()) return fallback;
    try {
      return it->get<T>();
    } catch (const std::exception& error) {
      Fail(where + "." + key, error.what());
    }
  }

  const json& Map(const json& node, const std::string& where) const {
    if (!node.is_object()) Fail(where, "must be a map");
    return node;
  }

  // Linear and stepped are handled before the ease lookup, since they are kinds of their own; any
  // other name must be a known ease, or loading stops.
  KeyCurve Curve(const json& key, const std::string& where) const {
    const auto name = Get<std::string>(key, "curve", "linear", where);
    if (name == "linear") return {};
    if (name == "stepped") return {KeyCurve::Kind::Stepped, Ease::Linear};
    const auto ease = EaseFromName(name);
    if (!ease) Fail(where + ".curve", fmt::format("'{}' is not linear, stepped or an ease", name));
    return {KeyCurve::Kind::Eased, *ease};
  }

  // `duration` is a running maximum that the caller carries from one timeline to the next: after
  // keys at 0.5 and 1, a second list ending at 0.4 leaves it at 1.
  template <typename T>
  std::vector<SkeletonKey<T>> Keys(const json& list, const std::string& where, float& duration) const {
    if (!list.is_array()) Fail(where, "must be a list of keys");
    std::vector<SkeletonKey<T>> keys;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = fmt::format("{}[{}]", where, i);
      const json& entry = Map(list[i], at);
      // Tests presence only, so the T{} fallback below is reached just for a value written as
      // null.
      if (!entry.contains("value")) Fail(at, "a key needs a value");
      SkeletonKey<T> key;
      key.time = Time(entry, at);
      key.value = Get<T>(entry, "value", T{}, at);
      key.curve = Curve(entry, at);
      keys.push_back(key);
      duration = std::max(duration, key.time);
    }
    SortByTime(keys);
    return keys;
  }

  float Time(const json& entry, const std::string& where) const {
    const float time = Get<float>(entry, "time", 0.0f, where);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with negative times.
    if (!(time >= 0)) Fail(where + ".time", "must be 0 or more");
    return time;
  }

  template <typename K>
  static void SortByTime(std::vector<K>& keys) {
    // Insertion keeps keys of equal time in the order written.
    for (std::size_t i = 1; i < keys.size(); ++i) {
      // The strict comparison stops at an equal time, which is what keeps the written order. Times
      // 0, 1, 0.5 need one swap; a list already in order costs one comparison per key, while a
      // long reversed one grows quadratically.
      for (std::size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j) std::swap(keys[j], keys[j - 1]);
    }
  }

 private:
  // An owned copy, so messages do not depend on how long the caller's string_view stays valid.
  std::string _address;
};

// Names must be unique because the Find methods stop at the first match, which would leave a
// second item of the same name out of reach. Attachments and animations need no such check: they
// are keys of a JSON object, which holds each key once.
template <typename T>
void CheckUnique(const Reader& reader, const std::vector<T>& items, const char* what) {
  std::set<std::string, std::less<>> seen;
  for (const auto& item : items) {
    if (!seen.insert(item.name).second) reader.Fail(what, fmt::format("'{}' appears twice", item.name));
  }
}
}  // namespace

// The pointer goes into the skeleton's own vector, so it is good only while the skeleton lives.
const AnchorData* SkeletonData::FindAnchor(std::string_view name) const {
  for (const AnchorData& anchor : _anchors) {
    if (anchor.name == name) return &anchor;
  }
  return nullptr;
}

// Returns a position in `attachments`, the number that the setup pose and the attachment keys
// store, or -1 when the slot has no such picture.
int SlotData::FindAttachment(std::string_view name) const {
  for (std::size_t i = 0; i < attachments.size(); ++i) {
    if (attachments[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view address) {
  json root;
  try {
    root = YamlToJson(text);
  } catch (const std::exception& error) {
    throw SkeletonDataError(fmt::format("{}: {}", address.empty() ? "skeleton" : address, error.what()));
  }
  // Stays outside the try block because errors from FromJson already carry the address and would
  // otherwise get it twice.
  return FromJson(root, address);
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const json& root, std::string_view address) {
  const Reader reader(address);
  // Filled as a mutable object and handed out as a pointer to const, so nothing changes it once it
  // is shared.
  auto data = std::make_shared<SkeletonData>();
  reader.Map(root, "the skeleton");
  // An unknown section is an error, so a misspelt "animation" is reported instead of quietly
  // giving a skeleton that has none.
  for (const auto& [key, value] : root.items()) {
    if (key != "bones" && key != "slots" && key != "animations" && key != "anchors")
      reader.Fail(key, "is not a part of a skeleton");
  }

  // A missing list becomes an empty one and fails the next check. The other sections may be left
  // out, but one present as null is refused, unlike a null field read through Get.
  const json bones = root.value("bones", json::array());
  if (!bones.is_array() || bones.empty()) reader.Fail("bones", "must be a list of at least one bone");
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const std::string where = fmt::format("bones[{}]", i);
    const json& entry = reader.Map(bones[i], where);
    BoneData bone;
    bone.name = reader.Get<std::string>(entry, "name", "", where);
    if (bone.name.empty()) reader.Fail(where, "a bone needs a name");
    const auto parent = reader.Get<std::string>(entry, "parent", "", where);
    if (!parent.empty()) {
      // Only the bones before this one are in the vector yet, so a parent's index is always lower
      // than its child's. That rules out cycles and self-parenting, and lets poses be worked out
      // in one pass from front to back.
      bone.parent = data->FindBone(parent);
      if (bone.parent < 0) reader.Fail(where, fmt::format("parent '{}' is not a bone listed before it", parent));
    }
    bone.position = reader.Get<glm::vec2>(entry, "position", glm::vec2(0), where);
    bone.rotation = reader.Get<float>(entry, "rotation", 0.0f, where);
    bone.scale = reader.Get<glm::vec2>(entry, "scale", glm::vec2(1), where);
    data->_bones.push_back(std::move(bone));
  }
  CheckUnique(reader, data->_bones, "bones");

  const json slots = root.value("slots", json::array());
  if (!slots.is_array()) reader.Fail("slots", "must be a list");
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string where = fmt::format("slots[{}]", i);
    const json& entry = reader.Map(slots[i], where);
    SlotData slot;
    slot.name = reader.Get<std::string>(entry, "name", "", where);
    if (slot.name.empty()) reader.Fail(where, "a slot needs a name");
    const auto bone = reader.Get<std::string>(entry, "bone", "", where);
    slot.bone = data->FindBone(bone);
    if (slot.bone < 0) reader.Fail(where, fmt::format("bone '{}' is not a bone", bone));
    slot.color = reader.Get<Color>(entry, "color", Color::White(), where);
    const auto blend = reader.Get<std::string>(entry, "blend", "normal", where);
    if (blend != "normal" && blend != "additive") reader.Fail(where + ".blend", "must be normal or additive");
    slot.additive = blend == "additive";
    const json attachments = entry.value("attachments", json::object());
    reader.Map(attachments, where + ".attachments");
    // A JSON object is walked in key order, not in the order written: "shut" listed before "open"
    // still gives open index 0 and shut index 1. Refer to attachments by name, never by their
    // place in the text.
    for (const auto& [name, value] : attachments.items()) {
      const std::string at = where + ".attachments." + name;
      const json& item = reader.Map(value, at);
      AttachmentData attachment;
      attachment.name = name;
      attachment.picture = reader.Get<std::string>(item, "picture", "", at);
      if (attachment.picture.empty()) reader.Fail(at, "an attachment needs a picture");
      attachment.position = reader.Get<glm::vec2>(item, "position", glm::vec2(0), at);
      attachment.rotation = reader.Get<float>(item, "rotation", 0.0f, at);
      attachment.size = reader.Get<glm::vec2>(item, "size", glm::vec2(1), at);
      attachment.pivot = reader.Get<glm::vec2>(item, "pivot", glm::vec2(0.5f), at);
      slot.attachments.push_back(std::move(attachment));
    }
    const auto shown = reader.Get<std::string>(entry, "attachment", "", where);
    if (!shown.empty()) {
      // Must follow the loop above, since the name is looked up among the attachments just read.
      slot.attachment = slot.FindAttachment(shown);
      if (slot.attachment < 0) reader.Fail(where, fmt::format("attachment '{}' is not one of the slot's", shown));
    }
    data->_slots.push_back(std::move(slot));
  }
  CheckUnique(reader, data->_slots, "slots");

  const json anchors = root.value("anchors", json::array());
  if (!anchors.is_array()) reader.Fail("anchors", "must be a list");
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    const std::string where = fmt::format("anchors[{}]", i);
    const json& entry = reader.Map(anchors[i], where);
    AnchorData anchor;
    anchor.name = reader.Get<std::string>(entry, "name", "", where);
    if (anchor.name.empty()) reader.Fail(where, "an anchor needs a name");
    const auto bone = reader.Get<std::string>(entry, "bone", "", where);
    anchor.bone = data->FindBone(bone);
    if (anchor.bone < 0) reader.Fail(where, fmt::format("bone '{}' is not a bone", bone));
    anchor.position = reader.Get<glm::vec2>(entry, "position", glm::vec2(0), where);
    anchor.radius = reader.Get<float>(entry, "radius", 0.0f, where);
    // Refuses NaN as well as negative radii.
    if (!(anchor.radius >= 0)) reader.Fail(where + ".radius", "must be 0 or more");
    data->_anchors.push_back(std::move(anchor));
  }
  CheckUnique(reader, data->_anchors, "anchors");

  const json animations = root.value("animations", json::object());
  reader.Map(animations, "animations");
  for (const auto& [name, value] : animations.items()) {
    const std::string where = "animations." + name;
    const json& entry = reader.Map(value, where);
    AnimationData animation;
    animation.name = name;
    // Latest key time seen in this animation, raised by bone keys, slot keys and events alike; it
    // becomes the duration when none is written.
    float last = 0;
    // Kept in a named variable because Map returns a reference to its argument and the loop walks
    // that reference; a temporary passed straight in would be gone before the first step.
    const json boneTimelines = entry.value("bones", json::object());
    for (const auto& [boneName, timelines] : reader.Map(boneTimelines, where + ".bones").items()) {
      const std::string at = where + ".bones." + boneName;
      BoneTimeline timeline;
      timeline.bone = data->FindBone(boneName);
      if (timeline.bone < 0) reader.Fail(at, "is not a bone");
      for (const auto& [kind, keys] : reader.Map(timelines, at).items()) {
        if (kind == "translate") {
          timeline.translate = reader.Keys<glm::vec2>(keys, at + ".translate", last);
        } else if (kind == "rotate") {
          timeline.rotate = reader.Keys<float>(keys, at + ".rotate", last);
        } else if (kind == "scale") {
          timeline.scale = reader.Keys<glm::vec2>(keys, at + ".scale", last);
        } else {
          reader.Fail(at + "." + kind, "a bone's timelines are translate, rotate and scale");
        }
      }
      animation.bones.push_back(std::move(timeline));
    }
    const json slotTimelines = entry.value("slots", json::object());
    for (const auto& [slotName, timelines] : reader.Map(slotTimelines, where + ".slots").items()) {
      const std::string at = where + ".slots." + slotName;
      SlotTimeline timeline;
      timeline.slot = data->FindSlot(slotName);
      if (timeline.slot < 0) reader.Fail(at, "is not a slot");
      // This reference stays valid because no slot is added once the animations are being read.
      const SlotData& slot = data->_slots[static_cast<std::size_t>(timeline.slot)];
      for (const auto& [kind, keys] : reader.Map(timelines, at).items()) {
        if (kind == "color") {
          timeline.color = reader.Keys<Color>(keys, at + ".color", last);
        } else if (kind == "attachment") {
          // Read by hand and not through Keys, because these keys carry a `name` that has to be
          // resolved against this particular slot, and they take no curve.
          if (!keys.is_array()) reader.Fail(at + ".attachment", "must be a list of keys");
          for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string keyAt = fmt::format("{}.attachment[{}]", at, i);
            const json& item = reader.Map(keys[i], keyAt);
            SkeletonKey<int> key;
            key.time = reader.Time(item, keyAt);
            // Indices cannot be blended: halfway between pictures 0 and 2 would be 1, an unrelated
            // picture.
            key.curve.kind = KeyCurve::Kind::Stepped;
            const auto shown = reader.Get<std::string>(item, "name", "", keyAt);
            // An empty name means show nothing and is stored as -1, the same number a failed
            // lookup gives, so the next check looks at the name too in order to tell them apart.
            key.value = shown.empty() ? -1 : slot.FindAttachment(shown);
            if (!shown.empty() && key.value < 0)
              reader.Fail(keyAt, fmt::format("'{}' is not one of the slot's", shown));
            timeline.attachment.push_back(key);
            last = std::max(last, key.time);
          }
          Reader::SortByTime(timeline.attachment);
        } else {
          reader.Fail(at + "." + kind, "a slot's timelines are attachment and color");
        }
      }
      animation.slots.push_back(std::move(timeline));
    }
    const json events = entry.value("events", json::array());
    if (!events.is_array()) reader.Fail(where + ".events", "must be a list");
    for (std::size_t i = 0; i < events.size(); ++i) {
      const std::string at = fmt::format("{}.events[{}]", where, i);
      const json& item = reader.Map(events[i], at);
      EventKey key;
      key.time = reader.Time(item, at);
      key.name = reader.Get<std::string>(item, "name", "", at);
      if (key.name.empty()) reader.Fail(at, "an event needs a name");
      key.intValue = reader.Get<int>(item, "int", 0, at);
      key.floatValue = reader.Get<float>(item, "float", 0.0f, at);
      key.stringValue = reader.Get<std::string>(item, "string", "", at);
      animation.events.push_back(std::move(key));
      // Reading the time after the move is fine: moving the key may empty its strings, but a float
      // is simply copied.
      last = std::max(last, key.time);
    }
    // Events may be written in any order; those at the same time keep theirs.
    Reader::SortByTime(animation.events);
    // A written duration wins over the last key, whether longer or shorter: keys ending at 1 with
    // `duration: 1.5` give 1.5. With neither keys nor a duration it is 0.
    animation.duration = reader.Get<float>(entry, "duration", last, where);
    if (!(animation.duration >= 0)) reader.Fail(where + ".duration", "must be 0 or more");
    data->_animations.push_back(std::move(animation));
  }
  return data;
}

// Also called while the list is still being filled, where it sees just the bones read so far.
int SkeletonData::FindBone(std::string_view name) const {
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    if (_bones[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The index is also the slot's place in the draw order, 0 being furthest back.
int SkeletonData::FindSlot(std::string_view name) const {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Whoever keeps this pointer must keep the skeleton alive too, as SkeletonAnimation does by
// holding a shared_ptr beside the animation pointers in its tracks.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& animation : _animations) {
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

}  // namespace engine

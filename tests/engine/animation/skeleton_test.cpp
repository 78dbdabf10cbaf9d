/*
 * Checks the parsing of skeleton texts and the component that poses and plays them. The fixture
 * parses one small arm rig, gives it to a component, and collects completions and events in a
 * journal and log warnings in a list. Tests set or queue animations on tracks, advance time, and
 * then read slots, bone matrices, track times and what was collected. The last tests reach the
 * skeleton through a library bound in the container, answering either at once or later.
 */
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/animation/skeleton_library.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
namespace {

using ::testing::FloatNear;
using ::testing::HasSubstr;

// The bones form a chain along x, with the hand at 2 in the setup pose, so expected positions can
// be worked out by hand. Some keys and events are written out of time order on purpose, to show
// that parsing sorts them. Wave gives no duration and takes it from its last key; the others state
// theirs.
constexpr const char* kArm = R"(
bones:
  - {name: root}
  - {name: arm, parent: root, position: [1, 0]}
  - {name: hand, parent: arm, position: [1, 0]}
slots:
  - name: body
    bone: root
    attachment: body
    attachments:
      body: {picture: Test/body.png, size: [2, 1], pivot: [0.5, 0]}
  - name: hand
    bone: hand
    color: "#FF0000"
    attachment: open
    attachments:
      open: {picture: Test/open.png, size: [0.5, 0.5]}
      fist: {picture: Test/fist.png, size: [0.4, 0.4], rotation: 90}
animations:
  Wave:
    bones:
      arm:
        rotate: [{time: 1, value: 90}, {time: 0, value: 0}]
      hand:
        translate: [{time: 0, value: [0, 0], curve: stepped}, {time: 0.5, value: [0, 1]}, {time: 1, value: [0, 1]}]
    slots:
      hand:
        attachment: [{time: 0.25, name: fist}, {time: 0.75, name: null}]
        color: [{time: 0, value: "#FFFFFFFF"}, {time: 1, value: "#FFFFFF00"}]
    events: [{time: 0.5, name: mid, int: 3, float: 0.5, string: x}, {time: 0, name: start}]
  Show:
    duration: 0.5
    bones:
      arm: {scale: [{time: 0, value: [1, 1], curve: InQuad}, {time: 0.5, value: [3, 3]}]}
  Idle:
    duration: 1
    bones:
      arm: {rotate: [{time: 0, value: 10}]}
)";

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    log.SetEnabled(false);
    // The listener still gets every line with the log switched off, and keeps those of level
    // Warning and above. Tests read problems to see what was reported.
    log.AddListener([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) problems.emplace_back(line);
    });
    scene.SetContainer(&container);
    object = scene.CreateObject("boss");
    skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeleton(data);
    // Completions are noted as "0:Wave:done " and events as "mid ", in the order they arrive, so
    // one string comparison checks both content and order.
    skeleton->OnComplete(object->GetHandle(), [this](int track, const std::string& name) {
      journal += std::to_string(track) + ":" + name + ":done ";
    });
    skeleton->OnEvent(object->GetHandle(), [this](int, const EventKey& key) { journal += key.name + " "; });
  }
  /// Advances in steps of 1/64 s.
  void Run(double seconds) {
    // 1/64 has an exact binary form, so the steps add up without error and a key at 0.25 or 0.5 is
    // met exactly. A remainder becomes a shorter last step, and 1e-9 keeps rounding from adding
    // one more.
    for (double left = seconds; left > 1e-9; left -= 1.0 / 64)
      skeleton->Advance(static_cast<float>(std::min(1.0 / 64, left)));
  }
  // Index 0 is the body and 1 the hand, in the order of the rig text.
  const PosedSlot& Slot(int index) const { return skeleton->Slots()[static_cast<std::size_t>(index)]; }
  // glm stores columns first, so the third column holds the translation.
  static glm::vec2 Origin(const glm::mat3& m) { return {m[2][0], m[2][1]}; }
  // Returns the journal and empties it, so each check sees only what came since the last one.
  std::string Take() { return std::exchange(journal, {}); }

  // The container and scene are built from log and clock, so these two must stay declared first;
  // members are also destroyed in reverse order.
  Log log;
  FrameClock clock;
  Container container{log};
  Scene scene{log, clock};
  std::shared_ptr<const SkeletonData> data = SkeletonData::Parse(kArm, "Test/arm.skeleton");
  GameObject* object = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  std::string journal;
  std::vector<std::string> problems;
};

TEST_F(SkeletonTest, ReadsBonesSlotsAndAnimations) {
  ASSERT_EQ(data->Bones().size(), 3u);
  EXPECT_EQ(data->Bones()[2].parent, 1);
  EXPECT_EQ(data->Slots()[1].color, (Color{1, 0, 0, 1}));
  // A slot keeps its setup attachment as an index into its own list, not as a name.
  EXPECT_EQ(data->Slots()[1].attachments[static_cast<std::size_t>(data->Slots()[1].attachment)].name, "open");
  const AnimationData* wave = data->FindAnimation("Wave");
  ASSERT_NE(wave, nullptr);
  EXPECT_FLOAT_EQ(wave->duration, 1);  // from the last key
  EXPECT_FLOAT_EQ(data->FindAnimation("Show")->duration, 0.5f);
  EXPECT_EQ(wave->events.front().name, "start");  // sorted by time
  EXPECT_EQ(wave->events.back().intValue, 3);
  EXPECT_FLOAT_EQ(wave->bones[0].rotate.front().time, 0);
  EXPECT_EQ(data->FindAnimation("Show")->bones[0].scale[0].curve.ease, Ease::InQuad);
  // JSON is read as well.
  const auto json = SkeletonData::Parse(R"({"bones": [{"name": "only"}], "slots": []})");
  EXPECT_EQ(json->Bones().size(), 1u);
}

TEST(SkeletonDataTest, RefusesBrokenTextsNamingTheAddressAndThePart) {
  // Each text is paired with a fragment its error must contain. The second case has a parent that
  // exists but is listed after its child: parents must come first. The last one is broken YAML,
  // where the error must point to the line.
  const std::pair<const char*, const char*> cases[] = {
      {"bones: []", "bones"},
      {"bones: [{name: a, parent: b}, {name: b}]", "parent 'b'"},
      {"bones: [{name: a}, {name: a}]", "'a' appears twice"},
      {"bones: [{name: a}]\nslots: [{name: s, bone: z}]", "bone 'z'"},
      {"bones: [{name: a}]\nslots: [{name: s, bone: a, attachment: x}]", "attachment 'x'"},
      {"bones: [{name: a}]\nanimations: {A: {bones: {a: {rotate: [{time: 0, value: 1, curve: wobbly}]}}}}", "wobbly"},
      {"bones: [{name: a}]\nanimations: {A: {bones: {a: {rotate: [{time: -1, value: 1}]}}}}", "time"},
      {"bones: [{name: a}]\nanimations: {A: {bones: {a: {spin: []}}}}", "spin"},
      {"bones: [{name: a}]\nanimations: {A: {slots: {nope: {color: []}}}}", "nope"},
      {"bones: [{name: a, position: [1, 2, 3, 4]}]", "position"},
      {"bones: [{name: a}]\nskins: {}", "skins"},
      {"bones: [{name: a}]\nslots: [{name: s, bone: a, blend: screen}]", "blend"},
      {"bones: [{name: a}]\nanchors: [{name: hit, bone: z}]", "bone 'z'"},
      {"bones: [{name: a}]\nanchors: [{bone: a}]", "an anchor needs a name"},
      {"bones: [{name: a}]\nanchors: [{name: n, bone: a, radius: -1}]", "radius"},
      {"bones: [{name: a}\n", "line"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      (void)SkeletonData::Parse(text, "Boss/wing.skeleton");
      // Reached only when the parser accepts the text. ADD_FAILURE records it without throwing, so
      // the other cases still run.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const SkeletonDataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("Boss/wing.skeleton")) << text;
      EXPECT_THAT(error.what(), HasSubstr(expected)) << text;
    }
  }
}

TEST_F(SkeletonTest, PosesAtKnownTimesWithLinearAndSteppedKeys) {
  object->GetTransform().SetLocalPosition({10, 0, 0});
  object->GetTransform().SetLocalScale({2, 2, 1});
  // The setup pose, before anything plays.
  auto corners = Slot(0).Corners();
  // The body is 2 wide and 1 high with its pivot at the middle of the lower edge, so it spans -1
  // to 1 by 0 to 1. Doubled and moved by 10, it runs from (8, 0) to (12, 2).
  EXPECT_EQ(corners[0], glm::vec2(8, 0));
  EXPECT_EQ(corners[2], glm::vec2(12, 2));
  EXPECT_EQ(Slot(1).picture, "Test/open.png");
  EXPECT_EQ(Slot(1).color, (Color{1, 0, 0, 1}));

  ASSERT_TRUE(skeleton->SetAnimation(0, "Wave", false));
  Run(0.25);
  // A quarter of the way to 90 degrees is 22.5. The hand sits one unit out along the arm, which
  // itself starts at x = 1, hence (1 + c, s).
  const float c = std::cos(22.5f * 3.14159265f / 180), s = std::sin(22.5f * 3.14159265f / 180);
  glm::vec2 hand = Origin(skeleton->Slots()[1].skeletonMatrix);
  EXPECT_THAT(hand.x, FloatNear(1 + c, 1e-4));  // stepped: the hand has not moved yet
  EXPECT_THAT(hand.y, FloatNear(s, 1e-4));
  EXPECT_EQ(Slot(1).picture, "Test/fist.png");
  EXPECT_THAT(Slot(1).color.a, FloatNear(0.75f, 1e-4));
  EXPECT_THAT(Slot(1).color.r, FloatNear(1, 1e-4));  // the timeline's colour replaces the setup colour

  skeleton->SetColor({1, 1, 1, 0.5f});
  Run(0.25);
  hand = Origin(Slot(1).skeletonMatrix);
  // At 0.5 the hand's offset jumps to (0, 1), which puts it at (1, 1) in the arm's space. Turned
  // by 45 degrees, x is 1 + cos 45 - sin 45 = 1.
  EXPECT_THAT(hand.x, FloatNear(1 + std::cos(45 * 3.14159265f / 180) - std::sin(45 * 3.14159265f / 180), 1e-4));
  // The timeline's alpha of 0.5 is multiplied by the component's tint of 0.5.
  EXPECT_THAT(Slot(1).color.a, FloatNear(0.25f, 1e-4));
  // The world matrix goes through the object.
  EXPECT_THAT(Origin(Slot(1).matrix).x, FloatNear(10 + 2 * hand.x, 1e-4));
  const auto bone = skeleton->BoneMatrix("hand");
  ASSERT_TRUE(bone);
  // BoneMatrix answers in world space, like the slot's matrix and unlike skeletonMatrix, so the
  // object's scale of 2 is in it.
  EXPECT_THAT(Origin(*bone).y, FloatNear(2 * hand.y, 1e-4));
  EXPECT_FALSE(skeleton->BoneMatrix("tail"));

  // At 0.875 the null key of 0.75 has taken the attachment away, and a slot without a picture is
  // not visible.
  Run(0.375);
  EXPECT_EQ(Slot(1).picture, "");
  EXPECT_FALSE(Slot(1).Visible());
}

TEST_F(SkeletonTest, ARestingAttachmentStandsInForTheSetupPoseUntilAKeyPlays) {
  // An unknown slot, or an attachment the slot does not have, is refused and leaves the picture as
  // it was.
  EXPECT_FALSE(skeleton->SetAttachment("tail", "fist"));
  EXPECT_FALSE(skeleton->SetAttachment("hand", "claw"));
  EXPECT_EQ(Slot(1).picture, "Test/open.png");
  ASSERT_TRUE(skeleton->SetAttachment("hand", "fist"));
  EXPECT_EQ(Slot(1).picture, "Test/fist.png");
  skeleton->SetAnimation(0, "Wave", false);
  // Past the key at 0.75 that empties the hand, so the picture must be gone although a resting
  // attachment is set.
  Run(0.875);
  EXPECT_EQ(Slot(1).picture, "") << "the animation's key still wins while it plays";
  skeleton->ClearTracks();
  Run(1.0 / 64);
  EXPECT_EQ(Slot(1).picture, "Test/fist.png");
  skeleton->SetSkeleton(data);
  EXPECT_EQ(Slot(1).picture, "Test/open.png") << "a new skeleton starts from its own setup pose";
}

TEST_F(SkeletonTest, EasedKeysFollowTheirEase) {
  skeleton->SetAnimation(0, "Show", false);
  Run(0.25);
  EXPECT_THAT(glm::length(glm::vec2(skeleton->Slots()[0].skeletonMatrix[0])), FloatNear(1, 1e-5));  // root
  const auto arm = *skeleton->BoneMatrix("arm");
  // Half of the time with InQuad is a quarter of the way from 1 to 3, so 1.5. The length of the
  // first column is the scale along x.
  EXPECT_THAT(glm::length(glm::vec2(arm[0])), FloatNear(1 + 2 * 0.25f, 1e-4));
}

TEST_F(SkeletonTest, ANonLoopingAnimationHoldsItsEndAndCompletesOnceALoopingOneEveryPass) {
  skeleton->SetAnimation(0, "Show", false);
  Run(2);
  EXPECT_EQ(Take(), "0:Show:done ");
  EXPECT_THAT(glm::length(glm::vec2((*skeleton->BoneMatrix("arm"))[0])), FloatNear(3, 1e-4));
  skeleton->SetAnimation(0, "Idle", true);
  // Two and a half passes of 1 s give two completions; the half pass gives none.
  Run(2.5);
  EXPECT_EQ(Take(), "0:Idle:done 0:Idle:done ");
}

TEST_F(SkeletonTest, EventKeysFireOncePerPass) {
  skeleton->SetAnimation(0, "Wave", true);
  EXPECT_EQ(Take(), "");  // nothing in the setting call
  Run(0.5);
  EXPECT_EQ(Take(), "start mid ");
  Run(0.5);
  // At exactly 1 s the pass ends and the next begins, so the completion comes first and the key at
  // time 0 fires again in that step.
  EXPECT_EQ(Take(), "0:Wave:done start ");  // the next pass begins on the same step
  Run(0.875);
  EXPECT_EQ(Take(), "mid ");
  // One long step over a whole pass still sees each key once.
  skeleton->SetAnimation(0, "Wave", false);
  skeleton->Advance(5);
  EXPECT_EQ(Take(), "start mid 0:Wave:done ");
  // The animation holds its end, and more time brings neither events nor a second completion.
  skeleton->Advance(1);
  EXPECT_EQ(Take(), "");
}

TEST_F(SkeletonTest, QueuedAnimationsFollowAndSetReplacesTheQueue) {
  skeleton->SetAnimation(0, "Show", false);
  skeleton->QueueAnimation(0, "Idle", false);
  Run(0.25);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "Show");
  Run(0.25);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle");
  EXPECT_EQ(Take(), "0:Show:done ");

  // Behind a looping one: at the end of the pass it is in, plus the delay.
  skeleton->SetAnimation(0, "Idle", true);
  Run(0.25);
  skeleton->QueueAnimation(0, "Wave", false, 0.25f);
  // Wave is due at 1.25: the running pass ends at 1, plus the delay of 0.25. This run stops at
  // 1.1875 and the next at 1.3125, which leaves 0.0625 on the new animation, so the time past the
  // switch is carried over.
  Run(0.9375);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle");
  Run(0.125);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "Wave");
  EXPECT_THAT(skeleton->TrackTime(0), FloatNear(0.0625f, 1e-5));
  EXPECT_EQ(Take(), "0:Idle:done start ");

  skeleton->QueueAnimation(0, "Show", false);
  // Setting an animation drops the queued Show, and Idle is still current long after its end.
  skeleton->SetAnimation(0, "Idle", false);
  Run(2);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle");

  // Queued on an empty track it waits out its delay and starts.
  skeleton->ClearTracks();
  skeleton->QueueAnimation(2, "Show", false, 0.5f);
  Run(0.25);
  // The track time stays 0 while the delay of 0.5 is being waited out. After 0.75 s in all, 0.25
  // has been played.
  EXPECT_EQ(skeleton->TrackTime(2), 0);
  Run(0.5);
  EXPECT_THAT(skeleton->TrackTime(2), FloatNear(0.25f, 1e-5));

  // An unknown name returns false and leaves a warning naming it.
  EXPECT_FALSE(skeleton->SetAnimation(0, "Fly", true));
  EXPECT_THAT(problems.back(), HasSubstr("Fly"));
}

TEST_F(SkeletonTest, HigherTracksSetOnlyWhatTheyKey) {
  skeleton->SetAnimation(0, "Wave", false);
  skeleton->SetAnimation(1, "Idle", true);
  Run(0.5);
  const glm::mat3 arm = *skeleton->BoneMatrix("arm");
  // Idle holds the arm at 10 degrees where Wave alone would have it at 45. The hand's x of about
  // 1.81 needs both tracks; Wave alone would give 1.
  EXPECT_THAT(std::atan2(arm[0][1], arm[0][0]) * 180 / 3.14159265f, FloatNear(10, 1e-3));  // track 1 wins the arm
  EXPECT_THAT(Origin(Slot(1).skeletonMatrix).x, ::testing::Gt(1.5f));                      // track 0 moves the hand
  // The pose is right at once, without another advance: the arm falls back to what track 0 says.
  skeleton->ClearTrack(1);
  EXPECT_THAT(
      std::atan2((*skeleton->BoneMatrix("arm"))[0][1], (*skeleton->BoneMatrix("arm"))[0][0]) * 180 / 3.14159265f,
      FloatNear(45, 1e-3));
}

TEST_F(SkeletonTest, ListenersMaySetAnimationsDieWithTheirOwnersAndMayThrow) {
  // This listener changes the track from within the completion call, which the component has to
  // allow.
  skeleton->OnComplete(object->GetHandle(), [this](int track, const std::string& name) {
    if (name == "Show") skeleton->SetAnimation(track, "Idle", true);
  });
  Lifetime screen(scene.Slots());
  int screenCalls = 0;
  skeleton->OnEvent(screen.GetHandle(), [&](int, const EventKey&) { ++screenCalls; });
  skeleton->OnEvent(object->GetHandle(), [](int, const EventKey&) { throw std::runtime_error("bad listener"); });
  int after = 0;
  const auto removed = skeleton->OnEvent(object->GetHandle(), [&](int, const EventKey&) { ++after; });
  skeleton->OnEvent(object->GetHandle(), [&](int, const EventKey&) { ++after; });
  skeleton->SetAnimation(0, "Show", false);
  Run(0.5);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle");
  // Ending the lifetime silences the listener it owns before Wave fires its first event.
  screen.End();
  skeleton->SetAnimation(0, "Wave", false);
  Run(0.5);
  EXPECT_EQ(screenCalls, 0);
  // Wave fires two events by 0.5, start and mid, and two counting listeners hear each, though the
  // one added before them throws every time. With one of the two removed, the second run adds 2
  // and makes 6.
  EXPECT_EQ(after, 4);  // the throwing listener ends only its own call
  skeleton->RemoveEventListener(removed);
  skeleton->SetAnimation(0, "Wave", false);
  Run(0.5);
  EXPECT_EQ(after, 6);
  ASSERT_FALSE(problems.empty());
  EXPECT_THAT(problems.back(), HasSubstr("bad listener"));
}

TEST_F(SkeletonTest, FollowsTheFrameClockScaledOrNotAndItsOwnTimeScale) {
  GameObject* other = scene.CreateObject("interface");
  auto* graphic = other->AddComponent<SkeletonAnimation>();
  graphic->SetSkeleton(data);
  graphic->SetUnscaled(true);
  graphic->SetAnimation(0, "Idle", true);
  skeleton->SetAnimation(0, "Idle", true);
  skeleton->SetTimeScale(2);
  clock.SetTimeScale(0.5f);
  // Four frames of 1/16 s make 0.25 s. The first component gets 0.25 * 0.5 * 2 = 0.25, clock scale
  // times its own; the unscaled one ignores the clock's scale and gets 0.25 as well.
  for (int i = 0; i < 4; ++i) {
    clock.BeginFrame(1.0 / 16);
    scene.UpdateComponents();
  }
  EXPECT_THAT(skeleton->TrackTime(0), FloatNear(0.25f, 1e-5));
  EXPECT_THAT(graphic->TrackTime(0), FloatNear(0.25f, 1e-5));
  // With the clock stopped only the unscaled one goes on, by 1/16 to 0.3125.
  clock.SetTimeScale(0);
  clock.BeginFrame(1.0 / 16);
  scene.UpdateComponents();
  EXPECT_THAT(skeleton->TrackTime(0), FloatNear(0.25f, 1e-5));
  EXPECT_THAT(graphic->TrackTime(0), FloatNear(0.3125f, 1e-5));
}

TEST_F(SkeletonTest, AnchorsFollowTheirBonesAndAdditiveSlotsSaySo) {
  const auto rig = SkeletonData::Parse(R"(
bones:
  - {name: root}
  - {name: arm, parent: root, position: [1, 0]}
slots:
  - {name: glow, bone: arm, blend: additive, attachment: a, attachments: {a: {picture: Test/glow.png}}}
  - {name: plain, bone: arm, attachment: a, attachments: {a: {picture: Test/plain.png}}}
anchors:
  - {name: hit, bone: arm, position: [0, 0.5], radius: 0.25}
animations:
  Lift:
    bones: {arm: {rotate: [{time: 0, value: 90}]}}
)");
  ASSERT_EQ(rig->Anchors().size(), 1u);
  EXPECT_FLOAT_EQ(rig->FindAnchor("hit")->radius, 0.25f);
  // An unknown anchor is a null pointer in the data and an empty optional on the component.
  EXPECT_EQ(rig->FindAnchor("number"), nullptr);
  object->GetTransform().SetLocalPosition({10, 0, 0});
  skeleton->SetSkeleton(rig);
  // The object at 10, the arm at 1 and the anchor's own (0, 0.5) add up to (11, 0.5). Turned by 90
  // degrees, the anchor's offset becomes (-0.5, 0), which gives (10.5, 0) below.
  EXPECT_EQ(skeleton->AnchorPoint("hit"), glm::vec2(11, 0.5f));
  skeleton->SetAnimation(0, "Lift", true);
  skeleton->Advance(0.1f);
  const glm::vec2 lifted = *skeleton->AnchorPoint("hit");
  EXPECT_THAT(lifted.x, FloatNear(10.5f, 1e-5));  // the arm turned a quarter to the left
  EXPECT_THAT(lifted.y, FloatNear(0, 1e-5));
  EXPECT_FALSE(skeleton->AnchorPoint("number"));
  EXPECT_TRUE(Slot(0).additive);
  EXPECT_FALSE(Slot(1).additive);
}

// A skeleton library with two manners: by default it finds its one skeleton at once and declines
// to load, and with deferred set it finds nothing and queues each load until Answer is called.
class Library final : public SkeletonLibrary {
 public:
  std::shared_ptr<const SkeletonData> FindSkeleton(std::string_view address) override {
    return address == "Test/arm.skeleton" && !deferred ? data : nullptr;
  }
  bool LoadSkeleton(std::string_view address, const Handle& owner, Callback callback) override {
    if (!deferred) return false;
    waiting.push_back({std::string(address), owner, std::move(callback)});
    return true;
  }
  /// Answers every load asked for so far, as a later frame would.
  void Answer() {
    // The queue is emptied before the first callback, so a load asked for from within one goes to
    // the next Answer and does not disturb this loop. Callbacks whose owner has died are dropped,
    // and an unknown address is answered with null.
    for (auto& [address, owner, callback] : std::exchange(waiting, {})) {
      if (owner.Alive()) callback(address == "Test/arm.skeleton" ? data : nullptr);
    }
  }
  std::shared_ptr<const SkeletonData> data;
  bool deferred = false;
  std::vector<std::tuple<std::string, Handle, Callback>> waiting;
};

TEST_F(SkeletonTest, ASkeletonStillLoadingStartsItsAnimationWhenItArrives) {
  Library library;
  library.data = data;
  library.deferred = true;
  container.BindInstance<SkeletonLibrary>(&library);
  auto make = [&](const std::string& name, const std::string& address) {
    GameObject* wing = scene.CreateObject(name);
    // The object stays inactive until the component has read its fields, so activation finds the
    // address and the animation name already set.
    wing->SetActive(false);
    auto* animation = wing->AddComponent<SkeletonAnimation>();
    nlohmann::json values = {{"skeleton", address}, {"animation", "Idle"}};
    Fields fields(Fields::Mode::Read, values);
    animation->Describe(fields);
    wing->SetActive(true);
    return animation;
  };
  SkeletonAnimation* waiting = make("waiting", "Test/arm.skeleton");
  SkeletonAnimation* overtaken = make("overtaken", "Test/arm.skeleton");
  SkeletonAnimation* gone = make("gone", "Test/arm.skeleton");
  SkeletonAnimation* missing = make("missing", "Test/none.skeleton");
  EXPECT_EQ(waiting->Skeleton(), nullptr);
  // Nothing is reported while the loads are still on their way, not even for the address that will
  // turn out to be missing.
  EXPECT_TRUE(problems.empty());
  const auto other = SkeletonData::Parse("bones: [{name: other}]");
  overtaken->SetSkeleton(other);  // set in code while the load was on its way: it stays
  scene.Destroy(&gone->GetGameObject());
  // The object must really be gone before the answer comes, so that its handle is dead and its
  // callback is skipped.
  scene.FlushDestroyed();
  library.Answer();
  EXPECT_EQ(waiting->Skeleton(), data.get());
  EXPECT_EQ(waiting->CurrentAnimation(0), "Idle");
  EXPECT_EQ(overtaken->Skeleton(), other.get());
  EXPECT_EQ(missing->Skeleton(), nullptr);
}

TEST_F(SkeletonTest, ATemplateNamesTheSkeletonAndTheFirstAnimation) {
  Library library;
  library.data = data;
  container.BindInstance<SkeletonLibrary>(&library);
  GameObject* wing = scene.CreateObject("wing");
  wing->SetActive(false);
  auto* animation = wing->AddComponent<SkeletonAnimation>();
  nlohmann::json values = {{"skeleton", "Test/arm.skeleton"}, {"animation", "Wave"}, {"loop", false}};
  Fields fields(Fields::Mode::Read, values);
  animation->Describe(fields);
  // Every key given was asked for by Describe; a name it did not read would be left over here.
  EXPECT_TRUE(fields.Unvisited().empty());
  wing->SetActive(true);
  EXPECT_EQ(animation->CurrentAnimation(0), "Wave");

  GameObject* missing = scene.CreateObject("missing");
  missing->SetActive(false);
  auto* lost = missing->AddComponent<SkeletonAnimation>();
  nlohmann::json other = {{"skeleton", "Test/none.skeleton"}};
  Fields otherFields(Fields::Mode::Read, other);
  lost->Describe(otherFields);
  missing->SetActive(true);
  EXPECT_EQ(lost->Skeleton(), nullptr);
  EXPECT_TRUE(lost->Slots().empty());
  // This library answers at once and takes no loads, so a missing skeleton is reported on
  // activation, and the component stays without slots.
  EXPECT_THAT(problems.back(), HasSubstr("Test/none.skeleton"));
}

}  // namespace
}  // namespace engine

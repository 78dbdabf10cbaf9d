/*
 * Checks how window-system events become the pointer, key, text, drop and application events of
 * one frame. Poll starts a new frame: it clears what the last one held, then takes in injected
 * events and those waiting in the SDL queue. Handle adds a single event to the current frame,
 * which lets most tests skip the queue. One pointer is followed at a time, whether mouse or
 * finger, and pausing is a state that repeated events do not enter twice.
 */
#include "engine/input/input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The defaults describe the left button of a real mouse. SDL puts SDL_TOUCH_MOUSEID in `which` for
// mouse events that it makes up from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 state, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.state = state;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// Leaves out the positions, so that a test can compare the order of phases alone.
std::vector<PointerPhase> Phases(const Input& input) {
  std::vector<PointerPhase> phases;
  for (const PointerEvent& event : input.PointerEvents()) phases.push_back(event.phase);
  return phases;
}

using enum PointerPhase;

class InputTest : public testing::Test {
 protected:
  void SetUp() override {
    // A window twice the logical size, as a high-density display or a large desktop would give.
    input.SetMapping([](glm::vec2 point) { return point * 2.f; });
  }
  // Polls before handling, because Poll clears the lists: the events given here are still there to
  // be read when this returns.
  void Frame(std::initializer_list<SDL_Event> events) {
    input.Poll();
    for (const SDL_Event& event : events) input.Handle(event);
  }
  Input input;
};

TEST_F(InputTest, AMouseActsAsAFingerWithNoHover) {
  Frame({MouseMotion(10, 10, 0)});  // moving without a button is not a pointer
  EXPECT_TRUE(input.PointerEvents().empty());

  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)});
  EXPECT_EQ(Phases(input), (std::vector{Enter, Down}));
  // The mapping doubles the window point (10, 20).
  EXPECT_EQ(input.PointerEvents()[0].position, glm::vec2(20, 40));
  EXPECT_TRUE(input.Pressed());

  Frame({MouseMotion(15, 20, SDL_BUTTON_LMASK), MouseMotion(15, 20, SDL_BUTTON_LMASK)});
  EXPECT_EQ(Phases(input), (std::vector{Move}));  // a motion to where it already is says nothing
  EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));

  Frame({MouseButton(SDL_MOUSEBUTTONUP, 15, 20)});
  // Lifting the button also ends the pointer, as a finger that leaves the screen would, so Exit
  // follows Up.
  EXPECT_EQ(Phases(input), (std::vector{Up, Exit}));
  EXPECT_EQ(input.PointerEvents()[1].position, glm::vec2(30, 40));
  EXPECT_FALSE(input.Pressed());
}

TEST_F(InputTest, OnlyTheFirstPointerCounts) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<PointerPhase> expected;
  };
  const std::vector<Case> cases{
      {"right button", {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)}, {}},
      {"mouse made up from a touch", {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)}, {}},
      {"second finger",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), Finger(SDL_FINGERUP, 2, 0, 0),
        Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
       {Enter, Down, Up, Exit}},
      {"mouse during a touch",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1),
        MouseButton(SDL_MOUSEBUTTONUP, 1, 1)},
       {Enter, Down}},
      {"release with nothing pressed", {MouseButton(SDL_MOUSEBUTTONUP, 1, 1), Finger(SDL_FINGERUP, 3, 0, 0)}, {}},
  };
  for (const Case& test : cases) {
    // A new Input for each case, so that a pointer left down, as in the mouse during a touch, does
    // not reach the next one.
    Input fresh;
    for (const SDL_Event& event : test.events) fresh.Handle(event);
    EXPECT_EQ(Phases(fresh), test.expected) << test.name;
  }
}

TEST_F(InputTest, FocusLossAndMinimisingPauseOnceAndResumeOnlyAfterAPause) {
  Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_TRUE(input.AppEvents().empty());  // no resume without a pause

  // Both events ask for a pause, but the second finds the input already paused and adds nothing.
  Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_EQ(input.AppEvents(), std::vector{AppEvent::Pause});
  EXPECT_TRUE(input.Paused());

  // Focus alone does not bring back a minimised window.
  Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_TRUE(input.AppEvents().empty());
  // The first restore resumes; the second finds nothing paused.
  Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_EQ(input.AppEvents(), std::vector{AppEvent::Resume});
  EXPECT_FALSE(input.Paused());

  input.InjectBackground();
  input.InjectBackground();
  input.InjectForeground();
  input.InjectForeground();
  // Injected changes wait for a poll, which this makes with no other events. The four calls come
  // out as one pause and one resume, in order.
  Frame({});
  EXPECT_EQ(input.AppEvents(), (std::vector{AppEvent::Pause, AppEvent::Resume}));
}

TEST_F(InputTest, APauseLiftsAHeldFinger) {
  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  // Up and Exit come from the pause itself, since no release was sent.
  EXPECT_EQ(Phases(input), (std::vector{Enter, Down, Up, Exit}));
  EXPECT_EQ(input.AppEvents(), std::vector{AppEvent::Pause});
  // The button's own release, after the pause, finds nothing held.
  Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), MouseButton(SDL_MOUSEBUTTONUP, 5, 5)});
  EXPECT_TRUE(input.PointerEvents().empty());
}

TEST_F(InputTest, SyntheticEventsArriveAtTheNextPollInLogicalPixels) {
  input.Press({100, 200});
  input.Move({110, 200});
  // The name is matched without regard to case and comes back in SDL's own spelling.
  input.InjectKey("escape");
  input.InjectText("héllo");
  EXPECT_TRUE(input.PointerEvents().empty());
  input.Poll();
  EXPECT_EQ(Phases(input), (std::vector{Enter, Down, Move}));
  EXPECT_EQ(input.PointerEvents()[0].position, glm::vec2(100, 200));  // not put through the window's mapping
  // One injected key gives two events, a press and then a release.
  ASSERT_EQ(input.KeyEvents().size(), 2u);
  EXPECT_EQ(input.KeyEvents()[0].name, "Escape");
  EXPECT_TRUE(input.KeyEvents()[0].down);
  EXPECT_FALSE(input.KeyEvents()[1].down);
  EXPECT_EQ(input.Text(), "héllo");

  input.Release();
  input.Poll();
  EXPECT_EQ(Phases(input), (std::vector{Up, Exit}));
  // Release takes no position, so the pointer is lifted where it last moved to.
  EXPECT_EQ(input.PointerEvents()[0].position, glm::vec2(110, 200));
  EXPECT_TRUE(input.Text().empty());  // each frame starts afresh

  // An unknown name is refused in the call itself, not at the next poll.
  EXPECT_THROW(input.InjectKey("no such key"), std::invalid_argument);
}

TEST_F(InputTest, TheEventQueueDeliversKeysTextAndQuitOnce) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RETURN;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL keeps the text in a fixed array inside the event, so the copy is limited to its size.
  SDL_strlcpy(text.text.text, "a", sizeof(text.text.text));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Quit is pushed twice on purpose; the frame must report it once. SDL_PushEvent answers 1 when
  // the event was queued.
  for (SDL_Event* event : {&key, &text, &quit, &quit}) ASSERT_EQ(SDL_PushEvent(event), 1) << SDL_GetError();
  input.Poll();
  ASSERT_EQ(input.KeyEvents().size(), 1u);
  EXPECT_EQ(input.KeyEvents()[0].name, "Return");
  EXPECT_EQ(input.Text(), "a");
  EXPECT_EQ(input.AppEvents(), std::vector{AppEvent::Quit});
  EXPECT_TRUE(input.QuitRequested());
}

TEST_F(InputTest, DroppedFilesLastOneFrame) {
  SDL_Event drop{};
  drop.type = SDL_DROPFILE;
  // In SDL 2 the receiver of a drop event frees the file name with SDL_free, so it has to come
  // from SDL's allocator and not be a literal.
  drop.drop.file = SDL_strdup("/home/player/Pictures/picked.png");
  ASSERT_EQ(SDL_PushEvent(&drop), 1) << SDL_GetError();
  input.InjectDrop("/home/player/Pictures/second.jpg");
  input.Poll();
  // The injected file comes first although it was added later: Poll takes injected events before
  // the SDL queue.
  EXPECT_EQ(input.DroppedFiles(),
            (std::vector<std::string>{"/home/player/Pictures/second.jpg", "/home/player/Pictures/picked.png"}));
  input.Poll();
  EXPECT_TRUE(input.DroppedFiles().empty());
}

}  // namespace
}  // namespace engine

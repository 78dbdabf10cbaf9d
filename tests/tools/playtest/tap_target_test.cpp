/*
 * Checks how a tap finds its object and when it is refused, using a real scene for paths and
 * active state and a fake view for places on the screen. Boxes are given as x, y, width and
 * height, and the one added first lies in front.
 */
#include "playtest/tap_target.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "fake_interface_view.hpp"

namespace playtest {
namespace {

using testing::HasSubstr;

class TapTargetTest : public testing::Test {
 protected:
  // Two objects are called okButton, so the bare name matches both and only a longer tail such as
  // home/okButton picks one.
  TapTargetTest() : _scene(_log, _clock) {
    _root = _scene.CreateObject("UIRoot");
    _home = _scene.CreateObject("home", _root);
    _homeOk = _scene.CreateObject("okButton", _home);
    _label = _scene.CreateObject("label", _homeOk);
    _dialog = _scene.CreateObject("dialog", _root);
    _dialogOk = _scene.CreateObject("okButton", _dialog);
  }

  engine::Log _log;
  engine::FrameClock _clock;
  engine::Scene _scene;
  FakeInterfaceView _view;
  engine::GameObject *_root, *_home, *_homeOk, *_label, *_dialog, *_dialogOk;
};

TEST_F(TapTargetTest, AimsAtTheCentreOfTheFrontMostMatch) {
  // The dialog's button is in front; the home button sits elsewhere, uncovered.
  _view.Add(_dialogOk, {100, 200, 300, 100});
  _view.Add(_homeOk, {500, 1500, 200, 80});
  const TapTarget target = FindTapTarget(_scene, _view, "okButton");
  ASSERT_TRUE(target) << target.error;
  EXPECT_EQ(target.path, "UIRoot/dialog/okButton");
  // The centre of the box: 100 + 300 / 2 and 200 + 100 / 2.
  EXPECT_EQ(target.point, glm::vec2(250, 250));

  const TapTarget home = FindTapTarget(_scene, _view, "home/okButton");
  ASSERT_TRUE(home) << home.error;
  EXPECT_EQ(home.point, glm::vec2(600, 1540));
}

TEST_F(TapTargetTest, AChildTakingTheTouchStillCountsAsTheTarget) {
  // The label lies over the button's centre at (600, 1540), so it is the label that the touch
  // meets first.
  _view.Add(_label, {520, 1510, 160, 60}, false);
  _view.Add(_homeOk, {500, 1500, 200, 80});
  EXPECT_TRUE(FindTapTarget(_scene, _view, "home/okButton"));
}

TEST_F(TapTargetTest, FailsWhenSomethingElseWouldTakeTheTouch) {
  // A dialog's backdrop covers the home button.
  _view.Add(_dialog, {0, 0, 1080, 1920}, false);
  _view.Add(_homeOk, {500, 1500, 200, 80});
  const TapTarget target = FindTapTarget(_scene, _view, "home/okButton");
  EXPECT_FALSE(target);
  EXPECT_THAT(target.error, HasSubstr("would reach UIRoot/dialog"));
}

TEST_F(TapTargetTest, FailsForWhatIsMissingOffOrOffScreen) {
  _view.Add(_homeOk, {500, 1500, 200, 80});
  EXPECT_THAT(FindTapTarget(_scene, _view, "closeButton").error, HasSubstr("no active object ends with closeButton"));
  // This button exists and is active, but it was not added to the view.
  EXPECT_THAT(FindTapTarget(_scene, _view, "dialog/okButton").error, HasSubstr("has a place on the screen"));
  // Switching off the parent is enough to take the button out of the search.
  _home->SetActive(false);
  EXPECT_THAT(FindTapTarget(_scene, _view, "home/okButton").error, HasSubstr("no active object ends with"));
}

}  // namespace
}  // namespace playtest

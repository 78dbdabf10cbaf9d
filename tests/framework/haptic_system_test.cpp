/*
 * Checks when the haptic system passes a pulse to the device: the saved switch has to be on and
 * the motor has to report itself available. A recording motor takes the platform's place, and
 * child containers decide whether a system gets a motor at all.
 */
#include "framework/haptics/haptic_system.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/save/save_system.hpp"
#include "framework_fixture.hpp"
#include "platform/vibration.hpp"

namespace stelvane {
namespace {

class RecordingMotor final : public platform::Vibration {
 public:
  // The question is recorded as well as the pulses, so a test can tell a motor that was asked and
  // declined from one that was never asked.
  bool Available() override {
    calls.push_back("available");
    return available;
  }
  void Vibrate(std::int64_t duration, int amplitude) override {
    calls.push_back("vibrate " + std::to_string(duration) + " " + std::to_string(amplitude));
  }
  bool available = true;
  std::vector<std::string> calls;
};

class HapticSystemTest : public FrameworkFixture {
 protected:
  HapticSystemTest() { container.Bind<SaveSystem>(); }
  std::unique_ptr<HapticSystem> Make(platform::Vibration* motor) {
    engine::Container* from = &container;
    // Without a motor the system is built from the parent container, where no Vibration is bound.
    if (motor) {
      child.BindInstance<platform::Vibration>(motor);
      from = &child;
    }
    auto haptics = from->Instantiate<HapticSystem>();
    haptics->Initialize();
    return haptics;
  }
  engine::Container child{log, &container};
};

TEST_F(HapticSystemTest, PulsesOnlyWhenSwitchedOnAndTheDeviceCanVibrate) {
  struct Case {
    const char* name;
    std::optional<int> saved;  // "vibration_enabled"; none: never set
    bool available;
    std::vector<std::string> calls;  // of one light and one heavy pulse
  };
  // An empty list means the switch is looked at before the motor: when switched off, not even
  // availability is asked. A saved 2 counts as off, since only 1 is on.
  const Case cases[] = {
      {"on by default", std::nullopt, true, {"available", "vibrate 10 255", "available", "vibrate 10 255"}},
      {"switched off", 0, true, {}},
      {"only 1 is on", 2, true, {}},
      {"no motor", 1, false, {"available", "available"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& save = *container.Resolve<SaveSystem>();
    if (c.saved) {
      save.SaveInt("vibration_enabled", *c.saved);
    } else {
      // The save is shared by all cases, so the value left by an earlier one has to go.
      save.DeleteKey("vibration_enabled");
    }
    RecordingMotor motor;
    motor.available = c.available;
    // A fresh child for each case, because each binds its own motor; SaveSystem is still found
    // through the parent.
    engine::Container scope(log, &container);
    scope.BindInstance<platform::Vibration>(&motor);
    auto haptics = scope.Instantiate<HapticSystem>();
    haptics->Initialize();
    haptics->VibrateLight();
    haptics->VibrateHeavy();
    EXPECT_EQ(motor.calls, c.calls);
  }
}

TEST_F(HapticSystemTest, TheSwitchIsSavedAndADeviceWithoutAMotorGetsNoPulse) {
  auto haptics = Make(nullptr);
  EXPECT_TRUE(haptics->IsVibrationEnabled());
  haptics->SetVibrationEnabled(false);
  // The default of 7 tells a stored 0 from a missing key.
  EXPECT_EQ(container.Resolve<SaveSystem>()->LoadInt("vibration_enabled", 7), 0);
  EXPECT_FALSE(haptics->IsVibrationEnabled());
  haptics->SetVibrationEnabled(true);
  EXPECT_FALSE(haptics->VibrationAvailable());
  haptics->VibrateLight();  // nothing to call, and no failure
}

}  // namespace
}  // namespace stelvane

#pragma once

#include "engine/core/routine.hpp"
#include "engine/inject/injected.hpp"
#include "engine/scene/ref.hpp"

/// The engine's vocabulary as the game writes it: `Injected<SaveSystem> _saveSystem;`, `Ref<Minion>`, and
/// routines that `co_await Seconds(1)`.
namespace stelvane {
using engine::Frames;
using engine::Injected;
using engine::InjectedList;
using engine::kOptional;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Ref;
using engine::Routine;
using engine::RoutineId;
using engine::Seconds;
using engine::Until;
using engine::While;
}  // namespace stelvane

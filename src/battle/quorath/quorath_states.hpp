#pragma once

// The four states of the boss, for the places that bind or drive them all.
#include "battle/quorath/quorath_attack_state.hpp"
#include "battle/quorath/quorath_dialogue_state.hpp"
#include "battle/quorath/quorath_end_state.hpp"
#include "battle/quorath/quorath_idle_state.hpp"

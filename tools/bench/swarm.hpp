#pragma once

namespace bench {

/// Minions drifting down and shots flying up over the whole screen, each a game object with a moving
/// component, a circle trigger and a sprite from one texture; `SWARM` sets how many of each (1,000).
/// Prints {"name":"swarm","step_ms":...,"frame_ms":...,"contacts":...}: the medians of the update and
/// contact part of a frame and of the whole frame with drawing, over 600 frames, and the enters counted. The
/// picture is sampled by nearest pixel, as the engine-free reference does; `SMOOTH=1` keeps the engine's default
/// smooth sampling, and `PARTS=1` adds a line with the medians of the updates and of the batch building.
int RunSwarm();

}  // namespace bench

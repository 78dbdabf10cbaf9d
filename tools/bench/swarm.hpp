#pragma once

namespace bench {

/// Minions drifting down and shots flying up over the whole screen, each a game object with a moving
/// component, a circle trigger and a sprite from one texture; `SWARM` sets how many of each (1,000).
/// Prints {"name":"swarm","step_ms":...,"frame_ms":...,"contacts":...}: the medians of the update and
/// contact part of a frame and of the whole frame with drawing, over 600 frames, and the enters counted.
int RunSwarm();

}  // namespace bench

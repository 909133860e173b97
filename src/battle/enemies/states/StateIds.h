#pragma once

#include "engine/base/Enum.h"

namespace game {

NAMED_ENUM(eState, Null, Attack, Chase, Die, Idle, Move, StayTop, RushAtk, BacktoTop, SpawnSmallSpider, DeepDown,
           Patrol, MoveHorizontal);

/// A test that leads from one state to another. Default never fires.
NAMED_ENUM(eTrigger, Default, FindTarget, CanAtk, Internal, MoveToZ);

/// What a state wants a clip for.
NAMED_ENUM(eAnimationTp, Attack, Walk, Run, Idle, Spawn);

}  // namespace game

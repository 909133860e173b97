/*
 * Passes each hit on to the TestDamage found at Start, and drops the critical flag.
 */
#include "testscene/TestEnemy.h"

#include "testscene/TestDamage.h"

namespace game {

REGISTER_COMPONENT(TestEnemy);

void TestEnemy::Start() { test = TestDamage::Instance; }

void TestEnemy::LoseHp(float damage, bool /*willCrit*/) { test->AddDamage(damage); }

}  // namespace game

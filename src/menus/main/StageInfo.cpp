/*
 * Binds a stage cell's parts by name, leaving Stage and LvConfig unbound.
 */
#include "menus/main/StageInfo.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(StageInfo);

void StageInfo::Describe(Fields& fields) { BIND(fields, Face, IsBoss, IsPassed, IsSelected, SectionBG, StageText); }

}  // namespace game

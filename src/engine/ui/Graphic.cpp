/*
 * Binds a graphic's fields, leaving out brightness, and registers ModelView.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(ModelView);

void Graphic::Describe(Fields& fields) { BIND(fields, color, takesPointer, reach); }

}  // namespace engine

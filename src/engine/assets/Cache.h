#pragma once

#include <typeinfo>

namespace engine::assets {

/// Lets go of the loaded assets of that class that nobody holds. Only for a class whose users always keep the Asset.
void ForgetUnused(const std::type_info& type);

}  // namespace engine::assets

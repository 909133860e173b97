#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace driver {

class Driver;

/// The members of the answer to `state`. Each comes from a function of its own in State.cpp.
nlohmann::ordered_json State(Driver& driver);

/// The type of the panel on top of the stack, such as "UIMainPanel"; empty when there is none.
std::string TopPanel();

}  // namespace driver

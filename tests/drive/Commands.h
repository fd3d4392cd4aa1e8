#pragma once

#include "drive/Driver.h"

namespace test {

/// Carries out one line of the driver's language. The answer is a line of JSON: "ok", then "error" or what was asked.
std::string Obey(Driver& driver, std::string_view line);

}  // namespace test

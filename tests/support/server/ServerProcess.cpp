#include "support/server/ServerProcess.h"

#include <stdexcept>

#include "base/Text.h"

namespace test {

std::string ServerProcess::AwaitUrl() {
    constexpr std::string_view Opening = "Listening on ";
    const std::string line = ReadLine();
    if (!line.starts_with(Opening)) throw std::runtime_error("the server did not start: " + line);
    return std::string(base::Trim(std::string_view(line).substr(Opening.size())));
}

}  // namespace test

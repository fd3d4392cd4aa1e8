/*
 * Writes both kinds of line through one logger, whose sink locks, so that several threads may log
 * at once.
 */
#include "server/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace server {
namespace {

spdlog::logger logger("server", std::make_shared<spdlog::sinks::stderr_sink_mt>());

}  // namespace

void LogInfo(std::string_view line) {
    logger.log(spdlog::level::info, line);
}

void LogError(std::string_view line) {
    logger.log(spdlog::level::err, line);
}

}  // namespace server

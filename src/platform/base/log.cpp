#include "platform/base/log.h"

#include <memory>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace gorvane::log {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

struct State {
    std::unique_ptr<spdlog::logger> logger;
    std::vector<const Listener::Handler*> handlers;
    bool unflushed = false;
};

State& TheState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = TheState();
    for (const Listener::Handler* handler : state.handlers) (*handler)(level, message);
    if (!state.logger) return;
    state.logger->log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
    state.unflushed = true;
}

void Open(const std::filesystem::path& file) {
    auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    console->set_level(spdlog::level::warn);
    auto& logger = TheState().logger = std::make_unique<spdlog::logger>("", std::move(console));

    std::string failure;
    try {
        // The launch before, or what came before the cap, which is often what a report of a fault needs.
        constexpr std::size_t kOlderFilesKept = 1;
        constexpr bool kBeginAnew = true;
        logger->sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, kOlderFilesKept, kBeginAnew));
    } catch (const spdlog::spdlog_ex& error) {
        failure = error.what();
    }
    logger->set_pattern("%H:%M:%S.%e [%l] %v");
    if (!failure.empty()) Warning("[Log] {}", failure);
}

void Flush() {
    State& state = TheState();
    if (std::exchange(state.unflushed, false)) state.logger->flush();
}

Listener::Listener(Handler onLine) : handler(std::move(onLine)) {
    TheState().handlers.push_back(&handler);
}

Listener::~Listener() {
    std::erase(TheState().handlers, &handler);
}

}  // namespace gorvane::log

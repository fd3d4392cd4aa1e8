#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "base/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// What the program has to tell its developers. Any thread may write; listeners hear one line at a time.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogType type, std::string_view message);

    /// Hears every line for as long as it lives.
    class Listener {
    public:
        explicit Listener(std::function<void(LogType, std::string_view)> handler);
        ~Listener();

    private:
        base::Subscription subscription;
    };
};

/// Ends the program over a mistake in its own code.
[[noreturn]] void Abort(std::string_view reason);

}  // namespace engine

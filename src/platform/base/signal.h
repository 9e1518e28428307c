#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace gorvane {

/// Keeps a handler connected; dropping it disconnects.
using Subscription = std::shared_ptr<void>;

/// An event with any number of listeners, called in the order they subscribed.
/// A handler may subscribe and unsubscribe, itself included, while the event is raised.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::erase_if(handlers, [](const auto& old) { return old.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        handlers.push_back(shared);
        return shared;
    }

    void Raise(Args... args) const {
        const auto listening = handlers;
        for (const auto& weak : listening) {
            if (const auto handler = weak.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers;
};

}  // namespace gorvane

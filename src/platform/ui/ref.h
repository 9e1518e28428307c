#pragma once

#include <concepts>
#include <memory>
#include <optional>

namespace gorvane::ui {

class Node;

/// A handle to a node. When the node is absent or destroyed, `->` reaches a blank stand-in that lasts for that one
/// expression: whatever it is told is ignored, and whatever it is asked has a default answer.
template <class T = Node>
class Ref {
public:
    Ref() = default;
    Ref(const std::shared_ptr<T>& target) : node(target) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : node(other.Lock()) {}

    class Access {
    public:
        explicit Access(std::shared_ptr<T> target) : alive(std::move(target)) {}
        T* operator->() { return alive ? alive.get() : &standIn.emplace(); }

    private:
        std::shared_ptr<T> alive;
        std::optional<T> standIn;
    };

    Access operator->() const { return Access(Lock()); }
    explicit operator bool() const { return Lock() != nullptr; }

    /// Empty when the node is of another kind.
    template <class Other>
    Ref<Other> As() const {
        return std::dynamic_pointer_cast<Other>(Lock());
    }

    /// Two absent nodes are equal.
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return static_cast<const Node*>(Lock().get()) == static_cast<const Node*>(other.Lock().get());
    }

    std::shared_ptr<T> Lock() const {
        auto target = node.lock();
        return target && !target->IsDestroyed() ? target : nullptr;
    }

private:
    std::weak_ptr<T> node;
};

}  // namespace gorvane::ui

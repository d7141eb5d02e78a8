// A list of plain C++ callables that a widget calls when something happens (a click, a new value).
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener and returns its id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    /// Calls every listener in the order added. Listeners may add or remove listeners while running;
    /// those changes take effect from the next Invoke.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            e.listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

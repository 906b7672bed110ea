#pragma once
// An ordered list of handlers raised synchronously. Raising walks a snapshot, so a handler added while
// the signal is being raised runs from the next raise on, and one removed while raising still runs once.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Connection = std::uint64_t;

    Connection Add(Handler handler) {
        const Connection id = ++lastId_;
        entries_.push_back(Entry{id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    Signal& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    void Remove(Connection id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Raise(Args... args) const {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& e : snapshot) (*e.handler)(args...);
    }
    void operator()(Args... args) const { Raise(args...); }
    void Clear() { entries_.clear(); }
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }
    [[nodiscard]] bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        Connection id;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> entries_;
    Connection lastId_ = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Minimal change notification: a list of callbacks, cheap to emit when nobody listens.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace hc11 {

template <typename... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;
    using Connection = std::size_t;

    // A place freed by a disconnect is taken again, so listeners that come and go (one per
    // file read, say) do not make every notification walk a longer list.
    Connection connect(Slot slot) {
        ++live_;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i]) {
                slots_[i] = std::move(slot);
                return i;
            }
        }
        slots_.push_back(std::move(slot));
        return slots_.size() - 1;
    }

    void disconnect(Connection connection) {
        if (connection < slots_.size() && slots_[connection]) {
            slots_[connection] = nullptr;
            --live_;
        }
    }

    // Cheap when nobody listens: most notifications of a run go unheard.
    void notify(Args... args) const {
        if (live_ != 0) [[unlikely]]
            notifyAll(args...);
    }

    bool empty() const { return live_ == 0; }

private:
    // Out of line, so that a notification nobody hears stays a comparison where it is made.
    [[gnu::noinline]] void notifyAll(Args... args) const {
        // Index loop over copies: a slot may connect further slots, or disconnect itself,
        // while it runs.
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i]) continue;
            Slot slot = slots_[i];
            slot(args...);
        }
    }

    std::vector<Slot> slots_;
    std::size_t live_ = 0;
};

}  // namespace hc11

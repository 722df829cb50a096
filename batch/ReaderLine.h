#pragma once
// The source line the file reader is at: it steps the window's busy pointer once for
// every line it reads, so the steps since the pointer left its default count the lines.

#include "controls/Form.h"

namespace hc11::batch {

class ReaderLine {
public:
    explicit ReaderLine(Form& window) : window_(window), pointer_(window.mousePointer()) {
        window_.changed.connect([this](Property property) {
            if (property == Property::Value) follow();
        });
    }
    ReaderLine(const ReaderLine&) = delete;
    ReaderLine& operator=(const ReaderLine&) = delete;

    // 1 for the first line of the file being read (or last read); 0 before any.
    int line() const { return line_; }

private:
    void follow() {
        const MousePointer now = window_.mousePointer();
        if (now == pointer_) return;
        const bool starting = pointer_ == MousePointer::Default;
        pointer_ = now;
        if (now == MousePointer::Default) return;  // the read ended; its count stands
        line_ = starting ? 1 : line_ + 1;
    }

    Form& window_;
    MousePointer pointer_;
    int line_ = 0;
};

}  // namespace hc11::batch

// Text of trace lines being built. A line is a few dozen short pieces: each
// piece makes room once and is copied in without the checks and calls of a
// std::string append, and the buffer is kept from line to line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace sim {

class TraceText {
public:
    // At least n bytes to write at end(); commit() then takes what was written.
    char* room(size_t n) {
        if (n > buffer_.size() - size_) grow(n);
        return buffer_.data() + size_;
    }
    void commit(const char* end) { size_ = static_cast<size_t>(end - buffer_.data()); }

    void append(std::string_view piece) {
        if (piece.empty()) return;
        std::memcpy(room(piece.size()), piece.data(), piece.size());
        size_ += piece.size();
    }
    void append(char c) {
        *room(1) = c;
        ++size_;
    }

    void clear() { size_ = 0; }
    size_t size() const { return size_; }
    std::string_view view() const { return {buffer_.data(), size_}; }
    std::string str() const { return std::string(view()); }

private:
    void grow(size_t n) { buffer_.resize(std::max({buffer_.size() * 2, size_ + n, size_t{256}})); }

    std::string buffer_;  // all of it is room; the first size_ bytes are the text
    size_t size_ = 0;
};

}  // namespace sim

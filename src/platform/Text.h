#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace evermarch {

/// A short text that lives on the stack, so that a frame writes its labels without allocating.
/// `Text("Stage ", 12, "!")` joins texts and integers. What does not fit is dropped.
class Text {
public:
    static constexpr std::size_t capacity = 248;

    Text() {} // Not defaulted: that would clear the whole buffer.
    Text(const Text& other) { Append(other); }
    Text& operator=(const Text& other) {
        size_ = other.size_;
        std::memmove(chars_.data(), other.chars_.data(), size_);
        return *this;
    }

    template <typename... Pieces>
    explicit Text(const Pieces&... pieces) {
        (Append(pieces), ...);
    }

    Text& Append(std::string_view piece) {
        const std::size_t count = std::min(piece.size(), capacity - size_);
        std::copy_n(piece.data(), count, chars_.data() + size_);
        size_ += count;
        return *this;
    }

    Text& Append(char letter) { return Append(std::string_view(&letter, 1)); }

    template <std::integral Integer>
    Text& Append(Integer number) {
        const auto [end, error] =
            std::to_chars(chars_.data() + size_, chars_.data() + capacity, number);
        if (error == std::errc{}) {
            size_ = static_cast<std::size_t>(end - chars_.data());
        }
        return *this;
    }

    /// A fraction has several text forms: choose one.
    template <std::floating_point Fraction>
    Text& Append(Fraction) = delete;

    std::string_view View() const { return {chars_.data(), size_}; }
    operator std::string_view() const { return View(); }

private:
    std::size_t size_ = 0;
    std::array<char, capacity> chars_;
};

} // namespace evermarch

#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace evermarch {

/// Why a line of a script could not be run.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename Number>
Number ParseNumber(std::string_view word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(number))) {
        throw BadLine("'" + std::string(word) + "' is not a number that fits here");
    }
    return number;
}

/// What is left of a script's line.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    bool Empty() const { return rest_.find_first_not_of(blanks) == std::string_view::npos; }
    /// `what` names the word in the complaint if there is none.
    std::string_view Next(std::string_view what);
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    /// All after the blank that ended the last word.
    std::string_view Rest();
    void ExpectEnd() const;

private:
    static constexpr std::string_view blanks = " \t";

    std::string_view rest_;
};

} // namespace evermarch

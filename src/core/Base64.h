#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace evermarch {

/// The standard alphabet, padded, on one line. It replaces `text` and reuses its memory.
void EncodeBase64(std::string_view bytes, std::string& text);
/// Skips white space. Nothing when the rest is not Base64, or stops short of a group of four.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace evermarch

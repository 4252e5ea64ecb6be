#pragma once

#include <optional>
#include <string_view>

namespace boxcar {

/// An enum that is logged or stored as text counts from 0 and declares its texts beside it, in the same order:
///
///     enum class Speed { NORMAL, FAST };
///     constexpr auto enumTexts(Speed) { return std::to_array<std::string_view>({"normal", "fast"}); }
///
/// Any other enum is stored as its number.
template <class E>
concept TextEnum = requires(E value) {
    enumTexts(value);
};

template <TextEnum E>
constexpr std::string_view toText(E value) {
    return enumTexts(value).at(static_cast<std::size_t>(value));
}

template <TextEnum E>
constexpr std::optional<E> fromText(std::string_view text) {
    const auto texts = enumTexts(E{});
    for (std::size_t index = 0; index < texts.size(); ++index)
        if (texts[index] == text)
            return static_cast<E>(index);
    return std::nullopt;
}

} // namespace boxcar

#pragma once
// How the synth's loaders report a bad definition without throwing: either a value, or a single
// error naming the file, the JSON pointer of the offending value and what is wrong with it.
// Content is edited by hand, so the first error is reported precisely instead of many vaguely.
#include <optional>
#include <string>
#include <utility>

namespace engine::synth {

struct LoadError {
    std::string file;     ///< as the caller named it ("content/sounds/Laser.json"); may be empty
    std::string pointer;  ///< JSON pointer of the bad value ("/envelope/decay"); "" = document
    std::string reason;   ///< what is wrong, in plain words

    /// "content/sounds/Laser.json: /envelope/decay: must be between 0 and 10 (got 12)"
    std::string ToString() const {
        std::string text = file.empty() ? std::string("<definition>") : file;
        text += ": ";
        text += pointer.empty() ? std::string("(document)") : pointer;
        text += ": ";
        text += reason;
        return text;
    }
};

/// Either a loaded value or the reason there is none.
/// Value() may only be called when Ok(); Error() only when !Ok().
template <typename T>
class LoadResult {
public:
    LoadResult(T value) : value_(std::move(value)) {}          // NOLINT: implicit on purpose
    LoadResult(LoadError error) : error_(std::move(error)) {}  // NOLINT: implicit on purpose

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }
    const LoadError& Error() const { return error_; }

private:
    std::optional<T> value_;
    LoadError error_;
};

}  // namespace engine::synth

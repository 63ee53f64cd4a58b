// The profile-string reader: an edited or damaged string is read as far as it goes, never
// throws, and a string it read whole encodes back to the same values.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/flight/ProfileCodec.h"

namespace {

void Check(std::string_view text, std::span<const int> addends) {
    const auto decoded = mokiri::profile::Decode(text, addends);
    if (decoded.values.size() != addends.size()) fuzz::Broken("a decoded profile without a value per field");
    if (decoded.complete != decoded.problem.empty()) fuzz::Broken("a decoded profile says problem and complete");
    if (!decoded.complete) return;
    const auto again = mokiri::profile::Decode(mokiri::profile::Encode(decoded.values, addends), addends);
    if (!again.complete || again.values != decoded.values) fuzz::Broken("a profile does not encode back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    Check(text, mokiri::profile::kLevelAddends);
    Check(text, mokiri::profile::kStarsAddends);
    return 0;
}

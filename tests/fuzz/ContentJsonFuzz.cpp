// The content JSON reader against the JSON library: each input is read by both, and a
// different answer (one accepts, or they read different values or number kinds) stops
// the run. Inputs nested past the depth limit are read by the reader alone, which must
// refuse them as too deep; the library's recursion is not asked to go that far.

#include "platform/content/ContentJson.h"
#include "platform/testing/StrictJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Disagree(const char* what, const std::string& read, const std::string& expected) {
    std::fprintf(stderr, "fuzz: the content reader and the JSON library disagree: %s\n  read:    %s\n  library: %s\n",
                 what, read.c_str(), expected.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json read;
    std::string problem;
    const bool accepted = ContentJson::Parse(text, read, problem);
    if (ContentJson::Depth(text) > ContentJson::maximumDepth) {
        if (accepted || problem != "nests deeper than 128 lists and objects") Disagree("on a text nested too deep", problem, "");
        return 0;
    }
    const nlohmann::json expected = nlohmann::json::parse(text, nullptr, false);
    if (accepted != !expected.is_discarded())
        Disagree(accepted ? "the reader accepts" : "the reader refuses", accepted ? StrictJson::Describe(read) : problem,
                 expected.is_discarded() ? "refused" : StrictJson::Describe(expected));
    if (accepted && !StrictJson::Same(read, expected))
        Disagree("on the value", StrictJson::Describe(read), StrictJson::Describe(expected));
    if (!accepted && (problem != "is not valid JSON" || !read.is_null())) Disagree("on the problem", problem, "");
    return 0;
}

/*
 * Strips marks by decomposing the text, dropping the non-spacing code points and composing the
 * rest again; equality is then a byte comparison of two stripped texts.
 */
#include "platform/core/Culture.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

std::string Culture::WithoutMarks(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* compose = icu::Normalizer2::getNFCInstance(status);
    // One check covers both lookups, since ICU calls leave a failed status as it is. On failure
    // the text comes back with its marks.
    if (U_FAILURE(status)) return std::string(text);
    const icu::UnicodeString decomposed =
        decompose->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))), status);
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString kept;
    for (int32_t at = 0; at < decomposed.length();) {
        const UChar32 c = decomposed.char32At(at);
        // "é" decomposes to "e" and U+0301; only the "e" is kept.
        if (u_charType(c) != U_NON_SPACING_MARK) kept.append(c);
        at += U16_LENGTH(c);
    }
    const icu::UnicodeString composed = compose->normalize(kept, status);
    std::string out;
    (U_FAILURE(status) ? kept : composed).toUTF8String(out);
    return out;
}

bool Culture::EqualsIgnoringMarks(std::string_view a, std::string_view b) { return WithoutMarks(a) == WithoutMarks(b); }

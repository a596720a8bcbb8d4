/*
 * Runs a table of URLs through Device::OpenURL and checks its answer together with the list of
 * opened URLs and the log. Web and mail addresses with something after the scheme are accepted;
 * anything else is refused with one log line.
 */
#include "platform/device/Device.h"

#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

namespace {

struct UrlCase {
    const char* name;
    std::string url;
    bool opens;
};

// The uppercase row shows that the scheme is matched without regard to case. Blanks and control
// characters are refused even behind a valid scheme.
const UrlCase urlCases[] = {
    {"Https", "https://example.com/app?id=1", true},
    {"Http", "http://example.com", true},
    {"UppercaseHttps", "HTTPS://EXAMPLE.COM/PAGE", true},
    {"MailtoWithSubject", "mailto:a@b?subject=x", true},
    {"Javascript", "javascript:alert(1)", false},
    {"File", "file:///etc/passwd", false},
    {"Space", "http://x y", false},
    {"Newline", "https://example.com/\nrm", false},
    {"Tab", "https://example.com/\tx", false},
    {"NoHost", "https:///path", false},
    {"NoSlashes", "http:example.com", false},
    {"EmptyMailto", "mailto:", false},
    {"NoScheme", "example.com", false},
    {"OptionLike", "--help", false},
    {"Empty", "", false},
};

// GoogleTest finds this by its argument type and prints the row's name in place of its raw bytes.
void PrintTo(const UrlCase& row, std::ostream* os) { *os << row.name; }

class DeviceOpenUrl : public EngineTest, public testing::WithParamInterface<UrlCase> {};

TEST_P(DeviceOpenUrl, OpensOnlyWebAndMailUrls) {
    const UrlCase& row = GetParam();
    EXPECT_EQ(Device::OpenURL(row.url), row.opens);
    if (row.opens) {
        // The URL must be passed on unchanged, including its case.
        EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre(row.url));
        EXPECT_EQ(game->log.Count("refused"), 0);
    } else {
        EXPECT_TRUE(Device::OpenedUrls().empty());
        EXPECT_EQ(game->log.Count("refused"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceOpenUrl, testing::ValuesIn(urlCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Device, RefusedUrlLogsOnOneLine) {
    LogCapture log;
    EXPECT_FALSE(Device::OpenURL("https://a.b/\nsecond line"));
    ASSERT_EQ(log.Count("refused"), 1);
    // A line break inside the URL must not split the log entry in two.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos);
}

}  // namespace

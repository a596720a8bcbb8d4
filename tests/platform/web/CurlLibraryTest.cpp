// The web library's entry points are internal to the platform; this test looks inside.
#define SNIPER_PLATFORM_INTERNALS
#include "platform/web/CurlLibrary.h"

#include "platform/testing/TestEngine.h"
#include "platform/web/WebRequest.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

bool CurlLoaded() {
    void* handle = dlopen(SNIPER_CURL_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Static initialisers run once every linked library is loaded and before any test:
// loaded here, libcurl is linked rather than opened at the first request.
const bool curlLoadedAtStart = CurlLoaded();

// Each test runs in a process of its own under ctest; in one shared with a web
// test the library may already be open and there is nothing more to show.
class CurlLibraryTest : public EngineTest {};

TEST_F(CurlLibraryTest, TheLibraryOpensAtTheFirstRequestNotBefore) {
    ASSERT_FALSE(curlLoadedAtStart) << "libcurl is linked, not opened at the first request";
    if (CurlLoaded()) GTEST_SKIP() << "an earlier test in this process made a request";
    game->RunFrames(3);
    EXPECT_FALSE(CurlLoaded()) << "frames without requests leave libcurl unloaded";
    const auto request = WebRequest::Get("file:///dev/null");
    EXPECT_TRUE(CurlLoaded());
    EXPECT_TRUE(game->RunUntilRealTime([&] { return request->isDone(); }));
    EXPECT_EQ(request->error(), "");
}

TEST(CurlLibrary, AFileThatIsMissingOrNoCurlIsRefusedWithTheReason) {
    struct Row {
        const char* file;
        const char* reason;   // a part of the error
    };
    const Row rows[] = {
        {"libsniper-no-such-library.so.4", "libsniper-no-such-library.so.4: cannot open"},
        {"libm.so.6", "libm.so.6: it has no curl_global_init"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        CurlLibrary library;
        std::string error;
        EXPECT_FALSE(library.Open(row.file, error));
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
        EXPECT_EQ(library.easyInit, nullptr);
    }
    CurlLibrary curl;
    std::string error;
    EXPECT_TRUE(curl.Open(SNIPER_CURL_LIBRARY, error)) << error;
    EXPECT_NE(curl.multiCleanup, nullptr) << "the last entry point is taken too";
}

}  // namespace

/*
 * Checks the life of a web request: it starts without blocking, finishes while frames run, reports
 * its completion once and ends with either a body or an error. A local server answers the HTTP
 * cases, so no outside network is needed. Most tests start a request, run frames until it is done
 * and then read the result; refused addresses and disposed requests are done without any frame.
 */
#include "platform/web/WebRequest.h"

#include "platform/content/TextFiles.h"
#include "platform/loop/Application.h"
#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class WebRequestTest : public EngineTest {
protected:
    // Runs frames until the request is done. Callers assert the result, so that a request that
    // never ends fails the test before its answer is read.
    bool Finish(const std::shared_ptr<WebRequest>& request) {
        return game->RunUntilRealTime([&] { return request->isDone(); });
    }
    LocalHttpServer server;
};

TEST_F(WebRequestTest, AGetAnswersItsBodyAFrameLaterAndReportsOnce) {
    server.Serve("/list.txt", "one\ntwo");
    const auto request = WebRequest::Get(server.Url("/list.txt"));
    int reports = 0;
    request->operation().OnCompleted([&] { ++reports; });
    EXPECT_FALSE(request->isDone()) << "nothing blocks the frame that asks";
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "one\ntwo");
    EXPECT_EQ(reports, 1);
    // Further frames give a second report the chance to show up.
    game->RunFrames(3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(server.Requests("/list.txt"), 1);
}

TEST_F(WebRequestTest, FailuresAreDoneWithTheirError) {
    server.Serve("/gone", "missing here", 404);
    server.Serve("/broken", "oops", 500);
    struct Row {
        std::string url;
        std::string error;   // a part of the error
        bool atOnce;         // done before any frame
    };
    // The last row's expected text is empty, which is found in any string, so for a refused
    // connection only the presence of some error is checked. The three rows that are done at once
    // fail on the address itself, before any transfer.
    const Row rows[] = {
        {server.Url("/gone"), "HTTP 404", false},
        {server.Url("/broken"), "HTTP 500", false},
        {"ftp://127.0.0.1/file", "not an http, https or file address", true},
        {"javascript:alert(1)", "not an http, https or file address", true},
        {"no address at all", "not an http, https or file address", true},
        {"http://127.0.0.1:1/refused", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        const auto request = WebRequest::Get(row.url);
        EXPECT_EQ(request->isDone(), row.atOnce);
        ASSERT_TRUE(Finish(request));
        EXPECT_FALSE(request->error().empty());
        EXPECT_NE(request->error().find(row.error), std::string::npos) << request->error();
    }
    // The loop looks only at errors, so the request is made again to read the body that came with
    // the 404.
    const auto gone = WebRequest::Get(server.Url("/gone"));
    ASSERT_TRUE(Finish(gone));
    EXPECT_EQ(gone->text(), "missing here") << "an error answer keeps its body";
}

TEST_F(WebRequestTest, AFileAddressIsReadLocally) {
    const std::string file = Application::persistentDataPath + "/local.txt";
    ASSERT_TRUE(TextFiles::Write(file, "kept here"));
    // An absolute path begins with a slash, so the address gets three slashes and an empty host.
    const auto request = WebRequest::Get("file://" + file);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "kept here");
}

TEST_F(WebRequestTest, ADisposedOrDroppedRequestStopsAndANewEngineAbortsTheRest) {
    server.Serve("/a", "a");
    const auto disposed = WebRequest::Get(server.Url("/a"));
    bool reported = false;
    // Added before the request is disposed. No frame runs before the flag is checked, so Dispose
    // itself has to make the report.
    disposed->operation().OnCompleted([&] { reported = true; });
    disposed->Dispose();
    EXPECT_TRUE(disposed->isDone());
    EXPECT_EQ(disposed->error(), "aborted");
    EXPECT_TRUE(reported);
    disposed->Dispose();   // again: nothing more happens

    // Dropping the last handle frees the transfer; the next frames run on.
    WebRequest::Get(server.Url("/a")).reset();
    game->RunFrames(5);

    const auto running = WebRequest::Get(server.Url("/a"));
    // No frame has run since the request began, so it is still under way when the engine is
    // replaced. The handle held here stays valid and must read as done, or code waiting on it
    // would wait forever.
    game->Restart();
    EXPECT_TRUE(running->isDone());
    EXPECT_EQ(running->error(), "aborted");
    const auto again = WebRequest::Get(server.Url("/a"));
    ASSERT_TRUE(Finish(again)) << "the new engine's requests run";
    EXPECT_EQ(again->text(), "a");
}

}  // namespace

// Web requests against a real server on 127.0.0.1, stepped by the engine's frames.
#include "engine/platform/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using engine::WebRequest;

class WebRequestTest : public ::testing::Test {
protected:
    // The routes are registered before the server starts to listen, so no request can arrive ahead
    // of its handler.
    void SetUp() override {
        server.Http().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("Ann|0|1234|abc|d\n", "text/plain");
        });
        server.Http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such board", "text/plain");
        });
        server.Http().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // 3 << 20 is 3 MiB, enough to pass the size limit that the transport test expects to
            // hit.
            res.set_content(std::string(3 << 20, 'x'), "text/plain");
        });
        server.Http().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // 1.5 seconds is longer than the one-second timeout used below, yet well within the
            // six seconds of the other requests.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        server.Start();
    }

    // Ticks frames of the real engine until the request ends; fails after `seconds` of real time.
    void RunUntilDone(const WebRequest& request, double seconds = 5) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // A request is finished from the engine's frames, so waiting without Tick would not end
        // it. The short sleep leaves the server time to answer, and the deadline is in real time
        // because the transfer is real.
        while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
            engine.Tick(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves only this method; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(request.IsDone()) << request.Url();
    }

    engine::Engine engine;
    test_support::LocalHttpServer server;
};

TEST_F(WebRequestTest, ResponsesCompleteWithTheirBodyAndAnErrorTextFromStatus400On) {
    auto ok = WebRequest::Get(server.Url("/ok"), 6);
    auto missing = WebRequest::Get(server.Url("/missing"), 6);
    // No frame has run since Get, so the request must still be open however fast the server is.
    EXPECT_FALSE(ok->IsDone());
    EXPECT_TRUE(engine.IsBusy()) << "an open request keeps the main loop ticking";
    RunUntilDone(*ok);
    RunUntilDone(*missing);
    EXPECT_TRUE(ok->Completed());
    EXPECT_EQ(ok->Error(), "");
    EXPECT_EQ(ok->Text(), "Ann|0|1234|abc|d\n");
    EXPECT_EQ(ok->ResponseCode(), 200);
    // Completed means that a whole response arrived, whatever its status: a 404 keeps its body and
    // adds an error text.
    EXPECT_TRUE(missing->Completed());
    EXPECT_EQ(missing->Error(), "HTTP 404");
    EXPECT_EQ(missing->Text(), "no such board");
    // Ended requests are no longer counted, even while the test still holds their handles.
    EXPECT_EQ(WebRequest::OpenCount(), 0u);
}

TEST_F(WebRequestTest, TransportFailuresEndNotCompletedWithAReason) {
    std::string refusedUrl;
    {
        test_support::LocalHttpServer gone;  // its port is free again: nothing listens there
        gone.Start();
        refusedUrl = gone.Url("/ok");
    }
    auto refused = WebRequest::Get(refusedUrl, 6);
    auto tooLarge = WebRequest::Get(server.Url("/big"), 6);
    auto timedOut = WebRequest::Get(server.Url("/slow"), 1);
    auto notHttp = WebRequest::Get("file:///etc/passwd", 6);
    // All four are open at once and every Tick serves them all, so a later one may already be done
    // when its turn comes. None of them may expose a partial body.
    for (auto* r : {refused.get(), tooLarge.get(), timedOut.get(), notHttp.get()}) {
        RunUntilDone(*r);
        EXPECT_FALSE(r->Completed()) << r->Url();
        EXPECT_NE(r->Error(), "") << r->Url();
        EXPECT_EQ(r->Text(), "") << r->Url();
    }
    EXPECT_NE(tooLarge->Error().find("larger than"), std::string::npos);
}

TEST_F(WebRequestTest, ARoutineWaitsForTheRequestAndADroppedHandleStillRunsToItsEnd) {
    bool resumed = false;
    std::shared_ptr<WebRequest> request = WebRequest::Get(server.Url("/ok"), 6);
    // The routine takes its own shared_ptr by value, which keeps the request alive while it is
    // suspended. The flag is a reference, so `resumed` must outlive the routine.
    auto routine = [](std::shared_ptr<WebRequest> r, bool& flag) -> engine::Routine {
        co_await r->Wait();
        flag = r->Completed();
    };
    engine::Routine waiting = routine(request, resumed);
    waiting.Begin();
    WebRequest::Get(server.Url("/ok"), 6);  // fire and forget
    RunUntilDone(*request);
    // The routine is stepped by hand: the request is done by now, so this one step takes it past
    // the wait and sets the flag.
    waiting.Step(false);
    EXPECT_TRUE(resumed);
    // Nobody holds the second request, so OpenCount is the only way to see it end. The loop gives
    // up after 300 rounds of at least 2 ms each.
    for (int i = 0; i < 300 && WebRequest::OpenCount() > 0; ++i) {
        engine.Tick(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(WebRequest::OpenCount(), 0u);
}

TEST_F(WebRequestTest, AbortEndsAnOpenRequest) {
    auto request = WebRequest::Get(server.Url("/slow"), 6);
    // /slow cannot have answered yet, so the request is surely open here. Abort ends it at once,
    // with no frame in between.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Completed());
    EXPECT_EQ(request->Error(), "Aborted");
    EXPECT_EQ(WebRequest::OpenCount(), 0u);
}

}  // namespace

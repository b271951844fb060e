#pragma once
// HTTP GET requests that never block a frame. A request runs while the engine's frame step
// polls every open request once (no threads); a routine waits for it with
//   co_await request->Wait();
// Redirects are followed, at most kMaxRedirects hops and to http and https addresses only
// (from an https address, to https only).
// When it ends it has completed (an HTTP response arrived) or not (refused, unreachable,
// timed out, aborted, redirected too often, elsewhere or nowhere), an error text (non-empty
// for a transport failure and for an HTTP status of 400 or more) and the body as text.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

class WebRequest {
public:
    // Replies larger than this end the request with an error: a hostile or broken server
    // cannot make the app allocate without bound.
    static constexpr std::size_t kDefaultMaxBodyBytes = 2 << 20;
    static constexpr int kMaxRedirects = 3;

    // Starts a GET of `url`; `timeoutSeconds` <= 0 waits as long as the transfer takes.
    // Only http and https addresses are fetched; anything else ends at once with an error.
    static std::shared_ptr<WebRequest> Get(std::string url, int timeoutSeconds = 0,
                                           std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    // Advances every open request; the engine's frame step calls it (tests without an
    // engine may call it themselves).
    static void PollAll();
    static std::size_t OpenCount();

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const { return _done; }
    bool Completed() const { return _completed; }
    const std::string& Error() const { return _error; }
    const std::string& Text() const { return _text; }
    long ResponseCode() const { return _responseCode; }
    const std::string& Url() const { return _url; }

    // A wait for a routine: resumes in the frame the request ends.
    WaitUntil Wait() const;
    // Ends an open request now, not completed, with the error "Aborted".
    void Abort();

private:
    friend struct WebRequestAccess;
    WebRequest(std::string url, std::size_t maxBodyBytes);

    std::string _url;
    std::size_t _maxBodyBytes;
    bool _done = false;
    bool _completed = false;
    bool _bodyTooLarge = false;
    long _responseCode = 0;
    std::string _error;
    std::string _text;
    void* _transfer = nullptr;  // the backend's handle while open
};

}  // namespace engine

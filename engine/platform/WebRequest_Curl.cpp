// The libcurl backend of WebRequest: one multi handle, stepped without blocking once per frame.

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/CurlLibrary.h"
#include "engine/platform/UrlSchemes.h"
#include "engine/platform/WebRequest.h"

namespace engine {

// The friend through which the backend reaches a request's private state. End only records the
// outcome; freeing the curl handle and leaving the open list are up to its callers.
struct WebRequestAccess {
    static std::shared_ptr<WebRequest> Make(std::string url, std::size_t maxBodyBytes) {
        // The constructor is private, so std::make_shared could not call it.
        return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), maxBodyBytes));
    }
    static void Finish(WebRequest& r, CURLcode result);
    static void Release(WebRequest& r);
    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static CURL* Easy(const WebRequest& r) { return static_cast<CURL*>(r._transfer); }
    static void SetEasy(WebRequest& r, CURL* easy) { r._transfer = easy; }
    static void End(WebRequest& r, bool completed, std::string error) {
        r._done = true;
        r._completed = completed;
        r._error = std::move(error);
    }
};

namespace {

// Everything the backend keeps: the multi handle, the open requests (kept alive until they
// end, so a caller may drop its handle) and the engine whose frame step polls them.
struct CurlState {
    const CurlLibrary* curl = CurlLibrary::Get();
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<WebRequest>> open;
    std::uint64_t polledByRun = 0;

    CurlState() {
        if (!curl) return;
        curl->global_init(CURL_GLOBAL_DEFAULT);
        multi = curl->multi_init();
    }
    // The easy handles must leave the multi handle before it is cleaned up. Release also clears
    // each request's handle, so a request that a caller still holds has nothing left to free.
    ~CurlState() {
        if (!curl) return;
        for (auto& r : open) WebRequestAccess::Release(*r);
        open.clear();
        curl->multi_cleanup(multi);
        curl->global_cleanup();
    }
};

CurlState& State() {
    static CurlState state;
    return state;
}

// Subscribes once per engine run: a second Get in the same run returns early, and a new run
// subscribes again. With no current engine nothing is subscribed, and PollAll has to be called by
// hand.
void PollFromTheCurrentEngine(CurlState& state) {
    if (!Engine::HasCurrent() || state.polledByRun == Engine::Current().RunId()) return;
    Engine& engine = Engine::Current();
    state.polledByRun = engine.RunId();
    engine.pollPhase.Subscribe([] { WebRequest::PollAll(); });
    engine.KeepBusyWhile([] { return WebRequest::OpenCount() > 0; });
}

bool IsHttp(const std::string& url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

}  // namespace

WebRequest::WebRequest(std::string url, std::size_t maxBodyBytes) : _url(std::move(url)), _maxBodyBytes(maxBodyBytes) {}

WebRequest::~WebRequest() { WebRequestAccess::Release(*this); }

size_t WebRequestAccess::OnBody(char* data, size_t size, size_t count, void* user) {
    auto& r = *static_cast<WebRequest*>(user);
    const size_t bytes = size * count;
    // A body of exactly the limit is still accepted. The flag lets Finish tell this case from
    // other write errors.
    if (r._text.size() + bytes > r._maxBodyBytes) {
        r._bodyTooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    r._text.append(data, bytes);
    return bytes;
}

// May be called repeatedly: the handle is cleared after the first time, and a request that never
// got one returns before touching curl. The easy handle is removed from the multi handle before it
// is freed.
void WebRequestAccess::Release(WebRequest& r) {
    CURL* easy = Easy(r);
    if (!easy) return;
    const CurlState& state = State();
    state.curl->multi_remove_handle(state.multi, easy);
    state.curl->easy_cleanup(easy);
    r._transfer = nullptr;
}

void WebRequestAccess::Finish(WebRequest& r, CURLcode result) {
    const CurlLibrary& curl = *State().curl;
    long status = 0;
    curl.easy_getinfo(Easy(r), CURLINFO_RESPONSE_CODE, &status);
    Release(r);
    r._responseCode = status;
    if (result == CURLE_OK && (status < 300 || status >= 400)) {
        End(r, true, status >= 400 ? "HTTP " + std::to_string(status) : std::string());
    } else {
        // Whatever arrived is no answer: a part of a body, or that of a redirect.
        r._text.clear();
        if (result == CURLE_OK)
            End(r, false, "HTTP " + std::to_string(status) + " redirects to no address");
        else if (r._bodyTooLarge)
            End(r, false, "The reply is larger than " + std::to_string(r._maxBodyBytes) + " bytes");
        else
            End(r, false, curl.easy_strerror(result));
    }
    if (!r._error.empty()) Log::Error("Web request " + r._url + ": " + r._error);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, int timeoutSeconds, std::size_t maxBodyBytes) {
    CurlState& state = State();
    auto request = WebRequestAccess::Make(std::move(url), maxBodyBytes);
    if (!IsHttp(request->_url)) {
        WebRequestAccess::End(*request, false, "Not an http or https address");
        Log::Error("Web request " + request->_url + ": " + request->_error);
        return request;
    }
    // No multi handle means libcurl could not be loaded or started.
    CURL* easy = state.multi ? state.curl->easy_init() : nullptr;
    if (!easy) {
        WebRequestAccess::End(*request, false, "The HTTP client could not start");
        return request;
    }
    const CurlLibrary& curl = *state.curl;
    curl.easy_setopt(easy, CURLOPT_URL, request->_url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A service that moved (http to https, a new host) answers with a redirect: follow a few
    // hops, to http and https addresses only, and never from https down to http, which would
    // send the address's query (a player's secret-code hash) in the clear.
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(WebRequest::kMaxRedirects));
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemes(request->_url));
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM for name look-ups on the main thread
    if (curl.certificateFolder) curl.easy_setopt(easy, CURLOPT_CAPATH, curl.certificateFolder);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestAccess::OnBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl.easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (timeoutSeconds > 0) curl.easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    WebRequestAccess::SetEasy(*request, easy);
    curl.multi_add_handle(state.multi, easy);
    state.open.push_back(request);
    PollFromTheCurrentEngine(state);
    return request;
}

void WebRequest::PollAll() {
    CurlState& state = State();
    // Also guards the next line: a request is listed only once a multi handle exists, so curl is
    // not null past this point.
    if (state.open.empty()) return;
    const CurlLibrary& curl = *state.curl;
    int running = 0;
    curl.multi_perform(state.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* owner = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&owner));
        const CURLcode result = message->data.result;
        // The owner is only compared, not followed, until it is found in the list.
        auto it = std::ranges::find_if(state.open, [&](const auto& r) { return r.get() == owner; });
        if (it == state.open.end()) continue;
        std::shared_ptr<WebRequest> request = *it;  // the message points into the handle Finish frees
        // The copy above keeps the request alive when the list held the last reference. Erasing
        // first also means OpenCount no longer includes it when Finish runs.
        state.open.erase(it);
        WebRequestAccess::Finish(*request, result);
    }
}

std::size_t WebRequest::OpenCount() { return State().open.size(); }

WaitUntil WebRequest::Wait() const {
    // The condition holds a bare pointer, so the request must outlive the wait.
    return WaitUntil{[this] { return _done; }};
}

void WebRequest::Abort() {
    if (_done) return;
    WebRequestAccess::Release(*this);
    std::shared_ptr<WebRequest> keepAlive;  // the open list may hold the last reference
    // The assignment inside the test copies the matching reference before it is erased; without
    // it, End could write to a destroyed request.
    std::erase_if(State().open, [&](const auto& r) { return r.get() == this && (keepAlive = r); });
    WebRequestAccess::End(*this, false, "Aborted");
}

}  // namespace engine

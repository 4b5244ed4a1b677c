/*
 * Carries out HTTP exchanges on one shared curl multi handle. Start checks the headers, sets up an
 * easy handle and adds it to the multi handle; Poll moves the transfers on, turns each finished
 * one into a response and frees its curl resources. The list of active transfers holds plain
 * pointers, so a transfer's state takes itself off that list before it dies. Each started state
 * also shares ownership of the multi handle, which therefore outlives the client while a transfer
 * still needs it.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cassert>
#include <mutex>
#include <unordered_map>

namespace {

constexpr std::size_t kMaxBodyBytes = 32u * 1024u * 1024u;

bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::string caFile;
    // Finds the state for a handle that curl reports as finished; it owns neither side.
    std::unordered_map<CURL*, Transfer::State*> active;
    long long lastPolledFrame = -1;

    Impl() {
        // curl's global setup is done once per process, however many clients are made.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        assert(multi && "curl_multi_init failed");
    }
    ~Impl() {
        // Holds because each listed state keeps a shared pointer to this object, so the last one
        // must have left first.
        assert(active.empty());
        curl_multi_cleanup(multi);
    }
};

struct HttpClient::Transfer::State {
    // Set only when the easy handle is about to join the multi handle; Release takes a null owner
    // to mean there is nothing to leave.
    std::shared_ptr<HttpClient::Impl> owner;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // curl does not copy the upload data, so it has to stay here unchanged until the transfer
    // ends.
    std::string uploadBody;
    std::string received;
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool done = false;
    HttpResponse response;

    // Can run twice, after completion and again on destruction, because each pointer is cleared
    // once freed. The easy handle leaves the multi handle before its cleanup, and the header list
    // goes last because the easy handle refers to it.
    void Release() {
        if (easy) {
            if (owner) {
                curl_multi_remove_handle(owner->multi, easy);
                owner->active.erase(easy);
            }
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (headerList) {
            curl_slist_free_all(headerList);
            headerList = nullptr;
        }
    }
    ~State() { Release(); }

    void Finish(bool ok, std::string error) {
        response.success = ok;
        response.errorMessage = ok ? std::string() : std::move(error);
        // Moved on failure too, so an error response still carries whatever body had arrived.
        response.body = std::move(received);
        received.clear();
        done = true;
    }

    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<State*>(user);
        size_t bytes = size * count;
        // Checked before appending, so the stored body never exceeds the limit; a body of exactly
        // 32 MiB passes.
        if (self->received.size() + bytes > kMaxBodyBytes) {
            self->overflow = true;
            return 0;  // makes curl stop with a write error
        }
        self->received.append(data, bytes);
        return bytes;
    }
};

HttpClient::Transfer::~Transfer() = default;

bool HttpClient::Transfer::Done() const {
    return state->done;
}

const HttpResponse& HttpClient::Transfer::Response() const {
    assert(state->done && "Response() read before the transfer finished");
    return state->response;
}

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : impl(std::make_shared<Impl>()) {
    impl->caFile = std::move(options.caFile);
}

HttpClient::~HttpClient() = default;

std::unique_ptr<HttpClient::Transfer> HttpClient::Start(const HttpRequest& request) {
    std::unique_ptr<Transfer> transfer(new Transfer());
    transfer->state = std::make_shared<Transfer::State>();
    Transfer::State& s = *transfer->state;

    // All headers are checked before any curl handle exists, so a refused request comes back
    // already finished and never joins the active list.
    for (const auto& [name, value] : request.headers) {
        if (HasLineBreak(name) || HasLineBreak(value) || name.empty()) {
            s.Finish(false, fmt::format("Refused to send header \"{}\": bad name or line break",
                                        HasLineBreak(name) ? std::string("?") : name));
            return transfer;
        }
    }

    s.easy = curl_easy_init();
    if (!s.easy) {
        s.Finish(false, "curl_easy_init failed");
        return transfer;
    }
    CURL* e = s.easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for timeouts, which could disturb the rest of the process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!impl->caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, impl->caFile.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::State::OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &s);
    if (request.timeoutSeconds > 0) {
        curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    }

    if (request.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (!request.body.empty()) {
        s.uploadBody = request.body;
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, s.uploadBody.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(s.uploadBody.size()));
        // Setting POSTFIELDS turns the request into a POST, so the wanted method is put back by
        // name. This also covers a GET with a body, which set no custom method above.
        if (request.method != "POST") {
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
    } else if (request.method == "POST") {
        // Without an explicit empty body, curl would try to read the POST data through its read
        // callback, by default from standard input.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, 0L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, "");
    }

    for (const auto& [name, value] : request.headers) {
        // A trailing semicolon is curl's form for sending a header with no value; "Name:" would
        // remove the header instead.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        s.headerList = curl_slist_append(s.headerList, line.c_str());
    }
    // No "Expect: 100-continue" round trip for larger bodies.
    s.headerList = curl_slist_append(s.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, s.headerList);

    s.owner = impl;
    if (curl_multi_add_handle(impl->multi, e) != CURLM_OK) {
        // The handle never joined, so the owner is dropped first to make Release skip the removal.
        s.owner.reset();
        s.Finish(false, "curl_multi_add_handle failed");
        s.Release();
        return transfer;
    }
    impl->active[e] = &s;
    return transfer;
}

void HttpClient::Poll() {
    int running = 0;
    curl_multi_perform(impl->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = impl->active.find(msg->easy_handle);
        if (it == impl->active.end()) continue;
        Transfer::State& s = *it->second;
        // The result is copied out now because the message is no longer valid once Release removes
        // the handle.
        CURLcode code = msg->data.result;
        long status = 0;
        curl_easy_getinfo(s.easy, CURLINFO_RESPONSE_CODE, &status);
        s.response.statusCode = status;
        if (code != CURLE_OK) {
            // The size limit is tested first, since curl itself would report only a write error.
            std::string text = s.overflow         ? "Response body too large"
                               : s.errorBuffer[0] ? std::string(s.errorBuffer)
                                                  : std::string(curl_easy_strerror(code));
            s.Finish(false, std::move(text));
        } else if (status >= 400) {
            s.Finish(false, fmt::format("HTTP error {}", status));
        } else if (status <= 0) {
            s.Finish(false, "No HTTP status received");
        } else {
            s.Finish(true, {});
        }
        // Must come after the status and error text are read. The response stays in the state for
        // the Transfer's holder.
        s.Release();
    }
}

void HttpClient::PollFrame(long long frame) {
    // Several waiters in one frame cause a single poll. The stored number starts at -1, so frame 0
    // does poll.
    if (frame == impl->lastPolledFrame) return;
    impl->lastPolledFrame = frame;
    Poll();
}

int HttpClient::ActiveCount() const {
    return static_cast<int>(impl->active.size());
}

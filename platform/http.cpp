/*
 * Carries HTTP requests through libcurl and turns each finished transfer, good or bad, into a
 * Response that settles a promise. Both entry points pass through Start, which turns away unfit
 * headers before a curl handle exists. Send then queues the request with the world's Client, whose
 * thread moves it from _waiting to _running and drives all transfers through one multi handle,
 * while SendAndWait performs a single Transfer on the calling thread. Either way the transfer ends
 * in Transfer::Finish. The mutex guards _waiting alone; _running belongs to the client's thread
 * until that is joined.
 */
#include "platform/http.h"

#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/ssl.h>

#include "engine/core/log.h"
#include "engine/core/signal_stack.h"
#include "engine/core/world.h"
#include "platform/base64.h"
#include "platform/text.h"

namespace Platform::Http {
namespace {

constexpr size_t MaxBodySize = 8 << 20;

void InitializeCurl() {
    // A static local is initialized once even when several threads arrive together, so the world's
    // client and blocking callers can all come through here.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

/// One request and its libcurl handle.
class Transfer {
public:
    Transfer(Request request, Engine::Promise<Response> promise)
        : _request(std::move(request)), _promise(std::move(promise)) {
        Set(CURLOPT_URL, _request.url.c_str());
        // With a certificate handler, a plain http URL fails here instead of going out without the
        // handler being asked.
        Set(CURLOPT_PROTOCOLS_STR, _request.certificateHandler ? "https" : "http,https");
        // An empty string also overrides proxies named in environment variables.
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // a time-out does not wait for a name server that is silent
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.count()));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &_body);
        Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        if (_request.method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            // libcurl keeps this pointer and does not copy the bytes, so the body must stay
            // untouched in _request until the transfer ends. The explicit size lets it contain
            // zero bytes.
            Set(CURLOPT_POSTFIELDS, _request.body.data());
        }
        for (const auto& [name, value] : _request.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
        if (_request.certificateHandler) UseCertificateHandler();
    }
    // libcurl holds the addresses of _body, of the request's body and, with a handler, of this
    // object, so a Transfer must never move.
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _handle; }

    // An HTTP error is still CURLE_OK to libcurl: a 404 keeps its body and gets the error "HTTP
    // status 404". A failed transfer reports status 0 and drops whatever part of the body had
    // arrived.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) return _promise.Resolve({.error = curl_easy_strerror(result)});
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        Response response{.status = static_cast<int>(status), .body = std::move(_body)};
        if (response.IsHttpError()) response.error = fmt::format("HTTP status {}", status);
        _promise.Resolve(std::move(response));
    }

private:
    // The setter is variadic and converts nothing, so numeric options must be passed as long,
    // hence 1L and the casts.
    void Set(CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); }

    void UseCertificateHandler() {
        Set(CURLOPT_SSL_CTX_FUNCTION, &Transfer::PrepareHandshake);
        Set(CURLOPT_SSL_CTX_DATA, this);
        // The verify callback replaces OpenSSL's own chain check, and this turns off libcurl's
        // separate host name check, which would otherwise still refuse a certificate that the
        // handler accepts.
        Set(CURLOPT_SSL_VERIFYHOST, 0L);
        Set(CURLOPT_CAINFO, nullptr);
        Set(CURLOPT_CAPATH, nullptr);
        // A reused connection or a resumed session would skip the handler.
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }

    static size_t Receive(char* data, size_t, size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Returning fewer bytes than were offered makes libcurl abort with a write error, so an
        // oversized answer ends as a network error. A body of exactly 8 MiB still passes.
        if (body.size() + size > MaxBodySize) return 0;
        body.append(data, size);
        return size;
    }

    static CURLcode PrepareHandshake(CURL*, void* context, void* transfer) {
        SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &Transfer::Verify, transfer);
        return CURLE_OK;
    }

    static int Verify(X509_STORE_CTX* context, void* transfer) {
        const CertificateHandler& handler = *static_cast<Transfer*>(transfer)->_request.certificateHandler;
        // Given a null pointer, i2d_X509 allocates the buffer itself, which is why it is freed
        // below. A failed encoding gives a size below 1, and the certificate is then refused
        // without asking the handler.
        unsigned char* der = nullptr;
        const int size = i2d_X509(X509_STORE_CTX_get0_cert(context), &der);
        bool isTrusted = false;
        Engine::Log::Guarded([&] {
            isTrusted = size > 0 && handler.ValidateCertificate({reinterpret_cast<char*>(der), size_t(size)});
        });
        OPENSSL_free(der);
        X509_STORE_CTX_set_error(context, isTrusted ? X509_V_OK : X509_V_ERR_APPLICATION_VERIFICATION);
        return isTrusted;
    }

    Request _request;
    Engine::Promise<Response> _promise;
    std::string _body;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
};

/// Runs all of a world's transfers side by side on one thread. Those unfinished when it ends are dropped.
class Client {
public:
    ~Client() {
        // The stop request must precede the wake-up, or the thread could go back to sleep for up
        // to a minute. Only after the join may this thread touch _running, and the handles must
        // leave the multi handle before either is cleaned up.
        _thread.request_stop();
        curl_multi_wakeup(_multi);
        _thread.join();
        for (const auto& [handle, transfer] : _running) curl_multi_remove_handle(_multi, handle);
        curl_multi_cleanup(_multi);
    }

    void Add(Request request, Engine::Promise<Response> promise) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::make_unique<Transfer>(std::move(request), std::move(promise)));
        // A wake-up sent while the thread is not polling makes its next poll return at once, so a
        // new transfer is not left waiting.
        curl_multi_wakeup(_multi);
    }

private:
    static CURLM* NewMulti() {
        InitializeCurl();
        return curl_multi_init();
    }

    void Run(const std::stop_token& stop) {
        Engine::GiveThisThreadASignalStack();
        constexpr int IdleMilliseconds = 60'000;
        while (!stop.stop_requested()) {
            StartWaiting();
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                // Removing the handle invalidates the message, so the result is copied first. The
                // extracted node then owns the Transfer and destroys it at the end of this round,
                // after Finish.
                const CURLcode result = message->data.result;
                const auto done = _running.extract(message->easy_handle);
                curl_multi_remove_handle(_multi, done.key());
                done.mapped()->Finish(result);
            }
            curl_multi_poll(_multi, nullptr, 0, IdleMilliseconds, nullptr);
        }
    }

    void StartWaiting() {
        const std::lock_guard lock(_mutex);
        // The multi handle is not thread-safe apart from its wake-up, so Add only queues and the
        // handles are added here, on the client's thread.
        for (auto& transfer : std::exchange(_waiting, {})) {
            CURL* const handle = transfer->Handle();
            curl_multi_add_handle(_multi, handle);
            _running[handle] = std::move(transfer);
        }
    }

    CURLM* const _multi = NewMulti();
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    // Declared last because the thread starts at once and uses every member above.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

// A value such as "a\r\nB: c" would otherwise go out as two headers.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

/// Gives the request to `run`, with the promise to settle, unless it is unfit to be sent.
Engine::Task<Response> Start(Request request, const std::function<void(Request, Engine::Promise<Response>)>& run) {
    const Engine::Promise<Response> promise;
    if (std::ranges::any_of(request.headers, HasLineBreak)) {
        promise.Resolve({.error = "A header holds a line break"});
    } else {
        run(std::move(request), promise);
    }
    return promise.GetTask();
}

void Perform(Request request, Engine::Promise<Response> promise) {
    InitializeCurl();
    Transfer transfer(std::move(request), std::move(promise));
    transfer.Finish(curl_easy_perform(transfer.Handle()));
}

}  // namespace

void Request::SetHeader(std::string name, std::string value) {
    // Header names ignore case, so setting "Content-Type" also removes "content-type".
    std::erase_if(headers, [&](const auto& header) { return Text::EqualsIgnoringCase(header.first, name); });
    headers.emplace_back(std::move(name), std::move(value));
}

void Request::SetBasicAuthentication(std::string_view username, std::string_view password) {
    // For "a" and "b" the header's value is "Basic YTpi". The receiver splits at the first colon,
    // so the username must not contain one.
    SetHeader("Authorization", "Basic " + Base64::Encode(fmt::format("{}:{}", username, password)));
}

Engine::Task<Response> Send(Request request) {
    return Start(std::move(request), std::bind_front(&Client::Add, &Engine::WorldState<Client>()));
}

Response SendAndWait(Request request) {
    return Start(std::move(request), Perform).Result();
}

std::string Escape(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text with strlen, which an empty
    // view need not support.
    if (text.empty()) return "";
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace Platform::Http

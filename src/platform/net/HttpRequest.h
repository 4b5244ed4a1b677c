#pragma once
// HttpRequest / HttpResponse: one HTTP exchange as the platform HTTP client sees it.
// Plain data; built by the caller, read by HttpClient.
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::string body;  // sent as the raw upload body when not empty
    std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
    int timeoutSeconds = 30;  // whole exchange; 0 or less: no limit of our own
};

struct HttpResponse {
    // True only when the exchange finished without a connection or data error and the status
    // is below 400.
    bool success = false;
    long statusCode = 0;  // 0 when no response arrived
    std::string body;
    std::string errorMessage;  // empty on success
};

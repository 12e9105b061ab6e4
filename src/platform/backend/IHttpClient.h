#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

#include <string>

namespace backend {

struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError };
    Result result = Result::ConnectionError;
    int status = 0;
    std::string body;
    /// What went wrong, for the log; empty on success.
    std::string error;
};

/// Plain HTTP requests to outside services.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    /// Answers every outcome of the request; fails only with OperationCancelled when the token is cancelled.
    virtual base::Task<HttpResponse> Get(std::string url, base::CancellationToken token) = 0;
};

} // namespace backend

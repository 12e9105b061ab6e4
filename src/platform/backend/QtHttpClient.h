#pragma once

#include "base/LifetimeBound.h"
#include "platform/backend/IHttpClient.h"

#include <QNetworkAccessManager>

namespace backend {

/// HTTP over Qt's network stack; replies arrive on the main loop.
class QtHttpClient final : public base::LifetimeBound, public IHttpClient {
public:
    /// Requests that take longer than this end as connection errors.
    static constexpr int TransferTimeoutMs = 15000;

    base::Task<HttpResponse> Get(std::string url, base::CancellationToken token) override;

private:
    QNetworkAccessManager _manager;
};

} // namespace backend

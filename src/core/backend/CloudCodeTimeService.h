/*
 * Declares a time source that makes one cloud call per request and reports success or failure as a
 * TimeResult.
 */
#pragma once

#include "base/Container.h"
#include "core/backend/ITimeService.h"
#include "platform/backend/ICloudFunctions.h"

#include <memory>

namespace core {

/// Server time from the backend's cloud function "GetTime".
class CloudCodeTimeService final : public ITimeService {
public:
    using Inject = base::Deps<backend::ICloudFunctions>;

    explicit CloudCodeTimeService(std::shared_ptr<backend::ICloudFunctions> functions)
        : _functions(std::move(functions)) {}

    // The token does not interrupt the call; it is tested once the answer has arrived.
    base::Task<TimeResult> GetServerTimeAsync(base::CancellationToken token) override;

private:
    std::shared_ptr<backend::ICloudFunctions> _functions;
};

} // namespace core

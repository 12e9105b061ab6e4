/*
 * Completes without waiting and leaves the given profile untouched.
 */
#include "rules/profile/StandardProfileMode.h"

namespace rules {

base::Task<> StandardProfileMode::Modify(Profile& profile, const MetaConfig& config) {
    co_return;
}

} // namespace rules

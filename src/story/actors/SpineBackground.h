#pragma once

#include "platform/script/IBackgroundMatcher.h"
#include "story/actors/SpineActor.h"

#include <memory>

namespace story {

/// A background drawn from a skeleton, kept fitted to the stage by its matcher.
class SpineBackground final : public SpineActor {
public:
    using SpineActor::SpineActor;
    ~SpineBackground() override;

    base::Task<> Initialize(base::CancellationToken token) override;
    script::IBackgroundMatcher* Matcher() const { return _matcher.get(); }

private:
    std::unique_ptr<script::IBackgroundMatcher> _matcher;
};

} // namespace story

#pragma once

#include "platform/skeleton/Attachment.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace skeleton {

/// A named set of attachments, each under a slot and an attachment name. Skins combine: adding one skin to another
/// puts its attachments in, and an attachment under a slot and name that is already there replaces the old one, so
/// the order in which skins are added settles conflicts.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment);
    void AddSkin(const Skin& other);

    /// Null when this skin has nothing under the slot and name.
    const Attachment* Find(int slot, std::string_view name) const;
    std::size_t Size() const { return _attachments.size(); }

private:
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B> bool operator()(const A& x, const B& y) const {
            return x.first != y.first ? x.first < y.first : std::string_view(x.second) < std::string_view(y.second);
        }
    };
    std::string _name;
    std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>, KeyLess> _attachments;
};

} // namespace skeleton

/*
 * Fills, merges and searches a skin's attachment map; merging shares the attachments themselves
 * between the two skins instead of copying them.
 */
#include "platform/skeleton/Skin.h"

namespace skeleton {

void Skin::SetAttachment(int slot, std::string name, std::shared_ptr<const Attachment> attachment) {
    _attachments.insert_or_assign({slot, std::move(name)}, std::move(attachment));
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other._attachments) {
        _attachments.insert_or_assign(key, attachment);
    }
}

const Attachment* Skin::Find(int slot, std::string_view name) const {
    // KeyLess compares keys of mixed types, so the lookup needs no std::string built from the
    // name.
    const auto found = _attachments.find(std::pair<int, std::string_view>(slot, name));
    return found == _attachments.end() ? nullptr : found->second.get();
}

} // namespace skeleton

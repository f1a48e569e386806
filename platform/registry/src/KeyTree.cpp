/*
 * Keeps settings in memory as a tree of keys, each with ordered values and its own subkeys. Names
 * are compared case-folded, while the spelling first given is what gets listed. Value lookups go
 * through valueIndex_, so every change to values_ must keep its positions in step. Key lookups
 * walk children_ one path part at a time, and an empty path means the key itself.
 */
#include "KeyTree.h"

#include <algorithm>

namespace registry {

namespace {
QString folded(const QString& name) { return name.toCaseFolded(); }
} // namespace

const char* typeName(ValueType type)
{
    switch (type) {
    case ValueType::String: return "REG_SZ";
    case ValueType::DWord: return "REG_DWORD";
    case ValueType::Binary: return "REG_BINARY";
    }
    return "?";
}

const Value* KeyTree::value(const QString& name) const
{
    const auto it = valueIndex_.constFind(folded(name));
    return it == valueIndex_.cend() ? nullptr : &values_[*it];
}

void KeyTree::setValue(Value value)
{
    const QString key = folded(value.name);
    // A name that differs only in case hits the old value: after "Lang", setting "LANG" changes
    // the data but keeps the place and the spelling "Lang".
    if (const auto it = valueIndex_.constFind(key); it != valueIndex_.cend()) {
        values_[*it].data = std::move(value.data);
        return;
    }
    valueIndex_.insert(key, values_.size());
    values_.push_back(std::move(value));
}

bool KeyTree::removeValue(const QString& name)
{
    const auto it = valueIndex_.constFind(folded(name));
    if (it == valueIndex_.cend())
        return false;
    const std::size_t position = *it;
    valueIndex_.erase(it);
    values_.erase(values_.begin() + std::ptrdiff_t(position));
    // Positions behind the gap move down by one: with a, b, c at 0, 1, 2, removing b leaves c at
    // 1.
    for (auto& index : valueIndex_)
        if (index > position)
            --index;
    return true;
}

std::vector<const KeyTree*> KeyTree::children() const
{
    std::vector<const KeyTree*> result;
    for (const auto& [folded, child] : children_)
        result.push_back(child.get());
    return result;
}

const KeyTree* KeyTree::find(const QStringList& path) const
{
    const KeyTree* key = this;
    for (const QString& part : path) {
        auto it = key->children_.find(folded(part));
        if (it == key->children_.end())
            return nullptr;
        key = it->second.get();
    }
    return key;
}

KeyTree* KeyTree::find(const QStringList& path)
{
    // as_const selects the const overload; without it this function would call itself.
    return const_cast<KeyTree*>(std::as_const(*this).find(path));
}

KeyTree& KeyTree::ensure(const QStringList& path)
{
    KeyTree* key = this;
    for (const QString& part : path) {
        // A new name gets an empty slot here, filled at once so that no null child stays in the
        // map.
        auto& slot = key->children_[folded(part)];
        if (!slot)
            slot = std::make_unique<KeyTree>(part);
        key = slot.get();
    }
    return *key;
}

std::unique_ptr<KeyTree> KeyTree::take(const QStringList& path)
{
    if (path.isEmpty())
        return nullptr;
    KeyTree* parent = find(path.mid(0, path.size() - 1));
    if (!parent)
        return nullptr;
    auto it = parent->children_.find(folded(path.last()));
    if (it == parent->children_.end())
        return nullptr;
    auto key = std::move(it->second);
    parent->children_.erase(it);
    return key;
}

void KeyTree::attach(const QStringList& parent, std::unique_ptr<KeyTree> key)
{
    KeyTree& owner = ensure(parent);
    // This replaces a child of the same folded name. The key is filed under its present name, so a
    // rename has to come before.
    owner.children_[folded(key->name())] = std::move(key);
}

QStringList splitKeyPath(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool isUsableName(const QString& name)
{
    // An empty name passes, which the unnamed value needs.
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

bool isUsableKeyPath(const QStringList& path)
{
    return path.size() <= maxKeyDepth && std::all_of(path.begin(), path.end(), isUsableName);
}

} // namespace registry

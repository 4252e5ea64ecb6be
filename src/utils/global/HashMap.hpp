#pragma once

#include "base/Payload.hpp"

#include <map>
#include <optional>

namespace boxcar {

/// A map from texts to values of any type.
class IMap {
public:
    virtual ~IMap() = default;

    virtual void put(std::string_view key, Payload value) = 0;
    virtual void remove(std::string_view key) = 0;
    virtual bool containsKey(std::string_view key) const = 0;
    virtual bool containsValue(const Payload& value) const = 0;
    virtual std::optional<std::string> getKey(const Payload& value) const = 0;
    virtual Payload getValue(std::string_view key) const = 0;
    virtual int size() const = 0;
    virtual bool isEmpty() const = 0;
    virtual void clear() = 0;
};

/// An entry that holds nothing counts as absent, but keeps its key. Values are found loosely: 1 finds "1".
class HashMap final : public IMap {
public:
    using Entries = std::map<std::string, Payload, std::less<>>;

    void put(std::string_view key, Payload value) override;
    void remove(std::string_view key) override { put(key, {}); }
    bool containsKey(std::string_view key) const override { return static_cast<bool>(getValue(key)); }
    bool containsValue(const Payload& value) const override { return getKey(value).has_value(); }
    std::optional<std::string> getKey(const Payload& value) const override;
    Payload getValue(std::string_view key) const override;
    int size() const override;
    bool isEmpty() const override { return size() == 0; }
    void clear() override;

    const Entries& entries() const { return _entries; }

private:
    Entries _entries;
};

} // namespace boxcar

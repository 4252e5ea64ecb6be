#pragma once

#include "platform/storage/Bytes.hpp"

#include <deque>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

/// Object serialisation in AMF3. This header is the format; AmfRecord.hpp maps records onto it.
namespace boxcar::amf {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The byte that announces each value.
enum class Marker : std::uint8_t {
    UNDEFINED,
    NULL_VALUE,
    FALSE_VALUE,
    TRUE_VALUE,
    INTEGER,
    DOUBLE,
    STRING,
    XML_DOCUMENT,
    DATE,
    ARRAY,
    OBJECT,
    XML,
    BYTE_ARRAY,
    VECTOR_INT,
    VECTOR_UINT,
    VECTOR_DOUBLE,
    VECTOR_OBJECT,
    DICTIONARY,
};

/// How deep the values of a record may nest. Deeper ones are read, but fit no field.
inline constexpr int MAX_DEPTH = 64;

struct Node;

/// Null (undefined too), a flag, a number, a text or a node. The texts and nodes belong to a `Document`.
using Value = std::variant<std::monostate, bool, double, std::string_view, const Node*>;

struct Member {
    std::string_view name;
    Value value;
};

/// A value with an identity: it is written once, however often it is referred to.
struct Node {
    Marker kind = Marker::OBJECT;
    /// The alias of an object, or of a vector's elements; empty for an anonymous object.
    std::string_view typeName;
    /// Whether an object's members are written by name, rather than as the fixed members of its type.
    bool isDynamic = false;
    /// The members of an object, or the named ones of an array.
    std::vector<Member> members;
    /// The elements of an array or vector; a dictionary's keys and values in turn; or the one number or text that
    /// a date, a byte array or XML holds.
    std::vector<Value> items;

    /// The member of that name, or null.
    const Value* find(std::string_view name) const;
};

/// One serialised value, taken apart. It owns all nodes and texts, so that they may be shared and form cycles.
class Document {
public:
    Document() = default;
    Document(Document&&) noexcept = default;

    /// Throws `Error` unless the bytes are exactly one well-formed value.
    static Document parse(std::span<const std::uint8_t> bytes);
    Bytes toBytes() const;

    Node& addNode(Marker kind) { return _nodes.emplace_back(Node{.kind = kind}); }
    std::string_view addText(std::string_view text) { return _texts.emplace_back(text); }

    Value root;

private:
    std::deque<Node> _nodes;
    std::deque<std::string> _texts;
};

} // namespace boxcar::amf

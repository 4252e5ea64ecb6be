#include "platform/storage/AmfDocument.hpp"

#include <algorithm>
#include <bit>

namespace boxcar::amf {
namespace {

/// Nothing is allocated on the word of a stored length: each element that is added has used up a byte of input.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, Document& document) : _rest(bytes), _document(document) {}

    Value readAll() {
        const Value value = readValue();
        if (!_rest.empty())
            throw Error("bytes follow the value");
        return value;
    }

private:
    struct Traits {
        std::string_view typeName;
        bool isDynamic = false;
        std::vector<std::string_view> memberNames;
    };

    template <class Table>
    static const auto& lookUp(const Table& table, std::size_t index) {
        if (index >= table.size())
            throw Error("a reference leads nowhere");
        return table[index];
    }

    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > _rest.size())
            throw Error("the data ends too early");
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::uint8_t readByte() { return take(1).front(); }

    template <class Unsigned>
    Unsigned readBigEndian() {
        Unsigned bits = 0;
        for (const std::uint8_t byte : take(sizeof(Unsigned)))
            bits = bits << 8 | byte;
        return bits;
    }

    /// Up to three bytes of seven bits each, then one of eight.
    std::uint32_t readU29() {
        std::uint32_t bits = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = readByte();
            bits = bits << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return bits;
        }
        return bits << 8 | readByte();
    }

    double readInteger() { return static_cast<std::int32_t>(readU29() << 3) >> 3; }
    double readDouble() { return std::bit_cast<double>(readBigEndian<std::uint64_t>()); }

    std::string_view readText(std::size_t length) {
        return _document.addText({reinterpret_cast<const char*>(take(length).data()), length});
    }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        if (!(header & 1))
            return lookUp(_strings, header >> 1);
        return header == 1 ? std::string_view() : _strings.emplace_back(readText(header >> 1));
    }

    Value readValue() {
        const auto marker = static_cast<Marker>(readByte());
        switch (marker) {
        case Marker::UNDEFINED:
        case Marker::NULL_VALUE: return {};
        case Marker::FALSE_VALUE: return false;
        case Marker::TRUE_VALUE: return true;
        case Marker::INTEGER: return readInteger();
        case Marker::DOUBLE: return readDouble();
        case Marker::STRING: return readString();
        default: return readNode(marker);
        }
    }

    const Node* readNode(Marker marker) {
        if (marker > Marker::DICTIONARY)
            throw Error("unknown type marker");
        const std::uint32_t header = readU29();
        if (!(header & 1))
            return lookUp(_nodes, header >> 1);
        if (++_depth > MAX_DEPTH)
            throw Error("values nest too deeply");
        Node& node = _document.addNode(marker);
        _nodes.push_back(&node);
        readContent(node, header >> 1);
        --_depth;
        return &node;
    }

    void readContent(Node& node, std::uint32_t count) {
        switch (node.kind) {
        case Marker::OBJECT: return readObject(node, count);
        case Marker::ARRAY: readNamedMembers(node); return readItems(node, count);
        case Marker::DICTIONARY:
            readByte(); // Whether the keys are weak.
            return readItems(node, 2 * count);
        case Marker::VECTOR_INT:
        case Marker::VECTOR_UINT:
        case Marker::VECTOR_DOUBLE:
        case Marker::VECTOR_OBJECT:
            readByte(); // Whether the length is fixed.
            if (node.kind == Marker::VECTOR_OBJECT)
                node.typeName = readString();
            return readItems(node, count);
        case Marker::DATE: return node.items.push_back(readDouble());
        default: return node.items.push_back(readText(count));
        }
    }

    void readItems(Node& node, std::uint32_t count) {
        for (; count > 0; --count)
            node.items.push_back(readItem(node.kind));
    }

    Value readItem(Marker container) {
        switch (container) {
        case Marker::VECTOR_INT: return static_cast<double>(static_cast<std::int32_t>(readBigEndian<std::uint32_t>()));
        case Marker::VECTOR_UINT: return static_cast<double>(readBigEndian<std::uint32_t>());
        case Marker::VECTOR_DOUBLE: return readDouble();
        default: return readValue();
        }
    }

    const Traits& readTraits(std::uint32_t header) {
        if (!(header & 1))
            return lookUp(_traits, header >> 1);
        if (header & 2)
            throw Error("an object has a private encoding");
        Traits& traits = _traits.emplace_back();
        traits.typeName = readString();
        traits.isDynamic = header & 4;
        for (std::uint32_t count = header >> 3; count > 0; --count)
            traits.memberNames.push_back(readString());
        return traits;
    }

    void readObject(Node& node, std::uint32_t header) {
        const Traits& traits = readTraits(header);
        node.typeName = traits.typeName;
        node.isDynamic = traits.isDynamic;
        for (const std::string_view name : traits.memberNames)
            node.members.push_back({name, readValue()});
        if (traits.isDynamic)
            readNamedMembers(node);
    }

    void readNamedMembers(Node& node) {
        for (auto name = readString(); !name.empty(); name = readString())
            node.members.push_back({name, readValue()});
    }

    std::span<const std::uint8_t> _rest;
    Document& _document;
    std::vector<std::string_view> _strings;
    std::vector<const Node*> _nodes;
    /// A deque, since an object's traits are in use while its members add others.
    std::deque<Traits> _traits;
    int _depth = 0;
};

} // namespace

const Value* Node::find(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? nullptr : &member->value;
}

Document Document::parse(std::span<const std::uint8_t> bytes) {
    Document document;
    document.root = Parser(bytes, document).readAll();
    return document;
}

} // namespace boxcar::amf

#include "platform/storage/AmfDocument.hpp"

#include <algorithm>
#include <bit>

namespace boxcar::amf {
namespace {

/// Nothing is allocated on the word of a stored length: each element that is added has used up a byte of input.
///
/// However deep values nest, they are read without recursion, so that one value too deep for any record costs only
/// itself: the reader of the record leaves it out, as it would one of the wrong type.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, Document& document) : _rest(bytes), _document(document) {}

    Value readAll() {
        const Value value = readValue();
        while (!_open.empty())
            readNextPart();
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

    /// A node whose content is still to come, and where its reading stands.
    struct Open {
        enum class Phase { SEALED_MEMBERS, NAMED_MEMBERS, ITEMS };

        Node* node;
        Phase phase;
        const Traits* traits = nullptr;
        std::size_t sealedRead = 0;
        std::uint32_t itemsLeft = 0;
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

    /// A node's content may follow later, once what it holds has been read.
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
        Node& node = _document.addNode(marker);
        _nodes.push_back(&node);
        openContent(node, header >> 1);
        return &node;
    }

    void openContent(Node& node, std::uint32_t count) {
        using enum Open::Phase;
        switch (node.kind) {
        case Marker::OBJECT: return openObject(node, count);
        case Marker::ARRAY: return _open.push_back({.node = &node, .phase = NAMED_MEMBERS, .itemsLeft = count});
        case Marker::DICTIONARY:
            readByte(); // Whether the keys are weak.
            return _open.push_back({.node = &node, .phase = ITEMS, .itemsLeft = 2 * count});
        case Marker::VECTOR_INT:
        case Marker::VECTOR_UINT:
        case Marker::VECTOR_DOUBLE:
            readByte(); // Whether the length is fixed.
            for (; count > 0; --count)
                node.items.push_back(readFixedNumber(node.kind));
            return;
        case Marker::VECTOR_OBJECT:
            readByte(); // Whether the length is fixed.
            node.typeName = readString();
            return _open.push_back({.node = &node, .phase = ITEMS, .itemsLeft = count});
        case Marker::DATE: return node.items.push_back(readDouble());
        default: return node.items.push_back(readText(count));
        }
    }

    double readFixedNumber(Marker vector) {
        switch (vector) {
        case Marker::VECTOR_INT: return static_cast<std::int32_t>(readBigEndian<std::uint32_t>());
        case Marker::VECTOR_UINT: return readBigEndian<std::uint32_t>();
        default: return readDouble();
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

    void openObject(Node& node, std::uint32_t header) {
        const Traits& traits = readTraits(header);
        node.typeName = traits.typeName;
        node.isDynamic = traits.isDynamic;
        _open.push_back({.node = &node, .phase = Open::Phase::SEALED_MEMBERS, .traits = &traits});
    }

    /// Reads one member or element of the innermost open node, or closes it. What is read may open a node inside it,
    /// which is then the innermost; its place in the outer node is taken at once, as nodes never move.
    void readNextPart() {
        using enum Open::Phase;
        Open& open = _open.back();
        Node& node = *open.node;
        switch (open.phase) {
        case SEALED_MEMBERS:
            if (open.sealedRead < open.traits->memberNames.size()) {
                const std::string_view name = open.traits->memberNames[open.sealedRead++];
                return node.members.push_back({name, readValue()});
            }
            if (!node.isDynamic)
                return _open.pop_back();
            open.phase = NAMED_MEMBERS;
            return;
        case NAMED_MEMBERS:
            if (const std::string_view name = readString(); !name.empty())
                return node.members.push_back({name, readValue()});
            if (node.kind != Marker::ARRAY)
                return _open.pop_back();
            open.phase = ITEMS;
            return;
        case ITEMS:
            if (open.itemsLeft == 0)
                return _open.pop_back();
            --open.itemsLeft;
            return node.items.push_back(readValue());
        }
    }

    std::span<const std::uint8_t> _rest;
    Document& _document;
    std::vector<std::string_view> _strings;
    std::vector<const Node*> _nodes;
    /// A deque, since an object's traits are in use while its members add others.
    std::deque<Traits> _traits;
    /// Innermost last.
    std::vector<Open> _open;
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

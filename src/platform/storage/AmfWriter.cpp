/*
 * Encodes a `Document` as AMF3 bytes, depth first from its root. `writeValue` dispatches on the
 * variant to a `write` overload, which puts down a marker and then the content, and nodes lead
 * back to `writeValue` through their items and members. Strings, nodes and traits have a table
 * apiece that numbers entries in order of first appearance; a repeat is written as its number. A
 * reader counts in the same order, so the order of writes and table entries must stay in step.
 */
#include "platform/storage/AmfDocument.hpp"

#include <bit>
#include <cmath>
#include <map>
#include <tuple>

namespace boxcar::amf {
namespace {

constexpr std::size_t U29_LIMIT = 1 << 29;
constexpr double INTEGER_LIMIT = 1 << 28;

// Integers are signed 29-bit numbers, from -268435456 to 268435455. Negative zero would lose its
// sign as an integer, and NaN fails the comparisons, so both are stored as doubles.
bool fitsInteger(double number) {
    const bool isNegativeZero = number == 0 && std::signbit(number);
    return number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number) && !isNegativeZero;
}

class Writer {
public:
    // Good for one call: the bytes are moved out, while the tables would still refer to what was
    // in them.
    Bytes writeAll(const Value& root) {
        writeValue(root);
        return std::move(_bytes);
    }

private:
    using Traits = std::tuple<std::string_view, bool, std::vector<std::string_view>>;

    void writeByte(std::size_t bits) { _bytes.push_back(static_cast<std::uint8_t>(bits)); }
    void writeMarker(Marker marker) { writeByte(static_cast<std::size_t>(marker)); }

    template <class Unsigned>
    void writeBigEndian(Unsigned bits) {
        for (int shift = 8 * (sizeof bits - 1); shift >= 0; shift -= 8)
            writeByte(bits >> shift);
    }

    void writeDouble(double number) { writeBigEndian(std::bit_cast<std::uint64_t>(number)); }

    void writeU29(std::size_t bits) {
        if (bits >= U29_LIMIT)
            throw Error("a value is too large to store");
        // The four-byte form holds 7 + 7 + 7 + 8 bits; its last byte needs no continuation flag.
        // Shorter forms hold 7 bits a byte: 300 skips shift 14, then gives 0x82 and 0x2C.
        if (bits >= 1 << 21) {
            for (const int shift : {22, 15, 8})
                writeByte(bits >> shift | 0x80);
            return writeByte(bits);
        }
        for (const int shift : {14, 7})
            if (bits >> shift)
                writeByte(bits >> shift | 0x80);
        writeByte(bits & 0x7F);
    }

    // The low bit tells inline content (1) from a reference (0): a text of five bytes starts with
    // 11, while a reference to entry 5 is 10. The shift limits lengths to 2^28 - 1.
    void writeLength(std::size_t length) { writeU29(length << 1 | 1); }

    void writeText(std::string_view text) {
        writeLength(text.size());
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }

    void writeString(std::string_view text) {
        // AMF3 does not number the empty string, so entering it would shift the references that
        // follow.
        if (!text.empty())
            if (const auto [known, isNew] = _strings.emplace(text, _strings.size()); !isNew)
                return writeU29(known->second << 1);
        writeText(text);
    }

    void writeValue(const Value& value) {
        std::visit([this](auto alternative) { write(alternative); }, value);
    }

    void write(std::monostate) { writeMarker(Marker::NULL_VALUE); }
    void write(bool flag) { writeMarker(flag ? Marker::TRUE_VALUE : Marker::FALSE_VALUE); }

    void write(double number) {
        if (fitsInteger(number)) {
            writeMarker(Marker::INTEGER);
            // Keeps the low 29 bits of the two's complement: -1 becomes 4294967295 % 536870912 =
            // 536870911, written as four bytes of 0xFF.
            writeU29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) % U29_LIMIT);
        } else {
            writeMarker(Marker::DOUBLE);
            writeDouble(number);
        }
    }

    void write(std::string_view text) {
        writeMarker(Marker::STRING);
        writeString(text);
    }

    void write(const Node* node) {
        writeMarker(node->kind);
        // Numbered before its content is written, so a cycle ends in a reference and nested nodes
        // get higher numbers than the node that holds them.
        if (const auto [known, isNew] = _nodes.emplace(node, _nodes.size()); !isNew)
            return writeU29(known->second << 1);
        if (++_depth > MAX_DEPTH)
            throw Error("values nest too deeply");
        writeContent(*node);
        --_depth;
    }

    void writeContent(const Node& node) {
        switch (node.kind) {
        case Marker::OBJECT: return writeObject(node);
        case Marker::ARRAY:
            writeLength(node.items.size());
            writeNamedMembers(node);
            return writeItems(node);
        case Marker::DICTIONARY:
            // Keys and values alternate in `items`, so six items are three entries.
            writeLength(node.items.size() / 2);
            writeByte(0); // The keys are not weak.
            return writeItems(node);
        case Marker::VECTOR_INT:
        case Marker::VECTOR_UINT:
        case Marker::VECTOR_DOUBLE:
        case Marker::VECTOR_OBJECT:
            writeLength(node.items.size());
            writeByte(0); // The length is not fixed.
            if (node.kind == Marker::VECTOR_OBJECT)
                writeString(node.typeName);
            return writeItems(node);
        // The length 0 comes out as the byte 1, which marks a date written inline.
        case Marker::DATE: writeLength(0); return writeDouble(std::get<double>(node.items.at(0)));
        default: return writeText(std::get<std::string_view>(node.items.at(0)));
        }
    }

    void writeItems(const Node& node) {
        for (const Value& item : node.items) {
            // Numeric vectors hold bare numbers without markers. The step through a 64-bit integer
            // lets both -1 and 4294967295 convert with defined results, each to 0xFFFFFFFF.
            if (node.kind == Marker::VECTOR_INT || node.kind == Marker::VECTOR_UINT)
                writeBigEndian(static_cast<std::uint32_t>(static_cast<std::int64_t>(std::get<double>(item))));
            else if (node.kind == Marker::VECTOR_DOUBLE)
                writeDouble(std::get<double>(item));
            else
                writeValue(item);
        }
    }

    void writeTraits(const Node& node) {
        std::vector<std::string_view> names;
        if (!node.isDynamic)
            for (const Member& member : node.members)
                names.push_back(member.name);
        // The names of a dynamic object stay out of its traits, as they are written beside the
        // values; such objects with the same type name therefore share one entry.
        if (const auto [known, isNew] = _traits.emplace(Traits{node.typeName, node.isDynamic, names}, _traits.size());
            !isNew)
            return writeU29(known->second << 2 | 0b01);
        // From the lowest bit: inline object, inline traits, not externalizable, dynamic, then the
        // count of names. A typed object with two members gives 2 << 4 | 3 = 35.
        writeU29(names.size() << 4 | (node.isDynamic ? 0b1011 : 0b0011));
        writeString(node.typeName);
        for (const std::string_view name : names)
            writeString(name);
    }

    void writeObject(const Node& node) {
        writeTraits(node);
        if (node.isDynamic)
            return writeNamedMembers(node);
        // Values carry no names here, so their order must match the names in `writeTraits`; both
        // loops follow `members`.
        for (const Member& member : node.members)
            writeValue(member.value);
    }

    void writeNamedMembers(const Node& node) {
        for (const Member& member : node.members) {
            // The empty name ends the list.
            if (member.name.empty())
                throw Error("a member has no name");
            writeString(member.name);
            writeValue(member.value);
        }
        writeString({});
    }

    Bytes _bytes;
    // The keys are views and addresses into the document, which must stay unchanged while it is
    // written.
    std::map<std::string_view, std::size_t> _strings;
    std::map<const Node*, std::size_t> _nodes;
    std::map<Traits, std::size_t> _traits;
    int _depth = 0;
};

} // namespace

Bytes Document::toBytes() const {
    return Writer().writeAll(root);
}

} // namespace boxcar::amf

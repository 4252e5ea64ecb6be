/*
 * Measures values and sorts them by kind before the header's templates read them. A `Visit` counts
 * size and depth for as long as one value is being read. The conversions to a node or to entries
 * yield nothing for a value of the wrong kind, which makes the read fail and leaves the target as
 * it was.
 */
#include "platform/storage/AmfRecordReader.hpp"

#include <charconv>

namespace boxcar::amf {
RecordReader::Visit::Visit(RecordReader& reader, const Value& value) : _reader(reader) {
    if (const auto* const text = std::get_if<std::string_view>(&value)) {
        // The inner `min` keeps the unsigned subtraction from wrapping. With 999,990 used, a text
        // of 10 bytes fits; one of 11 is refused and not counted.
        _fits = text->size() <= MAX_UNFOLDED_SIZE - std::min(reader._size, MAX_UNFOLDED_SIZE);
        reader._size += _fits ? text->size() : 0;
    }
    // Counted again on each visit, so repeated references to a node add up. Going over the bound
    // this way ends the whole read.
    if (const Node* const node = asNode(value))
        reader._size += node->items.size() + node->members.size();
    // A nullable field visits its value twice. What nests deeper than any record costs only itself.
    if (++reader._depth > 2 * MAX_DEPTH)
        _fits = false;
    if (reader._size > MAX_UNFOLDED_SIZE)
        throw Error("the data unfolds to more than a record can hold");
}

const Node* RecordReader::asNode(const Value& value) {
    const auto* const node = std::get_if<const Node*>(&value);
    return node ? *node : nullptr;
}

const Node* RecordReader::asList(const Value& value) {
    const Node* const node = asNode(value);
    if (!node)
        return nullptr;
    // Relies on the vector markers standing together in the enum.
    const bool isVector = node->kind >= Marker::VECTOR_INT && node->kind <= Marker::VECTOR_OBJECT;
    return isVector || node->kind == Marker::ARRAY ? node : nullptr;
}

const Node* RecordReader::asObject(const Value& value, std::string_view alias) {
    const Node* const node = asNode(value);
    if (!node || node->kind != Marker::OBJECT)
        return nullptr;
    return alias.empty() || (node->typeName == alias && isClassAlias(alias)) ? node : nullptr;
}

std::optional<RecordReader::Entries> RecordReader::entriesOf(const Value& value) {
    const Node* const node = asNode(value);
    if (!node || (node->kind != Marker::OBJECT && node->kind != Marker::DICTIONARY))
        return std::nullopt;
    Entries entries;
    for (const Member& member : node->members)
        entries.emplace_back(member.name, member.value);
    // Keys and values alternate: k1, v1, k2, v2 give two entries.
    for (std::size_t index = 0; index + 1 < node->items.size(); index += 2)
        entries.emplace_back(node->items[index], node->items[index + 1]);
    return entries;
}

Value RecordReader::asNumericKey(const Value& key) {
    const auto* const text = std::get_if<std::string_view>(&key);
    if (!text)
        return key;
    double number = 0;
    const char* const last = text->data() + text->size();
    const auto [end, error] = std::from_chars(text->data(), last, number);
    // The whole text must be a number: "12" becomes 12, while "12a" stays a text and fits no
    // numeric key.
    return error == std::errc() && end == last ? Value(number) : key;
}

} // namespace boxcar::amf

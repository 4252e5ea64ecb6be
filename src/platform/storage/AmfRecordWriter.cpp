/*
 * Creates the object and list nodes that the templates of `RecordWriter` fill, and adds map
 * entries to a node. Whether a node carries its type name depends on the alias being registered by
 * then.
 */
#include "platform/storage/AmfRecordWriter.hpp"

#include "base/Numbers.hpp"

namespace boxcar::amf {

Node& RecordWriter::addObject(std::string_view alias) {
    Node& node = _document.addNode(Marker::OBJECT);
    node.isDynamic = !isClassAlias(alias);
    if (!node.isDynamic)
        node.typeName = alias;
    return node;
}

Node& RecordWriter::addList(Marker kind, std::string_view elementAlias) {
    constexpr std::string_view ANY_TYPE = "*";
    Node& node = _document.addNode(kind);
    node.typeName = isClassAlias(elementAlias) ? elementAlias : ANY_TYPE;
    return node;
}

// A dictionary keeps its entries flat, key then value, so two entries make four items. An object's
// members need names, so there a numeric key becomes its text.
void RecordWriter::addEntry(Node& map, const Value& key, const Value& value) {
    if (map.kind == Marker::DICTIONARY)
        map.items.insert(map.items.end(), {key, value});
    else if (const auto* const number = std::get_if<double>(&key))
        map.members.push_back({_document.addText(numberToText(*number)), value});
    else
        map.members.push_back({std::get<std::string_view>(key), value});
}

} // namespace boxcar::amf

/*
 * Converts C++ values into nodes of a `Document`, choosing the conversion at compile time.
 * `toValue` picks a branch by the type of its source, and lists, maps, holders and structures call
 * back into it for what they contain. `Fields` is the visitor that receives a structure's fields
 * and appends them to its node. The nodes made for shared structures are remembered in `_shared`
 * as long as the writer lives, across separate calls of `toValue`.
 */
#pragma once

#include "platform/storage/AmfDocument.hpp"
#include "platform/storage/AmfTypes.hpp"

namespace boxcar::amf {

/// Turns records into the values of a document. A record that several pointers share becomes one node.
class RecordWriter {
public:
    explicit RecordWriter(Document& document) : _document(document) {}

    // Numbers go in as doubles, which hold integers exactly up to 2^53.
    template <class T>
    Value toValue(const T& source, Layout layout = Layout::TYPED) {
        if constexpr (std::same_as<T, bool>)
            return source;
        else if constexpr (Number<T>)
            return static_cast<double>(source);
        else if constexpr (TextEnum<T>)
            return toText(source);
        else if constexpr (std::same_as<T, std::string>)
            return _document.addText(source);
        else if constexpr (Nullable<T>)
            return source ? fromHolder(source, layout) : Value();
        else if constexpr (List<T>)
            return fromList(source, layout);
        else if constexpr (Map<T>)
            return fromMap(source, layout);
        else
            return fromStructure(source, addObject(aliasOf<T>()));
    }

private:
    struct Fields {
        RecordWriter& writer;
        Node& node;

        void operator()(std::string_view name, const auto& field, Layout layout = Layout::TYPED) {
            node.members.push_back({writer._document.addText(name), writer.toValue(field, layout)});
        }
        void array(std::string_view name, const auto& field) { (*this)(name, field, Layout::ARRAY); }
        void object(std::string_view name, const auto& field) { (*this)(name, field, Layout::OBJECT); }
    };

    // An enum without text gives VECTOR_INT whatever its underlying type, because
    // `std::is_unsigned_v` is false for enums. Since bool is no `Number`, a list of bools becomes
    // a VECTOR_OBJECT.
    template <class T>
    static constexpr Marker vectorOf() {
        if constexpr (std::is_floating_point_v<T>)
            return Marker::VECTOR_DOUBLE;
        else if constexpr (Number<T>)
            return std::is_unsigned_v<T> ? Marker::VECTOR_UINT : Marker::VECTOR_INT;
        else
            return Marker::VECTOR_OBJECT;
    }

    Node& addObject(std::string_view alias);
    Node& addList(Marker kind, std::string_view elementAlias);
    void addEntry(Node& map, const Value& key, const Value& value);

    template <class T>
    Value fromHolder(const std::optional<T>& source, Layout layout) {
        return toValue(*source, layout);
    }

    template <class T>
    Value fromHolder(const std::shared_ptr<T>& source, Layout layout) {
        if constexpr (Structure<T>) {
            // The key is an address, so source records must outlive the writer's use: a new record
            // at a freed address would be taken for the old one.
            const Node*& known = _shared[source.get()];
            if (known)
                return known;
            Node& node = addObject(aliasOf<T>());
            // Entered before the fields are visited, so that a record which points back to itself
            // finds its node instead of recursing without end.
            known = &node;
            return fromStructure(*source, node);
        } else {
            return toValue(*source, layout);
        }
    }

    template <class T>
    Value fromHolder(const Shared<T>& source, Layout layout) {
        // Only looked at, as fromStructure says.
        return fromHolder(std::const_pointer_cast<T>(source.shared()), layout);
    }

    // Takes no layout: the fields of a record start again from the layout that their own visit
    // names, even when the record sits in a list stored as ARRAY.
    template <Structure T>
    Value fromStructure(const T& source, Node& node) {
        Fields fields{*this, node};
        // One field list serves reading and writing, so it cannot be const; these fields are only looked at.
        visitFields(const_cast<T&>(source), fields);
        return &node;
    }

    template <class T>
    Value fromList(const T& source, Layout layout) {
        using Element = typename T::value_type;
        Node& node = addList(layout == Layout::TYPED ? vectorOf<Element>() : Marker::ARRAY, aliasOf<Element>());
        // `node` is still used after nested calls have added further nodes, so the document must
        // not move those it already holds.
        for (const auto& element : source)
            node.items.push_back(toValue<Element>(element, layout));
        return &node;
    }

    template <class T>
    Value fromMap(const T& source, Layout layout) {
        // ARRAY leaves a map a dictionary and affects just the lists inside it. With OBJECT the
        // keys must convert to numbers or text, or `std::get` in `addEntry` throws.
        Node& node = layout == Layout::OBJECT ? addObject({}) : _document.addNode(Marker::DICTIONARY);
        for (const auto& [key, element] : source)
            addEntry(node, toValue(key), toValue(element, layout));
        return &node;
    }

    Document& _document;
    std::map<const void*, const Node*> _shared;
};

} // namespace boxcar::amf

#pragma once

#include "platform/storage/AmfDocument.hpp"
#include "platform/storage/AmfTypes.hpp"

#include <cmath>
#include <typeindex>
#include <utility>

namespace boxcar::amf {

/// How large a record may unfold to, in values and bytes of text; a save holds some ten thousand.
inline constexpr std::size_t MAX_UNFOLDED_SIZE = 1'000'000;

/// Fills records from the values of one document. A list may be stored as an array or a vector, and a map as a
/// dictionary or an object. Pointers to one node share one record.
///
/// What does not fit costs only itself: a field keeps its default, an element of a list or an entry of a map is left
/// out, and each is named by its path ("parts.names[2]"). Texts and lists are never stored as null.
class RecordReader {
public:
    /// Whether the value fits. If not, `target` is as it was.
    template <class T>
    bool read(const Value& value, T& target) {
        // A nullable field's value is measured when it is read as what it holds.
        const Visit visit(*this, Nullable<T> ? Value() : value);
        if (!visit.fits())
            return false;
        if constexpr (std::same_as<T, bool>)
            return readExactly<bool>(value, target);
        else if constexpr (Number<T>)
            return readNumber(value, target);
        else if constexpr (TextEnum<T>)
            return readEnum(value, target);
        else if constexpr (std::same_as<T, std::string>)
            return readExactly<std::string_view>(value, target);
        else if constexpr (Nullable<T>)
            return readNullable(value, target);
        else if constexpr (List<T>)
            return readList(asList(value), target);
        else if constexpr (Map<T>)
            return readMap(entriesOf(value), target);
        else
            return readStructure(asObject(value, aliasOf<T>()), target);
    }

    const std::vector<std::string>& unfitFields() const { return _unfitFields; }

private:
    using Entries = std::vector<std::pair<Value, Value>>;

    /// References let a few bytes stand for a vast or endless value, so the depth and the size that they unfold to
    /// are bounded here once more.
    class Visit {
    public:
        Visit(RecordReader& reader, const Value& value);
        ~Visit() { --_reader._depth; }

        /// False for a text too long for what is left of the bound, or a value nested too deep: it alone is lost.
        bool fits() const { return _fits; }

    private:
        RecordReader& _reader;
        bool _fits = true;
    };

    /// Names the place being read for as long as it lives.
    class Place {
    public:
        Place(RecordReader& reader, std::string_view part) : _reader(reader), _length(reader._path.size()) {
            if (!reader._path.empty() && !part.starts_with('['))
                reader._path += '.';
            reader._path += part;
        }
        ~Place() { _reader._path.resize(_length); }

    private:
        RecordReader& _reader;
        std::size_t _length;
    };

    void markUnfit(std::string_view part) {
        const Place place(*this, part);
        _unfitFields.push_back(_path);
    }
    static std::string indexPart(std::size_t index) { return "[" + std::to_string(index) + "]"; }

    struct Fields {
        RecordReader& reader;
        const Node& node;

        void operator()(std::string_view name, auto&& field) {
            const Value* const value = node.find(name);
            if (!value)
                return;
            bool fits = false;
            {
                const Place place(reader, name);
                fits = reader.read(*value, field);
            }
            if (!fits)
                reader.markUnfit(name);
        }
        void array(std::string_view name, auto&& field) { (*this)(name, field); }
        void object(std::string_view name, auto&& field) { (*this)(name, field); }
    };

    static bool isNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }
    static const Node* asNode(const Value& value);
    static const Node* asList(const Value& value);
    static const Node* asObject(const Value& value, std::string_view alias);
    static std::optional<Entries> entriesOf(const Value& value);
    /// The names of an object's members are texts, even where they stand for numbers.
    static Value asNumericKey(const Value& key);

    template <class Stored, class T>
    static bool readExactly(const Value& value, T& target) {
        const auto* const stored = std::get_if<Stored>(&value);
        if (stored)
            target = *stored;
        return stored != nullptr;
    }

    template <class T>
    static bool readNumber(const Value& value, T& target) {
        using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
        const auto* const number = std::get_if<double>(&value);
        if (!number)
            return false;
        if constexpr (Limits::is_integer)
            if (*number != std::trunc(*number) || *number < Limits::min() || *number >= Limits::max() + 1.0)
                return false;
        target = static_cast<T>(static_cast<decltype(Limits::max())>(*number));
        return true;
    }

    template <class T>
    static bool readEnum(const Value& value, T& target) {
        const auto* const text = std::get_if<std::string_view>(&value);
        const auto known = text ? fromText<T>(*text) : std::nullopt;
        target = known.value_or(target);
        return known || isNull(value);
    }

    template <class T>
    bool readNullable(const Value& value, std::optional<T>& target) {
        // A number that is not set is stored as NaN by writers that have no null for numbers.
        const auto* const number = std::get_if<double>(&value);
        if (isNull(value) || (number && std::isnan(*number))) {
            target.reset();
            return true;
        }
        T held{};
        const bool fits = read(value, held);
        if (fits)
            target = std::move(held);
        return fits;
    }

    template <class T>
    bool readNullable(const Value& value, std::shared_ptr<T>& target) {
        if (isNull(value)) {
            target = nullptr;
            return true;
        }
        const std::pair key(asNode(value), std::type_index(typeid(T)));
        if (const auto known = _shared.find(key); known != _shared.end()) {
            target = std::static_pointer_cast<T>(known->second);
            return true;
        }
        const auto held = std::make_shared<T>();
        if (!read(value, *held))
            return false;
        if (key.first)
            _shared.emplace(key, held);
        target = held;
        return true;
    }

    template <class T>
    bool readNullable(const Value& value, Shared<T>& target) {
        std::shared_ptr<T> held = target;
        const bool fits = readNullable(value, held);
        target = std::move(held);
        return fits;
    }

    /// A fixed-size list keeps the default of an element that does not fit; any other list leaves it out.
    template <class T>
    bool readList(const Node* list, T& target) {
        if (!list)
            return false;
        T elements{};
        constexpr bool IS_VECTOR = IS_A<T, std::vector> || IS_A<T, WritableList>;
        if (!IS_VECTOR && list->items.size() > elements.size())
            return false;
        for (std::size_t index = 0; index < list->items.size(); ++index) {
            typename T::value_type element{};
            const std::string part = indexPart(index);
            bool fits = false;
            {
                const Place place(*this, part);
                fits = read(list->items[index], element);
            }
            if (!fits) {
                markUnfit(part);
                continue;
            }
            if constexpr (IS_VECTOR)
                elements.push_back(std::move(element));
            else
                elements[index] = std::move(element);
        }
        target = std::move(elements);
        return true;
    }

    template <class T>
    bool readMap(const std::optional<Entries>& entries, T& target) {
        if (!entries)
            return false;
        T elements;
        for (std::size_t index = 0; index < entries->size(); ++index) {
            const auto& [storedKey, storedElement] = (*entries)[index];
            const std::string part = indexPart(index);
            typename T::key_type key{};
            typename T::mapped_type element{};
            bool fits = false;
            {
                const Place place(*this, part);
                fits = read(Number<typename T::key_type> ? asNumericKey(storedKey) : storedKey, key) &&
                       read(storedElement, element);
            }
            if (fits)
                elements.insert_or_assign(std::move(key), std::move(element));
            else
                markUnfit(part);
        }
        target = std::move(elements);
        return true;
    }

    template <Structure T>
    bool readStructure(const Node* object, T& target) {
        if (!object)
            return false;
        Fields fields{*this, *object};
        visitFields(target, fields);
        return true;
    }

    std::vector<std::string> _unfitFields;
    std::string _path;
    std::map<std::pair<const Node*, std::type_index>, std::shared_ptr<void>> _shared;
    std::size_t _size = 0;
    int _depth = 0;
};

} // namespace boxcar::amf

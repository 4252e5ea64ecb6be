#pragma once

#include "platform/storage/AmfRecordReader.hpp"
#include "platform/storage/AmfRecordWriter.hpp"

/// Records (see base/Record.hpp) to AMF3 and back. Each use instantiates code for every nested record, so keep the
/// uses in few files.
namespace boxcar::amf {

template <Record T>
Bytes encode(const T& record) {
    Document document;
    document.root = RecordWriter(document).toValue(record);
    return document.toBytes();
}

template <Record T>
struct Decoded {
    T record;
    /// The names of the fields whose stored values were of no use. They hold their defaults.
    std::vector<std::string> unfitFields;
};

/// Fills the fields by name: one that is not stored keeps its default, and a stored member that is no field is
/// ignored. Throws `Error` when the bytes are malformed or hold something other than a `T`.
template <Record T>
Decoded<T> decode(std::span<const std::uint8_t> bytes) {
    const Document document = Document::parse(bytes);
    RecordReader reader;
    Decoded<T> decoded;
    if (!reader.read(document.root, decoded.record))
        throw Error("the data holds another type");
    decoded.unfitFields = reader.unfitFields();
    return decoded;
}

} // namespace boxcar::amf

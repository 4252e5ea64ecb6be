/*
 * Checks that the field list of every stored record names each member once, or declares it
 * unstored. Members are counted at compile time by trying longer and longer brace initialisers,
 * then located through a structured binding of that length. The record's own fields() call reports
 * the places it lists, and the two sets are compared by address and size, never by name or value.
 * The types of the listed fields lead on to the records nested in them, so a few root types reach
 * the rest. Faults are collected as text, and the test expects none.
 */
#include "game/account/AccountDataVO.hpp"
#include "game/ads/PPAEventDataVO.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/system/ApplicationDataVO.hpp"
#include "platform/storage/AmfTypes.hpp"

#include <cxxabi.h>
#include <gmock/gmock.h>

#include <set>
#include <typeindex>

namespace boxcar::test {
namespace {

using namespace amf;

/// Stands for any member in a brace initialiser, which tells how many members a record has.
struct AnyMember {
    // Declared but never defined: it is used only inside a requires expression, which is not
    // evaluated, so no call to it is ever linked.
    template <class T>
    operator T&() const;
};

/// Where a member or field lies.
struct Place {
    // Used only for comparing, never read through. It means something only while the record it
    // points into is alive.
    const void* address;
    // The bytes of the object itself; what a string or vector keeps on the heap is not part of it.
    std::size_t size;

    // Both address and size must match. The first entry of an array has the same address as the
    // array but a smaller size, so the two are different places.
    bool operator==(const Place&) const = default;
    // Tells whether the part's bytes lie wholly inside this place; an equal place counts as held.
    // With 16 bytes starting at 8, the end is 24: a part of 4 bytes at 20 fits, as it ends at 24,
    // but one at 22 does not.
    bool holds(const Place& part) const {
        // Arithmetic needs char pointers, since a void pointer has no element size.
        const auto* begin = static_cast<const char*>(address);
        const auto* partBegin = static_cast<const char*>(part.address);
        return partBegin >= begin && partBegin + part.size <= begin + size;
    }
};

// The argument has to be the member itself. It is taken by reference, so the address is that of
// the caller's object, and sizeof gives the size of the type referred to, not that of a reference.
template <class T>
Place placeOf(const T& member) {
    return {&member, sizeof member};
}

// Counts the members of an aggregate by adding one AnyMember at a time until the braces hold too
// many. For a struct of three, the lists of one, two and three compile and the fourth does not, so
// the result is 3.
template <class T, class... Members>
constexpr std::size_t memberCount() {
    // Inside a template, a requires expression turns an initialiser that does not compile into
    // false instead of an error. The count ends at the first failure; the structured binding in
    // placesOfMembers must match it exactly, so a wrong count other than zero does not compile.
    if constexpr (requires { T{Members{}..., AnyMember{}}; })
        return memberCount<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}

/// Where each member of the record lies, in the order of its declaration. A structured binding is the one way of the
/// language to reach the members by their place, so each count is spelled out.
template <class T>
std::vector<Place> placesOfMembers(T& record) {
    // The count is a constant that depends on T, so only the matching branch is instantiated. The
    // others would not compile for this record, as their bindings name a different number of
    // members.
    constexpr std::size_t COUNT = memberCount<T>();
    if constexpr (COUNT == 1) {
        // The reference matters: a binding by plain auto would copy the record, and the addresses
        // would lie in the copy, where no listed field could match them.
        auto& [m0] = record;
        return {{&m0, sizeof m0}};
    } else if constexpr (COUNT == 2) {
        // Padding belongs to no member. For an int followed by a double on a usual 64-bit
        // platform, the places are 4 bytes at offset 0 and 8 bytes at offset 8, and offsets 4 to 7
        // are in neither.
        auto& [m0, m1] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}};
    } else if constexpr (COUNT == 3) {
        auto& [m0, m1, m2] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2}};
    } else if constexpr (COUNT == 4) {
        auto& [m0, m1, m2, m3] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2}, {&m3, sizeof m3}};
    } else if constexpr (COUNT == 5) {
        auto& [m0, m1, m2, m3, m4] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2}, {&m3, sizeof m3}, {&m4, sizeof m4}};
    } else if constexpr (COUNT == 6) {
        // The places are returned in the order of the names, because compare() reports a member by
        // its position in this list.
        auto& [m0, m1, m2, m3, m4, m5] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2},
                {&m3, sizeof m3}, {&m4, sizeof m4}, {&m5, sizeof m5}};
    } else if constexpr (COUNT == 7) {
        auto& [m0, m1, m2, m3, m4, m5, m6] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2}, {&m3, sizeof m3},
                {&m4, sizeof m4}, {&m5, sizeof m5}, {&m6, sizeof m6}};
    } else if constexpr (COUNT == 8) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2}, {&m3, sizeof m3},
                {&m4, sizeof m4}, {&m5, sizeof m5}, {&m6, sizeof m6}, {&m7, sizeof m7}};
    } else if constexpr (COUNT == 9) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2}, {&m3, sizeof m3}, {&m4, sizeof m4},
                {&m5, sizeof m5}, {&m6, sizeof m6}, {&m7, sizeof m7}, {&m8, sizeof m8}};
    } else if constexpr (COUNT == 10) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2}, {&m3, sizeof m3}, {&m4, sizeof m4},
                {&m5, sizeof m5}, {&m6, sizeof m6}, {&m7, sizeof m7}, {&m8, sizeof m8}, {&m9, sizeof m9}};
    } else if constexpr (COUNT == 11) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2},  {&m3, sizeof m3},
                {&m4, sizeof m4}, {&m5, sizeof m5}, {&m6, sizeof m6},  {&m7, sizeof m7},
                {&m8, sizeof m8}, {&m9, sizeof m9}, {&m10, sizeof m10}};
    } else if constexpr (COUNT == 12) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11] = record;
        return {{&m0, sizeof m0}, {&m1, sizeof m1}, {&m2, sizeof m2},   {&m3, sizeof m3},
                {&m4, sizeof m4}, {&m5, sizeof m5}, {&m6, sizeof m6},   {&m7, sizeof m7},
                {&m8, sizeof m8}, {&m9, sizeof m9}, {&m10, sizeof m10}, {&m11, sizeof m11}};
    } else if constexpr (COUNT == 13) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},  {&m3, sizeof m3}, {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},  {&m8, sizeof m8}, {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}};
    } else if constexpr (COUNT == 14) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},  {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},  {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}};
    } else if constexpr (COUNT == 15) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14}};
    } else if constexpr (COUNT == 16) {
        // Every name bound must also appear once in the returned list. If one were missing there,
        // a field listed for that member would be reported as no member of the record, and a
        // member without a field would go unreported.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},
                {&m4, sizeof m4},   {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},
                {&m8, sizeof m8},   {&m9, sizeof m9},   {&m10, sizeof m10}, {&m11, sizeof m11},
                {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14}, {&m15, sizeof m15}};
    } else if constexpr (COUNT == 17) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}};
    } else if constexpr (COUNT == 18) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}};
    } else if constexpr (COUNT == 19) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}};
    } else if constexpr (COUNT == 20) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19}};
    } else if constexpr (COUNT == 21) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}};
    } else if constexpr (COUNT == 22) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21] =
            record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}};
    } else if constexpr (COUNT == 23) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21,
               m22] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}};
    } else if constexpr (COUNT == 24) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}};
    } else if constexpr (COUNT == 25) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}, {&m24, sizeof m24}};
    } else if constexpr (COUNT == 26) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}, {&m24, sizeof m24},
                {&m25, sizeof m25}};
    } else if constexpr (COUNT == 27) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}, {&m24, sizeof m24},
                {&m25, sizeof m25}, {&m26, sizeof m26}};
    } else if constexpr (COUNT == 28) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}, {&m24, sizeof m24},
                {&m25, sizeof m25}, {&m26, sizeof m26}, {&m27, sizeof m27}};
    } else if constexpr (COUNT == 29) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27, m28] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}, {&m24, sizeof m24},
                {&m25, sizeof m25}, {&m26, sizeof m26}, {&m27, sizeof m27}, {&m28, sizeof m28}};
    } else if constexpr (COUNT == 30) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27, m28, m29] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}, {&m24, sizeof m24},
                {&m25, sizeof m25}, {&m26, sizeof m26}, {&m27, sizeof m27}, {&m28, sizeof m28}, {&m29, sizeof m29}};
    } else if constexpr (COUNT == 31) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27, m28, m29, m30] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}, {&m24, sizeof m24},
                {&m25, sizeof m25}, {&m26, sizeof m26}, {&m27, sizeof m27}, {&m28, sizeof m28}, {&m29, sizeof m29},
                {&m30, sizeof m30}};
    } else if constexpr (COUNT == 32) {
        // The longest record provided for. One with 33 members needs another branch of the same
        // form ahead of the final else.
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
               m23, m24, m25, m26, m27, m28, m29, m30, m31] = record;
        return {{&m0, sizeof m0},   {&m1, sizeof m1},   {&m2, sizeof m2},   {&m3, sizeof m3},   {&m4, sizeof m4},
                {&m5, sizeof m5},   {&m6, sizeof m6},   {&m7, sizeof m7},   {&m8, sizeof m8},   {&m9, sizeof m9},
                {&m10, sizeof m10}, {&m11, sizeof m11}, {&m12, sizeof m12}, {&m13, sizeof m13}, {&m14, sizeof m14},
                {&m15, sizeof m15}, {&m16, sizeof m16}, {&m17, sizeof m17}, {&m18, sizeof m18}, {&m19, sizeof m19},
                {&m20, sizeof m20}, {&m21, sizeof m21}, {&m22, sizeof m22}, {&m23, sizeof m23}, {&m24, sizeof m24},
                {&m25, sizeof m25}, {&m26, sizeof m26}, {&m27, sizeof m27}, {&m28, sizeof m28}, {&m29, sizeof m29},
                {&m30, sizeof m30}, {&m31, sizeof m31}};
    } else {
        // The condition depends on T, so it is judged only when this branch is chosen. A record
        // without members passes and yields an empty list; one with more than 32 stops the build
        // here.
        static_assert(COUNT == 0, "a record of more members than this counts");
        return {};
    }
}

/// What is wrong with the field lists of a record and of every record that its fields hold.
class FieldListCheck {
public:
    // Checks one record type and, through the types of its listed fields, the records below it.
    // Nested calls work on a record and lists of their own; only the faults and the set of checked
    // types are shared.
    template <class T>
    void check() {
        // The type is entered before its fields are walked. A record that holds its own type
        // through a list or pointer would otherwise recurse without end, and one used in several
        // places would be reported several times.
        if (!_checked.emplace(typeid(T)).second)
            return;
        // Counting relies on aggregate initialisation, where each brace entry fills one member.
        // Any other type is reported as a fault, and its fields are not walked, so the records
        // inside it are not reached by this path.
        if constexpr (!std::is_aggregate_v<T>) {
            faults.push_back(nameOf<T>() + ": its members cannot be counted, for it is not a plain struct");
        } else {
            // One default instance serves for both views. All places collected below point into
            // it, so they must be compared before it goes out of scope.
            T record{};
            std::vector<Place> listed;
            Lister lister{*this, listed};
            // The record calls the lister for each of its fields. Nested records are checked
            // during this call, so their faults come before those of the record that holds them.
            record.fields(lister);
            std::vector<Place> unstored;
            // unstored() is optional. The condition only asks whether such a call compiles and
            // does not run it; without it the list stays empty and every member has to be among
            // the fields.
            if constexpr (requires { record.unstored(lister); }) {
                // Only the place is noted. Unlike the lister, this does not go on into the
                // member's type, so records found solely in unstored members are not checked.
                const auto each = [&](auto& member) { unstored.push_back(placeOf(member)); };
                record.unstored(each);
            }
            compare(nameOf<T>(), placesOfMembers(record), listed, unstored);
        }
    }

    // Grows over all calls of check() on this object and is never cleared, so one look at the end
    // shows the faults of every root type together.
    std::vector<std::string> faults;

private:
    // The visitor handed to a record's fields(). It stands in for a reader or writer but transfers
    // no data: it notes where each field lies and follows its type.
    struct Lister {
        // The check that owns the shared state; nested types are passed back to it.
        FieldListCheck& check;
        // Belongs to the one record being visited, so the fields of a nested record never mix with
        // those of its holder.
        std::vector<Place>& listed;

        // The name is ignored, so a field under a wrong name is not noticed here. The field comes
        // by non-const reference, which keeps its address that of the member and does not accept a
        // modifiable temporary.
        template <class Field>
        void operator()(std::string_view, Field& field) {
            listed.push_back(placeOf(field));
            check.within<Field>();
        }
        // Field lists may announce arrays and objects through calls of their own. For this check
        // they are fields like any other, so both forward to the call operator.
        void array(std::string_view name, auto& field) { (*this)(name, field); }
        void object(std::string_view name, auto& field) { (*this)(name, field); }
    };

    // Gives the type's readable name for messages, for example Foo where the ABI's name is 3Foo.
    template <class T>
    static std::string nameOf() {
        // The demangler allocates its result with malloc, so the owner has to release it with free
        // and not with delete.
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr), &std::free);
        // A failed demangling gives null, and then the raw name is used. Either way the text is
        // copied into the returned string before the buffer is freed.
        return name ? name.get() : typeid(T).name();
    }

    /// A field may be a part of a member, such as one entry of an array.
    void compare(const std::string& record, const std::vector<Place>& members, const std::vector<Place>& listed,
                 const std::vector<Place>& unstored) {
        // First direction, from members to fields: each member must be either listed or declared
        // unstored, and not both. Numbers in the messages start at 1 and follow the order of
        // declaration.
        for (std::size_t index = 0; index < members.size(); ++index) {
            const std::string member = record + ": member " + std::to_string(index + 1);
            const auto isPart = [&](const Place& field) { return members[index].holds(field); };
            // One field inside the member is enough. An array counts as listed as soon as one of
            // its entries is, and the remaining entries are not asked for.
            const bool isListed = std::ranges::any_of(listed, isPart);
            // Here the whole place must match, so naming a part of a member as unstored does not
            // excuse the member.
            const bool isUnstored = std::ranges::count(unstored, members[index]) > 0;
            if (!isListed && !isUnstored)
                faults.push_back(member + " is left out");
            if (isListed && isUnstored)
                faults.push_back(member + " is stored, though it is said not to be");
        }
        // Second direction, from fields to members. Each field is compared only with those before
        // it, so the first mention passes and the repeat is reported. Two entries of one array
        // differ in address and do not count as a repeat.
        for (std::size_t index = 0; index < listed.size(); ++index) {
            // This number is the position in the record's field list, which can differ from the
            // member's position in the declaration.
            const std::string field = record + ": field " + std::to_string(index + 1);
            if (std::count(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(index), listed[index]) > 0)
                faults.push_back(field + " lists a member again");
            // Catches a field whose bytes lie outside the record, such as one inside an object
            // that a member merely points to, or one that spans more than a single member.
            if (std::ranges::none_of(members, [&](const Place& member) { return member.holds(listed[index]); }))
                faults.push_back(field + " is no member of it");
        }
    }

    /// Records inside a field, at any depth of lists, maps and pointers.
    template <class Field>
    void within() {
        // Works on types alone, so empty lists and null pointers in the default instance hide
        // nothing; the dereference inside decltype is never carried out. A list of pointers to a
        // record is unwrapped in turn: list, pointer, record, then check(). For a map only the
        // mapped type is followed, not the key. A type that fits no branch ends the walk.
        if constexpr (Nullable<Field>)
            within<std::remove_cvref_t<decltype(*std::declval<Field>())>>();
        else if constexpr (List<Field>)
            within<std::remove_cvref_t<typename Field::value_type>>();
        else if constexpr (Map<Field>)
            within<typename Field::mapped_type>();
        else if constexpr (Record<Field>)
            check<Field>();
    }

    // type_index wraps type_info so that it can be copied and ordered, which a set needs. It is
    // kept for the life of the object, so later root types skip what earlier ones have covered.
    std::set<std::type_index> _checked;
};

// Uses a single FieldListCheck for all root types, so records they have in common are checked once
// and every fault ends up in one list.
TEST(RecordFields, EveryStoredRecordListsEachOfItsMembersOnce) {
    FieldListCheck check;
    // What the save file holds, and through them every record that is stored.
    check.check<AccountDataVO>();
    // The order of these calls affects only the order of the messages, since a type already
    // reached through an earlier root is skipped.
    check.check<ApplicationDataVO>();
    check.check<GameStateDataVO>();
    check.check<PPAEventDataVO>();
    // Asserted once at the end, so that a failure prints all faults at once instead of stopping at
    // the first record.
    EXPECT_THAT(check.faults, testing::IsEmpty());
}

} // namespace
} // namespace boxcar::test

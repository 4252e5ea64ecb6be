#pragma once

#include "base/Object.hpp"
#include <vector>

namespace boxcar {

class AbstractLayout;
class DisplayObject;

/// Lays out several objects in one call, each by a layout of its own.
class LayoutManager {
public:
    /// Replaces the layout that the object had.
    void add(const Ptr<DisplayObject>& object, Ptr<AbstractLayout> layout);
    void remove(const DisplayObject* object);
    void update();
    void dispose() { _entries.clear(); }

private:
    struct Entry {
        Ptr<DisplayObject> object;
        Ptr<AbstractLayout> layout;
    };

    std::vector<Entry> _entries;
};

} // namespace boxcar

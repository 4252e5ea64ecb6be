#pragma once

namespace boxcar {

/// A mediator that builds a view, listens to it and lets it go again.
class IDisposable {
public:
    virtual void dispose() = 0;
    virtual void initListeners() = 0;
    virtual void removeListeners() = 0;

protected:
    ~IDisposable() = default;
};

} // namespace boxcar

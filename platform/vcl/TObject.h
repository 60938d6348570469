#pragma once

// The root of the class library's objects: what an event's Sender points to.
class TObject {
public:
    virtual ~TObject() = default;
};

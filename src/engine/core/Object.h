#pragma once

#include <memory>
#include <string>

namespace soma {

class Fields;

/// Says whether an object is still there, and outlives it to say so. Main thread only.
class Life {
public:
    Life() = default;

    bool IsAlive() const { return mAlive && *mAlive; }
    /// False also for a life that was never an object's.
    bool HasEnded() const { return mAlive && !*mAlive; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> mAlive;
};

/// The base of whatever can be pointed to by a `Handle`, own a handler or a routine, or be made by name.
class Object {
public:
    Object() = default;
    /// A copy is another object: handles and handlers stay with the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Life& GetLife() const;

    /// Lists the fields that templates, JSON, copies and binding by name can reach. See `Fields`.
    virtual void Describe(Fields&) {}

protected:
    /// Nulls the handles to this object ahead of its destructor.
    void EndLife();

private:
    mutable Life mLife;
};

/// What a bundle holds: shared, and alive for as long as anybody uses it.
class Asset : public Object {
public:
    std::string name;
};

} // namespace soma

/*
 * Binds an object and a member function into a heap action whose count is shared by every Callback
 * handle that copies it. Copying a handle adds one to the count, and destroying or clearing a
 * handle takes one away. The last handle to let go deletes the action. An empty handle runs
 * nothing.
 */
#pragma once
// Reference-counted callbacks: an action object shared by Callback handles.
// Counts are plain ints: callbacks live on the GUI thread only.

namespace Upp {

struct CallbackAction {
    int count = 1;
    virtual void Execute() = 0;
    virtual bool IsValid() const { return true; }
    virtual ~CallbackAction() = default;
};

template <class OBJECT, class METHOD>
struct CallbackMethodAction : CallbackAction {
    // Not owned by the action. It must still exist whenever Execute runs.
    OBJECT* object;
    METHOD method;
    CallbackMethodAction(OBJECT* object, METHOD method) : object(object), method(method) {}
    void Execute() override { (object->*method)(); }
};

class Callback {
public:
    Callback() = default;
    // Takes over the action's one reference.
    explicit Callback(CallbackAction* action) : action(action) {}
    Callback(const Callback& c) : action(c.action) { Retain(); }
    Callback& operator=(const Callback& c)
    {
        // The new action is retained before the old one is released. Assigning a handle to itself
        // therefore moves the count up and then back down, and it never drops to zero in between.
        CallbackAction* old = action;
        action = c.action;
        Retain();
        Release(old);
        return *this;
    }
    ~Callback() { Release(action); }

    void Execute() const { if(action) action->Execute(); }
    void operator()() const { Execute(); }
    explicit operator bool() const { return action != nullptr; }
    void Clear() { Release(action); action = nullptr; }
    const CallbackAction* GetAction() const { return action; }

private:
    void Retain() { if(action) ++action->count; }
    // Only the handle that brings the count to zero deletes the action.
    static void Release(CallbackAction* a) { if(a && --a->count == 0) delete a; }

    CallbackAction* action = nullptr;
};

template <class OBJECT, class METHOD>
Callback callback(OBJECT* object, METHOD method)
{
    // The new action starts with a count of 1, and the explicit constructor takes that reference
    // over.
    return Callback(new CallbackMethodAction<OBJECT, METHOD>(object, method));
}

} // namespace Upp

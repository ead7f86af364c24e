/*
 * Exercises Callback's reference counting. Each Callback copy adds one to the shared action's
 * count, and the action is deleted when the last holder lets go. A Tracked action records runs and
 * destructions through pointers into the fixture, so tests can check both after the action is
 * gone. The assignment cases cover releasing the old action, self-assignment, and assigning from a
 * callback owned by the action being released. A last test binds a member function through
 * callback() and calls an empty Callback.
 */
#include "upp/core/Callback.h"
#include <gtest/gtest.h>

using namespace Upp;

namespace {

// Counts Execute calls and its own destruction in integers owned by the fixture, which outlive the
// action, so checks stay valid after deletion.
struct Tracked : CallbackAction {
    int* executed;
    int* destroyed;
    Callback inner; // lets an action own another callback
    Tracked(int* executed, int* destroyed) : executed(executed), destroyed(destroyed) {}
    void Execute() override { ++*executed; }
    ~Tracked() override { ++*destroyed; }
};

class CallbackCounting : public testing::Test {
protected:
    int executed = 0;
    int destroyed = 0;
    // The Callback built from the result takes it over; no test deletes an action itself.
    Tracked* Make() { return new Tracked(&executed, &destroyed); }
};

TEST_F(CallbackCounting, StartsWithOneReferenceAndDiesWithTheLast)
{
    Tracked* action = Make();
    {
        Callback a(action);
        EXPECT_EQ(action->count, 1);
        {
            Callback b(a);
            Callback c = b;
            EXPECT_EQ(action->count, 3);
            c();
            EXPECT_EQ(executed, 1);
        }
        EXPECT_EQ(action->count, 1);
        EXPECT_EQ(destroyed, 0);
    }
    // Leaving the scope of a, the last holder, brings destroyed from 0 to 1.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CallbackCounting, AssignmentMovesReferences)
{
    Tracked* first = Make();
    Tracked* second = Make();
    Callback a(first);
    Callback b(second);
    // a first drops first, whose count falls from 1 to 0 so it is deleted, then shares second,
    // whose count goes from 1 to 2.
    a = b;
    EXPECT_EQ(destroyed, 1); // first had no other owner
    EXPECT_EQ(second->count, 2);
    a.Execute();
    EXPECT_EQ(executed, 1);
    b.Clear();
    EXPECT_FALSE(b);
    EXPECT_EQ(second->count, 1);
    a.Clear();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(CallbackCounting, SelfAssignmentKeepsTheAction)
{
    Tracked* action = Make();
    Callback a(action);
    Callback& alias = a;
    // If the old action were released before the source was taken, its count would reach 0 and it
    // would be deleted; the count must stay at 1.
    a = alias;
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(action->count, 1);
    a();
    EXPECT_EQ(executed, 1);
}

// Assigning a callback that lives inside the action being replaced: releasing
// the old action first would destroy the source before it is read.
TEST_F(CallbackCounting, AssignmentFromInsideTheReleasedAction)
{
    Tracked* outer = Make();
    Tracked* nested = Make();
    outer->inner = Callback(nested);
    Callback a(outer);
    // The source is a member of outer, which a is about to release. nested goes from 1 to 2 when
    // taken, then back to 1 when outer's destruction drops its inner copy.
    a = outer->inner;
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(nested->count, 1);
    a();
    EXPECT_EQ(executed, 1);
    a.Clear();
    EXPECT_EQ(destroyed, 2);
}

struct Window {
    int pushes = 0;
    void Push() { ++pushes; }
};

TEST(CallbackMethod, CallsTheBoundMember)
{
    Window w;
    Callback cb = callback(&w, &Window::Push);
    ASSERT_TRUE(cb);
    // A freshly bound member callback holds a single reference.
    EXPECT_EQ(cb.GetAction()->count, 1);
    cb();
    cb.Execute();
    EXPECT_EQ(w.pushes, 2);

    Callback empty;
    EXPECT_FALSE(empty);
    // Calling a Callback with no action is a no-op rather than a failure.
    empty(); // does nothing
}

} // namespace

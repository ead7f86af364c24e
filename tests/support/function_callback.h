#pragma once
// A layer callback that runs a function: the tests' stand-in for a member
// function bound to a window.
#include <upp/core/Callback.h>

#include <functional>

struct FunctionAction : Upp::CallbackAction {
    std::function<void()> function;
    explicit FunctionAction(std::function<void()> f) : function(std::move(f)) {}
    void Execute() override { function(); }
};

inline Upp::Callback MakeCallback(std::function<void()> f)
{
    return Upp::Callback(new FunctionAction(std::move(f)));
}

#pragma once
// Small helpers shared by the layer's GUI tests.
#include <upp/core/Callback.h>

#include <QHeaderView>
#include <QTest>
#include <window_system_input.h>
#include <functional>

// A callback action running a function; the tests' stand-in for a bound member.
struct FunctionAction : Upp::CallbackAction {
    std::function<void()> function;
    explicit FunctionAction(std::function<void()> f) : function(std::move(f)) {}
    void Execute() override { function(); }
};

inline Upp::Callback MakeCallback(std::function<void()> f)
{
    return Upp::Callback(new FunctionAction(std::move(f)));
}

// A left click in the middle of a header section, as a user makes it.
inline void ClickHeaderSection(QHeaderView* header, int section)
{
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      WindowSystemInput::SectionCentre(header, section));
}

#include "bench_window.h"

#include <QCoreApplication>
#include <cstdlib>

namespace bench {

namespace {

int prompts = 0;

// Queued work runs in steps (rows announced, the view laid out, the window
// painted); a few turns of the loop see every step done.
void Settle()
{
    for(int turn = 0; turn < 3; turn++) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QtMessageHandler standardHandler = nullptr;

// The offscreen platform warns of every window it shows; it tells nothing here.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if(text.contains(QLatin1String("propagateSizeHints")))
        return;
    if(standardHandler)
        standardHandler(type, context, text);
}

} // namespace

std::unique_ptr<QApplication> StartApp(int& argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    standardHandler = qInstallMessageHandler(QuietOffscreenWarnings);
    auto app = std::make_unique<QApplication>(argc, argv);
    Upp::SetPromptHook([](const Upp::String&, const Upp::String&, const char*) { ++prompts; });
    return app;
}

int PromptsShown()
{
    return prompts;
}

BenchWindow::BenchWindow()
{
    window.Open();
    // Where a press of "Search" puts the focus, by mouse or by key.
    window.searchbutton.GetWidget()->setFocus();
    Settle();
}

void BenchWindow::Choose(const Query& query)
{
    window.county.SetData(query.country);
    window.searchfield.SetData(query.field);
    window.match.SetData(query.match);
    window.criteria.SetText(Upp::String(query.criterion));
    Settle();
}

void BenchWindow::PressSearch()
{
    window.searchbutton.WhenPush();
    Settle();
}

void BenchWindow::ClearTable()
{
    window.array.SetCount(0);
    Settle();
}

} // namespace bench

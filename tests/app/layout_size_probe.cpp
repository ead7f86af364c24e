// Prints the layout zoom's font sample and the main window's client size as
// the layer measures them on the current display, for the real-window test.
#include "quorvel.lay.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Upp::Size sample = Upp::GetLayoutZoomSample();
    Upp::Size size = WithquorvelLayout<Upp::TopWindow>::MainLayoutSize();
    std::printf("sample %d %d\nsize %d %d\n", sample.cx, sample.cy, size.cx, size.cy);
    return 0;
}

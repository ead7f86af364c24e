#pragma once
// Space and Enter on a focused button, stroke by stroke, as the window system
// delivers them: separate presses, and keys held down. X11 repeats a held key
// as a release and a press with one timestamp; Qt flags most such pairs as
// repeats and misses some. Devices without timestamps give every stroke time 0.
#include <named_case.h>

#include <ostream>
#include <string>
#include <vector>

class QWidget;

struct Stroke {
    bool press;
    int at; // ms after the gesture's start
    bool flagged = false; // a repeat Qt recognised
};

struct KeyGesture : NamedCase {
    std::vector<Stroke> strokes; // the last is the final release
    int presses; // what a person pressed: each pushes once and acts once
    bool needsTimestamps; // without them an unflagged repeat is a new press
};

struct PushKey : NamedCase {
    int key;
    const char* text;
};

// Each of Space, Enter and Return, with timestamps and without, through each
// gesture that can be told apart that way.
struct KeyGestureCase {
    std::string name;
    PushKey key;
    bool timestamps;
    KeyGesture gesture;

    friend void PrintTo(const KeyGestureCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<KeyGestureCase> KeyGestureCases();

// Queues strokes [from, to) of the case's gesture in window, at times counted
// from start (all 0 without timestamps).
void QueueStrokes(QWidget* window, const KeyGestureCase& c, unsigned long start, size_t from, size_t to);

/*
 * Builds the parameter cases for key-gesture tests and queues one case's strokes as window-system
 * key events. KeyGestureCases crosses each push key with timed and untimed delivery and with each
 * gesture. QueueStrokes replays a slice of one gesture through WindowSystemInput, offset from a
 * start time.
 */
#include "key_gestures.h"

#include "window_system_input.h"

#include <Qt>

namespace {

const KeyGesture KEY_GESTURES[] = {
    {"two_presses", {{true, 0}, {false, 80}, {true, 600}, {false, 680}}, 2, false},
    {"two_quick_presses", {{true, 0}, {false, 5}, {true, 10}, {false, 15}}, 2, false},
    {"held_flagged_repeats",
     {{true, 0}, {false, 660, true}, {true, 660, true}, {false, 700, true}, {true, 700, true}, {false, 1000}},
     1,
     false},
    {"held_unflagged_repeats", {{true, 0}, {false, 660}, {true, 660}, {false, 700}, {true, 700}, {false, 1000}}, 1, true},
    {"held_mixed_repeats",
     {{true, 0}, {false, 660}, {true, 660}, {false, 700, true}, {true, 700, true}, {false, 740}, {true, 740}, {false, 1000}},
     1,
     true},
};

const PushKey PUSH_KEYS[] = {
    {"Space", Qt::Key_Space, " "}, {"Enter", Qt::Key_Enter, "\r"}, {"Return", Qt::Key_Return, "\r"}};

} // namespace

std::vector<KeyGestureCase> KeyGestureCases()
{
    std::vector<KeyGestureCase> cases;
    // Gestures that need timestamps are skipped in the untimed pass. Without timestamps,
    // held_unflagged_repeats would read as extra presses. Three keys give 3×5 timed cases plus 3×3
    // untimed ones, 24 cases in all.
    for(const PushKey& key : PUSH_KEYS)
        for(bool timestamps : {true, false})
            for(const KeyGesture& g : KEY_GESTURES)
                if(timestamps || !g.needsTimestamps)
                    cases.push_back({std::string(key.name) + "_" + g.name +
                                         (timestamps ? "_with_timestamps" : "_without_timestamps"),
                                     key, timestamps, g});
    return cases;
}

void QueueStrokes(QWidget* window, const KeyGestureCase& c, unsigned long start, size_t from, size_t to)
{
    for(size_t i = from; i < to; i++) {
        const Stroke& s = c.gesture.strokes[i];
        // Without timestamps every stroke gets time 0; with them, a stroke at 660 ms after a start
        // of 1000 goes out at 1660.
        const unsigned long time = c.timestamps ? start + static_cast<unsigned long>(s.at) : 0;
        if(s.press)
            WindowSystemInput::KeyDown(window, c.key.key, c.key.text, time, s.flagged);
        else
            WindowSystemInput::KeyUp(window, c.key.key, c.key.text, time, s.flagged);
    }
}

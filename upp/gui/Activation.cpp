#include "Activation.h"

#include <QWidget>

namespace Upp {

void GiveActivationBack(QWidget* owner)
{
    // A null or hidden owner is left alone.
    if(owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace Upp

// Reads of the care records (careData.ini) that the engine's frame and QML
// properties use. Until the care records are opened (m_careData) they read
// as nothing recorded.

#include "CareCleaning.h"

#include <QSettings>

quint32 CareCleaning_c::currentCountGet(enum_CareMode mode) const
{
    Q_UNUSED(mode)
    return 0;
}

bool CareCleaning_c::removeDripTrayRequired() const
{
    return false;
}

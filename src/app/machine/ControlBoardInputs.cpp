// Digital inputs, doors and the piston's position status.

#include "ControlBoard.h"

#include "DebugPrint.h"

#include <QDebug>
#include <QMetaEnum>

namespace {
QString pistonName(int status)
{
    return QString::fromLatin1(QMetaEnum::fromType<ControlBoard_c::enum_PistonStatus>().valueToKey(status));
}
} // namespace

void ControlBoard_c::slot_BrewPistonStatusReceived(quint8, quint8 status)
{
    DebugPrint_c::print(DebugPrint_c::PRINT_PISTON, QStringLiteral("slot_BrewPistonStatusReceived: status: ") + pistonName(m_pistonStatus));
    m_pistonStatus = enum_PistonStatus(status);
    if (m_pistonStatus != m_prevPistonStatus) {
        qDebug().noquote() << "slot_BrewPistonStatusReceived: VALUE CHANGED! status: " << pistonName(status);
        emit signalPistonStatusChanged();
        m_prevPistonStatus = m_pistonStatus;
    }
}

void ControlBoard_c::groundsBinStatusSet(quint16 status)
{
    if (status == m_groundsBinStatus)
        return;
    m_groundsBinStatus = status;
    emit signalGroundsBinStatusChanged(status);
}

#pragma once

// What the care procedures' step code shares: the run time the steps measure
// on, the status requests, and the valve lists of the pump commands.

#include "CareCleaning.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "DisplayLink.h"

#include <QVariantList>

namespace care_steps {

using CB = ControlBoard_c;
constexpr quint8 SUBSYSTEM_WATER_PUMP = 4;
constexpr quint8 SUBSYSTEM_PISTON = 5;

inline quint64 runTime() { return DateTime.runTimeGet(); }

// The status and error status of one board subsystem.
inline void requestStatus(quint8 subsystem)
{
    DisplayLink.requestMachineStatus(subsystem);
    DisplayLink.requestMachineErrorStatus(subsystem);
}

// A movement check that ends the step's try: an error, or no start in time.
inline bool failed(CareCleaning_c::enum_MovementState r)
{
    return r == CareCleaning_c::MOVEMENT_ERROR || r == CareCleaning_c::MOVEMENT_TIMEOUT;
}

// Single outputs: the drain held closed (the hold command), the vent, the dispense valve.
inline const QVariantList DRAIN{CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE};
inline const QVariantList VENT{CB::OUTPUT_BREW_CHAMBER_VENT_VALVE};
inline const QVariantList DISPENSE{CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE};
// Every output off.
inline const QVariantList ALL_OFF{};
// The chamber's outlets open for a pull back: drain, vent, dispense (and the chiller's valves).
inline const QVariantList PULL_BACK{CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE, CB::OUTPUT_BREW_CHAMBER_VENT_VALVE,
                                    CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE};
inline const QVariantList PULL_BACK_CHILLER{CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE, CB::OUTPUT_BREW_CHAMBER_VENT_VALVE,
                                            CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE, CB::OUTPUT_VALVE_CHILLER_IN,
                                            CB::OUTPUT_VALVE_CHILLER_OUT};

} // namespace care_steps

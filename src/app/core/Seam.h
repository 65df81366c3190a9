#pragma once

#include "WiringInventory.h"

#include <functional>
#include <type_traits>
#include <utility>

// A function member through which its owner reaches the service of another
// subsystem, registered in the wiring inventory under its name for as long
// as it exists. Used as the member itself:
//
//     Seam_c<bool()> demoModeActive{"ControlBoard.demoModeActive <- demo mode"};
//
// It is filled, called and tested as the std::function it is.
template <typename Signature>
class Seam_c : public std::function<Signature>
{
    using Function = std::function<Signature>;

public:
    explicit Seam_c(const char *name) : m_name(name) { enrol(); }
    Seam_c(const Seam_c &other) : Function(static_cast<const Function &>(other)), m_name(other.m_name) { enrol(); }
    ~Seam_c() { WiringInventory_c::remove(this); }

    // Assigning takes the function only; the seam keeps its name.
    Seam_c &operator=(const Seam_c &other)
    {
        Function::operator=(static_cast<const Function &>(other));
        return *this;
    }
    template <typename F>
    Seam_c &operator=(F &&f)
    {
        if constexpr (std::is_base_of_v<Function, std::decay_t<F>>)
            Function::operator=(static_cast<const Function &>(f));
        else
            Function::operator=(std::forward<F>(f));
        return *this;
    }

    const char *seamName() const { return m_name; }

private:
    void enrol()
    {
        WiringInventory_c::add(QString::fromLatin1(m_name), this, [this] { return bool(static_cast<const Function &>(*this)); });
    }

    const char *m_name;
};

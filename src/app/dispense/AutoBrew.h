#pragma once

#include <QObject>

// Automatic brewing for testing and demonstration: while enabled, the
// beverage options screen counts down timeBetweenBrews seconds and starts
// the selected beverage by itself; after each beverage the customer screens
// call setNextBrewSequence to step to the next offered size, or the next
// recipe, of the main-screen list. Nothing is stored: the program starts
// disabled with 15 s between brews. GUI thread only.
class AutoBrew_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int timeBetweenBrews READ timeBetweenBrewGet WRITE timeBetweenBrewSet NOTIFY signalTimeBetweenBrewsChanged)

public:
    explicit AutoBrew_c(QObject *parent = nullptr);

    Q_INVOKABLE void init();
    Q_INVOKABLE void enableSet(bool status);
    Q_INVOKABLE bool enableGet() const { return m_autoBrewEnabled; }
    Q_INVOKABLE void activeSet(bool status);
    Q_INVOKABLE bool activeGet() const { return m_autoBrewActive; }
    Q_INVOKABLE void timeBetweenBrewSet(int newTime);
    Q_INVOKABLE int timeBetweenBrewGet() const { return m_timeBetweenBrews; }
    Q_INVOKABLE void setNextBrewSequence();

signals:
    void signalTimeBetweenBrewsChanged();

private:
    bool m_autoBrewEnabled = false;
    int m_timeBetweenBrews = 15;
    bool m_autoBrewActive = false;
};

extern AutoBrew_c AutoBrew;

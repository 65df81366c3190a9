/*
 * Holds a measured point as a set of plain values that QML reads through properties. The long
 * constructor fills them once from the definitions; the short one leaves the defaults. Name, shown
 * value, warning level and group can be written later, each with a signal, while the other values
 * have getters only. The name signal also serves the group and the test name derived from it.
 */
#pragma once

// One measured point of a service data group (sensor, torque, pressure test
// or brew data): its name, engineering / English / metric values with units,
// the value shown in the current units and a warning level from the limits
// of the definitions ":/GroupDataRxDef.xml". QML type "DataGroupRxResults_c".

#include <QMap>
#include <QObject>
#include <QString>

class DataGroupRxResults_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ nameGet WRITE nameSet NOTIFY sig_NameChange)
    Q_PROPERTY(QString testName READ testNameGet NOTIFY sig_NameChange)
    Q_PROPERTY(QString valueStr READ displayValueGet NOTIFY sig_ValueChange)
    Q_PROPERTY(float value READ dispValueGet WRITE valueSet NOTIFY sig_ValueChange)
    Q_PROPERTY(quint16 warnLevel READ warnLevelGet WRITE warnLevelSet NOTIFY sig_warnLevelChange)
    Q_PROPERTY(quint16 resultGroup READ resultGroupGet WRITE resultGroupSet NOTIFY sig_NameChange)

public:
    // The levels rise with severity, and WARN_LEVEL_MAX only marks the end; the constructor does
    // not assign it.
    enum enum_DataGroupResultsWarningLevel { WARN_LEVEL_NONE = 0, WARN_LEVEL_CAUTION, WARN_LEVEL_ALERT, WARN_LEVEL_MAX };
    Q_ENUM(enum_DataGroupResultsWarningLevel)

    explicit DataGroupRxResults_c(QObject *parent = nullptr) : QObject(parent) {}
    // The value arrives as text and is read with toFloat(), so text that is not a number counts as
    // 0.
    DataGroupRxResults_c(quint16 elementId, quint8 subsys, quint16 resultGroup, const QString &value, const QString &extData,
                         QObject *parent = nullptr);

    // Not const, because it refreshes m_DispValueStr for the current units before returning it.
    Q_INVOKABLE QString displayValueGet();
    QString nameGet() const { return m_Name; }
    void nameSet(const QString &name);
    // A group missing from the map gives an empty name, the same as group 0.
    QString testNameGet() const { return ResultModeName.value(m_ResultGroup); }
    float dispValueGet() const { return m_DispValue; }
    void valueSet(float value);
    quint16 warnLevelGet() const { return m_WarnLevel; }
    void warnLevelSet(quint16 level);
    quint16 resultGroupGet() const { return m_ResultGroup; }
    void resultGroupSet(quint16 group);
    // Returns the text as last built, by the constructor or displayValueGet(). After a change of
    // units it is old until displayValueGet() runs.
    QString dispValueStrGet() const { return m_DispValueStr; }
    float engrValueGet() const { return m_EngrValue; }
    QString engrValueStrGet() const { return m_EngrValueStr; }
    float englishValueGet() const { return m_EnglishValue; }
    QString englishValueStrGet() const { return m_EnglishValueStr; }
    float metricValueGet() const { return m_MetricValue; }
    QString metricValueStrGet() const { return m_MetricValueStr; }
    quint16 elementIdGet() const { return m_ElementId; }
    quint8 subSysGet() const { return m_Subsys; }
    QString extDataGet() const { return m_ExtData; }
    quint8 dataSizeGet() const { return m_DataSize; }
    float scaleGet() const { return m_Scale; }
    bool signedGet() const { return m_Signed; }
    bool qlLogGet() const { return m_QLLog; }

signals:
    void sig_NameChange();
    void sig_ValueChange();
    void sig_warnLevelChange();

private:
    void clearValues();

    // Keys are the result group numbers given to the constructor or resultGroupSet().
    const QMap<int, QString> ResultModeName{{0, QString()}, {1, QStringLiteral("Sensor Test")}, {2, QStringLiteral("Torque Test")},
                                            {3, QStringLiteral("Pressure Test")}, {4, QStringLiteral("Brew Data")}};
    // Size in bytes, rounded up from the length in the definition.
    quint8 m_DataSize = 0;
    // Only reported through scaleGet(); the conversions in the constructor do not apply it.
    float m_Scale = 1.0f;
    bool m_Signed = false;
    bool m_QLLog = false;
    QString m_Name;
    float m_DispValue = 0;
    QString m_DispValueStr;
    // The value as received. The limits are compared with this one, not with the converted values.
    float m_EngrValue = 0;
    QString m_EngrValueStr;
    float m_EnglishValue = 0;
    QString m_EnglishValueStr;
    float m_MetricValue = 0;
    QString m_MetricValueStr;
    quint16 m_ElementId = 0;
    quint8 m_Subsys = 0;
    QString m_ExtData;
    quint16 m_WarnLevel = WARN_LEVEL_NONE;
    // True once a complete Presentation was found; without it the warning level stays NONE.
    bool m_LimitCheck = false;
    float m_NormalMin = 0;
    float m_NormalMax = 0;
    float m_WarningMin = 0;
    float m_WarningMax = 0;
    QString m_DataFieldName;
    QString m_SubSysFieldName;
    quint16 m_ResultGroup = 0;
    // Both units are stored with a leading space, or empty if the definition names none.
    QString m_eUnit;
    QString m_mUnit;
};

/*
 * Turns one raw value from the board into a named, scaled and rated result, using the XML
 * definitions. The constructor does the work in order: it finds the Message for the element, then
 * the Presentation for the subsystem with limits, units and factors, then the enum entry that
 * gives the name. Only if all three are found does the object hold values; otherwise clearValues()
 * empties it. The setters afterwards change single properties and signal only real changes. The
 * measurement units are read from Locale each time, so displayValueGet() can follow a later
 * change.
 */
#include "DataGroupRxResults.h"

#include "Locale.h"

#include <QDomDocument>
#include <QFile>

namespace {
// The definitions, parsed once.
const QDomDocument &definitions()
{
    // Loaded at the first call and shared by all objects. If the resource cannot be opened or
    // parsed, the null document is kept as well, and it is not tried again.
    static const QDomDocument doc = [] {
        QDomDocument d(QStringLiteral("GroupDataRxDef.xml"));
        QFile f(QStringLiteral(":/GroupDataRxDef.xml"));
        if (!f.open(QIODevice::ReadOnly) || !d.setContent(&f))
            return QDomDocument();
        return d;
    }();
    return doc;
}

// The unit is appended directly; the space before it is already part of the stored unit text.
QString withUnit(float value, int decimals, const QString &unit)
{
    return QString::number(double(value), 'f', decimals) + unit;
}

bool metric()
{
    return Locale.measurementUnits() == Locale_c::Metric;
}
} // namespace

DataGroupRxResults_c::DataGroupRxResults_c(quint16 elementId, quint8 subsys, quint16 resultGroup, const QString &value,
                                           const QString &extData, QObject *parent)
    : QObject(parent), m_ElementId(elementId), m_Subsys(subsys), m_ExtData(extData)
{
    const QDomDocument &doc = definitions();
    // Without definitions the object keeps its member defaults: no name, zero values and result
    // group 0, as the assignment at the end is not reached.
    if (doc.isNull())
        return;
    // Stays a null element if no Message matches. The loops below then find no children, and the
    // object ends up cleared.
    QDomElement message;
    for (QDomElement m = doc.documentElement().firstChildElement(QStringLiteral("Message")); !m.isNull();
         m = m.nextSiblingElement(QStringLiteral("Message"))) {
        if (m.attribute(QStringLiteral("ElementID")).toInt() == elementId) {
            message = m;
            break;
        }
    }
    float eConversion = 1.0f;
    float mConversion = 1.0f;
    bool presentation = false;
    for (QDomElement p = message.firstChildElement(QStringLiteral("Presentation")); !p.isNull();
         p = p.nextSiblingElement(QStringLiteral("Presentation"))) {
        // A Presentation lacking any limit or the data field name is skipped, and the search goes
        // on to the next one for the same subsystem.
        const bool complete = p.hasAttribute(QStringLiteral("NormalMin")) && p.hasAttribute(QStringLiteral("NormalMax"))
                              && p.hasAttribute(QStringLiteral("WarningMin")) && p.hasAttribute(QStringLiteral("WarningMax"))
                              && p.hasAttribute(QStringLiteral("DataFieldName"));
        if (p.attribute(QStringLiteral("SubSys")).toInt() != subsys || !complete)
            continue;
        presentation = true;
        m_LimitCheck = true;
        m_NormalMin = p.attribute(QStringLiteral("NormalMin")).toFloat();
        m_NormalMax = p.attribute(QStringLiteral("NormalMax")).toFloat();
        m_WarningMin = p.attribute(QStringLiteral("WarningMin")).toFloat();
        m_WarningMax = p.attribute(QStringLiteral("WarningMax")).toFloat();
        m_DataFieldName = p.attribute(QStringLiteral("DataFieldName"));
        // Names the Field whose enum entries translate the subsystem number into a name.
        m_SubSysFieldName = p.attribute(QStringLiteral("SubSysFieldName"), QStringLiteral("SubSys"));
        // A missing factor means 1, which leaves the value as it came. The unit gets its leading
        // space here, so a missing unit leaves no trailing blank.
        eConversion = p.hasAttribute(QStringLiteral("eConversion")) ? p.attribute(QStringLiteral("eConversion")).toFloat() : 1.0f;
        m_eUnit = p.hasAttribute(QStringLiteral("eUnits")) ? QStringLiteral(" ") + p.attribute(QStringLiteral("eUnits")) : QString();
        mConversion = p.hasAttribute(QStringLiteral("mConversion")) ? p.attribute(QStringLiteral("mConversion")).toFloat() : 1.0f;
        m_mUnit = p.hasAttribute(QStringLiteral("mUnits")) ? QStringLiteral(" ") + p.attribute(QStringLiteral("mUnits")) : QString();
        m_QLLog = p.attribute(QStringLiteral("QLLog")) == QLatin1String("true");
        break;
    }
    // Set only by a matching enum entry. Limits and units alone are not enough for a valid result.
    bool found = false;
    for (QDomElement f = message.firstChildElement(QStringLiteral("Field")); !f.isNull(); f = f.nextSiblingElement(QStringLiteral("Field"))) {
        const QString name = f.attribute(QStringLiteral("Name"));
        const QString type = f.attribute(QStringLiteral("Type"));
        if (presentation && name == m_SubSysFieldName && type == QLatin1String("enum")) {
            for (QDomElement e = f.firstChildElement(QStringLiteral("Enum")); !e.isNull(); e = e.nextSiblingElement(QStringLiteral("Enum"))) {
                if (e.attribute(QStringLiteral("Value")).toInt() != subsys)
                    continue;
                m_Name = e.attribute(QStringLiteral("Name"));
                m_EngrValue = value.toFloat();
                m_EngrValueStr = QString::number(double(m_EngrValue), 'f', 2);
                // Both conversions start from the engineering value. With "2.5" received and a
                // factor of 2, this gives 5 and the text "5.00" plus the unit.
                m_EnglishValue = eConversion * m_EngrValue;
                m_EnglishValueStr = withUnit(m_EnglishValue, 2, m_eUnit);
                m_MetricValue = mConversion * m_EngrValue;
                m_MetricValueStr = withUnit(m_MetricValue, 2, m_mUnit);
                // The choice of units is fixed here for the number, while displayValueGet() makes
                // it again for the text. Display texts have one decimal, the stored ones two.
                m_DispValue = metric() ? m_MetricValue : m_EnglishValue;
                m_DispValueStr = metric() ? withUnit(m_MetricValue, 1, m_mUnit) : withUnit(m_EnglishValue, 1, m_eUnit);
                found = true;
                break;
            }
        } else if (presentation && name == m_DataFieldName) {
            // Rounds a length in bits up to whole bytes: 8 gives 15 / 8 = 1 and 12 gives 19 / 8 =
            // 2.
            m_DataSize = quint8((f.attribute(QStringLiteral("Len")).toInt() + 7) / 8);
            m_Signed = type == QLatin1String("sbyte") || type == QLatin1String("sword") || type == QLatin1String("slong");
            m_Scale = f.hasAttribute(QStringLiteral("Scale")) ? f.attribute(QStringLiteral("Scale")).toFloat() : 1.0f;
        }
    }
    if (!found) {
        clearValues();
    } else {
        const float v = m_EngrValue;
        // Limits apply to the engineering value, before any conversion, and include their ends.
        // With normal 10 to 20 and warning 5 to 25, 15 gives NONE, 22 and exactly 25 give CAUTION,
        // and 26 gives ALERT.
        if (!m_LimitCheck || (m_NormalMin <= v && v <= m_NormalMax))
            m_WarnLevel = WARN_LEVEL_NONE;
        else if (v < m_WarningMin || v > m_WarningMax)
            m_WarnLevel = WARN_LEVEL_ALERT;
        else
            m_WarnLevel = WARN_LEVEL_CAUTION;
    }
    // Set after clearValues(), so an object without a definition still tells which test it came
    // from.
    m_ResultGroup = resultGroup;
}

// Resets what the definitions and the value provided, including the extra data. The element id,
// subsystem and result group stay, and no signal is sent.
void DataGroupRxResults_c::clearValues()
{
    m_DataSize = 0;
    m_Scale = 1.0f;
    m_Signed = false;
    m_QLLog = false;
    m_Name.clear();
    m_DispValue = 0;
    m_DispValueStr.clear();
    m_EngrValue = 0;
    m_EngrValueStr.clear();
    m_EnglishValue = 0;
    m_EnglishValueStr.clear();
    m_MetricValue = 0;
    m_MetricValueStr.clear();
    m_ExtData.clear();
    m_WarnLevel = WARN_LEVEL_NONE;
    m_LimitCheck = false;
    m_NormalMin = m_NormalMax = m_WarningMin = m_WarningMax = 0;
    m_DataFieldName.clear();
    m_SubSysFieldName.clear();
    m_eUnit.clear();
    m_mUnit.clear();
}

QString DataGroupRxResults_c::displayValueGet()
{
    // Built again from the stored metric and English values at each read, so a change of units
    // shows without a new object.
    m_DispValueStr = metric() ? withUnit(m_MetricValue, 1, m_mUnit) : withUnit(m_EnglishValue, 1, m_eUnit);
    return m_DispValueStr;
}

void DataGroupRxResults_c::nameSet(const QString &name)
{
    if (name == m_Name)
        return;
    m_Name = name;
    emit sig_NameChange();
}

void DataGroupRxResults_c::valueSet(float value)
{
    if (value == m_DispValue)
        return;
    m_DispValue = value;
    emit sig_ValueChange();
}

void DataGroupRxResults_c::warnLevelSet(quint16 level)
{
    if (level == m_WarnLevel)
        return;
    m_WarnLevel = level;
    emit sig_warnLevelChange();
}

void DataGroupRxResults_c::resultGroupSet(quint16 group)
{
    if (group == m_ResultGroup)
        return;
    m_ResultGroup = group;
    // The test name is derived from the group, so the name signal covers both properties.
    emit sig_NameChange();
}

// The recording template of the accessibility service: for each voice a
// table of the prompts to record ("TextToAudio.csv") and their present
// recordings, written to the stick; and the recordings taken back from it.
#include "Accessibility.h"

#include "AppPaths.h"
#include "EventLog.h"
#include "Locale.h"
#include "USB_IO.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSettings>

namespace {
// The reader compares a whole record with these three names, so the table writer and
// updateAudioFilesFromTemplate must share them. After a change here, the rows of a table written
// earlier are no longer found.
const QStringList tableHeader = {QStringLiteral("Text"), QStringLiteral("File Name"), QStringLiteral("File Status")};
} // namespace

// Leaves the line open: generateAudioFileTemplate may still append the missing-file note and adds
// the line end itself.
QString Accessibility_c::tableLine(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << EventLog_c::csvField(f);
    return out.join(QLatin1Char(','));
}

// Splits the text in one pass, because a quoted field may hold commas and line ends and so cannot
// be cut into lines first. For example, "Say ""Hi""",a.mp3 becomes the two fields Say "Hi" and
// a.mp3. A quote that is never closed takes the rest of the text into its field.
QList<QStringList> Accessibility_c::readTable(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool anything = false;   // the record has begun
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row stand for one quote character; the second is skipped so that
                // it does not close the field.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only while the field is still empty; in 5" cup it is an
        // ordinary character.
        if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
            anything = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
            anything = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CR LF is one line end, and so is a lone CR or LF. A blank line yields a record with
            // one empty field.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
            anything = false;
        } else {
            field += c;
            anything = true;
        }
    }
    // Picks up a last record without a line end. The flag matters when that record is just "",
    // where the field and the list are both still empty.
    if (anything || !field.isEmpty() || !fields.isEmpty()) {
        fields << field;
        records << fields;
    }
    return records;
}

QStringList Accessibility_c::splitTableLine(const QString &line)
{
    const QList<QStringList> records = readTable(line.toUtf8());
    // The result has at least one field, even for an empty line, so a caller may take the first
    // one unchecked.
    return records.isEmpty() ? QStringList(QString()) : records.first();
}

// An error with one voice is kept in the status while the remaining voices are still written.
// GENERATE_EMPTY_LIST replaces only a success, so it never hides a file error.
int Accessibility_c::generateAudioFileTemplate(bool custom)
{
    if (!storeReady("generateAudioFileTemplate"))
        return GENERATE_FAIL;
    // Every path from here must reach startWatchDog, so do not add a return in between.
    stopWatchDog();
    int status = GENERATE_NO_STICK;
    bool listed = false;
    const bool stick = USBStick.isUSBStickPresent();
    if (stick) {
        const QString stickAudio = AppPaths.audioBaseUSB();
        // Clears the recordings of all languages on the stick, not just the current one. New
        // recordings must have been taken back with updateAudioFilesFromTemplate before this runs.
        QDir(stickAudio).removeRecursively();
        status = GENERATE_SUCCESS;
        for (const QString &voice : getAudioSetNames()) {
            const QString dir = getAudioSetDir(voice);
            const QString S = stickAudio + Locale.localeName() + QLatin1Char('/') + dir + QLatin1Char('/');
            const QString W = AppPaths.audioWorkingGet(false) + dir + QLatin1Char('/');
            QDir().mkpath(S);
            if (QFileInfo::exists(S + templateTableName) && !QFile::remove(S + templateTableName))
                status = GENERATE_FILE_ERROR;

            QString table;
            table += (custom ? QStringLiteral("Update Custom Recipe Audio File Template") : QStringLiteral("Add Voice Audio File Template"))
                     + QLatin1Char('\n');
            for (const char *key : {"Tool", "Voice", "Speed"}) {
                const QString value = m_ptrAudioSettings ? m_ptrAudioSettings->value(QLatin1String(key)).toString() : QString();
                table += tableLine({QLatin1String(key), value}) + QLatin1Char('\n');
            }
            // The title and the Tool, Voice and Speed lines above vary in content; the reader
            // skips everything up to this header line.
            table += QStringLiteral("\n\n") + tableHeader.join(QLatin1Char(',')) + QLatin1Char('\n');
            const QStringList groups = m_ptrAudioSettings ? m_ptrAudioSettings->childGroups() : QStringList();
            for (const QString &g : groups) {
                const QString type = m_ptrAudioSettings->value(g + QStringLiteral("/Type")).toString();
                // Recipe and Size prompts are left out of both kinds of template; the custom one
                // leaves out the BuiltIn prompts as well.
                if (type == QLatin1String("Recipe") || type == QLatin1String("Size") || (custom && type == QLatin1String("BuiltIn")))
                    continue;
                const QString file = m_ptrAudioSettings->value(g + QStringLiteral("/AudioFileName")).toString();
                const QString text = m_ptrAudioSettings->value(g + QStringLiteral("/Text")).toString();
                // A name that is not a plain file name (an index from a stick)
                // counts as missing and is never joined to a folder.
                const bool plain = AppPaths_c::isPlainFileName(file);
                table += tableLine({text, file});
                // The note becomes a third field, which the reader ignores: it uses only the text
                // and the file name.
                if (!plain || !QFileInfo::exists(W + file))
                    table += QStringLiteral(", File Missing");
                table += QLatin1Char('\n');
                if (plain) {
                    // QFile::copy does not overwrite, so an older copy has to go first. Where the
                    // working recording is missing, the copy does nothing and the table already
                    // says so.
                    if (QFileInfo::exists(S + file) && !QFile::remove(S + file))
                        status = GENERATE_FILE_ERROR;
                    QFile::copy(W + file, S + file);
                }
                listed = true;
            }

            // QSaveFile puts the table in place only on commit, so a failed write leaves no half
            // table under the final name.
            QSaveFile csv(S + templateTableName);
            bool written = csv.open(QIODevice::WriteOnly);
            if (!written) {
                qDebug() << "ERROR: csvFile.open: Not able to Open";
            } else {
                const QByteArray bytes = table.toUtf8();
                written = csv.write(bytes) == bytes.size() && csv.commit();
                if (!written)
                    qDebug().noquote() << QStringLiteral("ERROR: could not write ") + S + templateTableName;
            }
            if (!written)
                status = GENERATE_FILE_ERROR;
        }
    }
    qDebug() << "Sync to FLASHdrive 1...";
    flushFileSystems();
    startWatchDog();
    if (status == GENERATE_SUCCESS && !listed)
        status = GENERATE_EMPTY_LIST;
    // The instructions go to the stick only: without one, the mount point is
    // a folder of the display unit's own file system.
    if (stick) {
        const QString target = AppPaths.usbMount() + instructionsName;
        QFile::remove(target);
        QFile::copy(AppPaths.audioTemplates() + instructionsName, target);
    }
    qDebug() << "Sync to FLASHdrive 2...";
    flushFileSystems();
    return status;
}

// Returns false only when the store is not ready. A stick without a folder for the current
// language leaves the loop with nothing to do, and both signals are still sent.
bool Accessibility_c::updateAudioFilesFromTemplate()
{
    if (!storeReady("updateAudioFilesFromTemplate"))
        return false;
    stopWatchDog();
    const QString working = AppPaths.audioWorkingGet(false);
    const QString U = AppPaths.audioBaseUSB() + Locale.localeName() + QLatin1Char('/');
    for (const QString &voice : QDir(U).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString W = working + voice + QLatin1Char('/');
        const QString S = U + voice + QLatin1Char('/');
        if (!QFileInfo(W).isDir()) {
            // A voice the machine lacks starts from the index of the first
            // voice by name (none when that is the new folder itself).
            QDir().mkpath(W);
            const QStringList entries = QDir(working).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
            if (!entries.isEmpty())
                QFile::copy(working + entries.first() + QLatin1Char('/') + promptIndexName, W + promptIndexName);
        }

        // File name -> the text it speaks.
        QHash<QString, QString> spoken;
        QFile table(S + templateTableName);
        if (table.open(QIODevice::ReadOnly)) {
            bool header = false;
            for (const QStringList &record : readTable(table.readAll())) {
                if (!header) {
                    // Needs an exact match of all three names. Without such a record no row is
                    // taken, and the recordings are copied without a known text.
                    header = record == tableHeader;
                    continue;
                }
                // A row "Enjoy,a.mp3, File Missing" gives a.mp3 -> Enjoy. If a file name is listed
                // twice, the later row wins.
                if (record.size() >= 2)
                    spoken.insert(record.at(1), record.at(0));
            }
        }

        QSettings index(W + promptIndexName, QSettings::IniFormat);
        const bool usable = !promptIndexDamaged(index);
        // Several index groups may speak the same text, so each text leads to a list, and one new
        // recording clears the alert of every group in it.
        QHash<QString, QStringList> groupsOfText;
        for (const QString &g : index.childGroups())
            groupsOfText[index.value(g + QStringLiteral("/Text")).toString()] << g;
        QDir recordings(S, QStringLiteral("*.mp3"), QDir::Name, QDir::Files | QDir::NoSymLinks);
        for (const QString &file : recordings.entryList()) {
            if (QFileInfo::exists(W + file))
                QFile::remove(W + file);
            QFile::copy(S + file, W + file);
            // With a damaged index the recording is still copied; only the alerts stay as they
            // were.
            if (!usable)
                continue;
            for (const QString &g : groupsOfText.value(spoken.value(file)))
                index.setValue(g + QStringLiteral("/Alert"), QString());
        }
        // The alerts must be on disk before the signals below, since the verification they start
        // runs within the emit.
        if (usable)
            index.sync();
        else
            qWarning().noquote() << QStringLiteral("Accessibility_c: the prompt index %1 cannot be read; its alerts are left")
                                        .arg(index.fileName());
    }
    startWatchDog();
    emit sig_AudioSetNamesChange();
    emit sig_UpdateAndVerifyAudioPackage(true);
    return true;
}

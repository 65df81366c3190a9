// BarcodePrinter_c, continued: the barcode ids of the recipe sizes, the id
// report, the text cleaning for the printer and the two print jobs.
#include "BarcodePrinter.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "ErrorLog.h"
#include "EventLog.h"
#include "Locale.h"
#include "Model.h"
#include "Recipe.h"
#include "RecipeController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

#include <limits>

namespace {

const char *const CONTEXT = "BarcodePrinter_c";
constexpr int SIZE_COUNT = 5;

// Text that is no int, such as an empty string or "3000000000" (beyond the int range), reads as 0,
// which the id code below takes as "no id". Ids compare by value, so "007" and "7" are the same
// id.
int idValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// The characters the printer prints after cleaning: printable ASCII but
// [ ] and \, plus ASCII white space.
bool printable(QChar c)
{
    const ushort u = c.unicode();
    // The ASCII test has to come first: isLetterOrNumber() and isSpace() are also true for
    // characters outside ASCII, such as accented letters. Control characters other than white
    // space fail both tests and are not among the signs.
    if (u >= 128)
        return false;
    if (c.isSpace() || c.isLetterOrNumber())
        return true;
    static const QString signs = QStringLiteral("!\"#%&'()*+,-./:;<=>?@$^_`{|}~");
    return signs.contains(c);
}

// One report line: the first value, then each further value behind ",  ";
// a value holding a comma, quote or line break is quoted with its spaces.
QString reportLine(const QString &first, const QStringList &values)
{
    QString line = EventLog_c::csvField(first);
    // The two spaces are added before csvField sees the value, so they end up inside the quotes
    // when it is quoted. "Barcode ID" with the values 101 and 102 gives "Barcode ID,  101,  102".
    for (const QString &v : values)
        line += QLatin1Char(',') + EventLog_c::csvField(QStringLiteral("  ") + v);
    return line + QLatin1Char('\n');
}

} // namespace

const QString BarcodePrinter_c::exportFileName = QStringLiteral("BarcodePrinterData.csv");

// Entry i replaces the letter at position i of m_diacraticChars, so the two must keep the same
// order: inserting a letter in one alone shifts all replacements behind it. An entry may be longer
// than one letter, as "OE" is.
const QStringList BarcodePrinter_c::diacriticReplacements = {
    "S", "OE", "Z", "s", "oe", "z", "Y", "Y", "u", "A", "A", "A", "A", "A", "A", "AE", "C", "E",
    "E", "E", "E", "I", "I", "I", "I", "D", "N", "O", "O", "O", "O", "O", "O", "U", "U", "U",
    "U", "Y", "s", "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",
    "i", "o", "n", "o", "o", "o", "o", "o", "o", "u", "u", "u", "u", "y", "y"};

// ---------------------------------------------------------------- ids

bool BarcodePrinter_c::generateUniqueIds(int startingId)
{
    const QList<Recipe_c *> recipes = RecipeController.recipeListAll();
    // This must be complete before the first id is given out, or a number stored in a later recipe
    // could be given out twice.
    QList<int> used;
    for (Recipe_c *r : recipes)
        for (const QString &id : r->barcodeId())
            if (idValue(id) != 0)
                used << idValue(id);
    int candidate = startingId;
    for (Recipe_c *r : recipes) {
        const QStringList ids = r->barcodeId();
        for (int size = 0; size < SIZE_COUNT; ++size) {
            // value() yields an empty text where the recipe holds fewer than five ids, so a
            // missing entry counts as unset and gets an id too.
            if (idValue(ids.value(size)) != 0)
                continue;
            while (used.contains(candidate)) {
                // Tested before the increment, since counting past the largest int is undefined.
                // The ids set up to this point stay in the recipes when false is returned.
                if (candidate == std::numeric_limits<int>::max()) {
                    ErrorLog_c::write(QStringLiteral("BarcodePrinter_c::generateUniqueIds: no free id left below %1, "
                                                     "the remaining sizes keep no id")
                                          .arg(candidate),
                                      ErrorLog_c::EVENT_SEVERITY_WARNING);
                    return false;
                }
                ++candidate;
            }
            // Recorded at once, so that the next empty size moves on to another number.
            used << candidate;
            r->setBarcodeId(quint8(size), candidate);
        }
    }
    return true;
}

// Puts 0, the unset mark, into every size of every recipe, so a following generateUniqueIds()
// numbers them all anew.
void BarcodePrinter_c::clearBarcodeIds()
{
    for (Recipe_c *r : RecipeController.recipeListAll())
        for (int size = 0; size < SIZE_COUNT; ++size)
            r->setBarcodeId(quint8(size), 0);
}

bool BarcodePrinter_c::idIsAlreadyUsed(int id) const
{
    // Many sizes may share 0 because it means unset, so it never counts as taken.
    if (id == 0)
        return false;
    for (Recipe_c *r : RecipeController.recipeListAll())
        for (const QString &stored : r->barcodeId())
            if (idValue(stored) == id)
                return true;
    return false;
}

// Accepts one to ten plain digits whose value lies from m_minId to m_maxId, both included.
bool BarcodePrinter_c::idIsAcceptable(const QString &text) const
{
    if (text.isEmpty() || text.size() > 10)
        return false;
    // Comparing with '0' and '9' refuses signs, spaces and the digits of other scripts; toLongLong
    // alone would let "+5" or " 5" through.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    // Ten digits can exceed an int but not a qlonglong: "9999999999" still converts, and the
    // limits then decide about it.
    const qlonglong value = text.toLongLong(&ok);
    return ok && value >= qlonglong(m_minId) && value <= qlonglong(m_maxId);
}

// Writes a title line, then three lines and a blank one per recipe: size labels, ids and prices.
// True means that the finished file has been committed.
bool BarcodePrinter_c::exportBarcodeIds()
{
    const QString path = AppPaths.database() + exportFileName;
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a report
    // from an earlier run survives a failure on any path below.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ErrorLog_c::write(QStringLiteral("BarcodePrinter_c::exportBarcodeIds: cannot write ") + path + QStringLiteral(": ")
                              + file.errorString(),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
        return false;
    }
    QTextStream out(&file);
    // Has to precede the first output, which would otherwise be encoded with the stream's default
    // codec.
    out.setCodec("UTF-8");
    const QDateTime now = DateTime.getCurrentTime();
    // The whole title passes through csvField as one value, so a comma in the date format or in
    // the translation does not split it into columns.
    out << EventLog_c::csvField(Locale.formatShortDate(now.date(), false) + QLatin1Char(' ') + Locale.formatTime(now.time(), false, false)
                                + QCoreApplication::translate(CONTEXT, " : Barcode Printer Data Report for ") + Model.serialNumberStringGet())
        << '\n';
    for (Recipe_c *r : RecipeController.recipeListAll()) {
        QStringList prices;
        for (const QString &price : r->priceLabel())
            prices << Locale.currencyString(price);
        out << reportLine(r->name(), r->sizeLabel().mid(0, SIZE_COUNT));
        out << reportLine(QCoreApplication::translate(CONTEXT, "Barcode ID"), r->barcodeId());
        out << reportLine(QCoreApplication::translate(CONTEXT, "Price"), prices);
        out << '\n';
    }
    // Pushes the stream's buffer into the file, so that the status and commit() below cover the
    // last lines too. Returning without a successful commit() discards the temporary file.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        ErrorLog_c::write(QStringLiteral("BarcodePrinter_c::exportBarcodeIds: writing ") + path + QStringLiteral(" failed: ")
                              + file.errorString(),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
        return false;
    }
    qDebug().noquote() << "BarcodePrinter_c::exportBarcodeIds written" << path;
    return true;
}

// ---------------------------------------------------------------- cleaning

namespace {

// Appends to the list it is given, so several texts can share one result in which a character
// appears once. With letters valid but ~ and ^ not, "a~b~^" yields "~, ^".
void addUnprintable(const QString &validChars, const QString &text, QString *list)
{
    for (QChar c : text) {
        if (validChars.contains(c) || list->contains(c))
            continue;
        if (!list->isEmpty())
            *list += QStringLiteral(", ");
        *list += c;
    }
}

} // namespace

// An empty result means that m_validChars covers the whole text.
QString BarcodePrinter_c::checkUnprintableCharacters(const QString &text) const
{
    QString list;
    addUnprintable(m_validChars, text, &list);
    return list;
}

// Looks only at recipes that are offered, and collects from all their names into one list. The id
// report and the print of ids go through recipeListAll() instead.
QString BarcodePrinter_c::checkUnprintableRecipeNameCharacters() const
{
    QString list;
    for (Recipe_c *r : RecipeController.recipeList())
        if (RecipeController.recipeIsOffered(r->recipeId()))
            addUnprintable(m_validChars, r->name(), &list);
    return list;
}

// Filters the original characters first and converts afterwards, so a sign such as U+2122 becomes
// "TM" only if m_validChars holds it; otherwise it is gone before the conversion. Comma and space
// stay in either case.
QString BarcodePrinter_c::removeUnprintableCharacters(const QString &text) const
{
    QString kept;
    for (QChar c : text)
        if (m_validChars.contains(c) || c == QLatin1Char(',') || c == QLatin1Char(' '))
            kept += c;
    return convertSpecialCharacters(kept);
}

// Works in three steps: signs with a fixed spelling, then the letters of the accent table, then
// removal of what the printer cannot print. The result can be longer than the text, as U+00BD
// turns into the three characters "1/2".
QString BarcodePrinter_c::convertSpecialCharacters(const QString &text) const
{
    qDebug().noquote() << "convertSpecialCharacters Before:" << text;
    static const QList<QPair<QChar, QString>> replacements = {
        {QChar(0x00AE), QStringLiteral("(R)")}, {QChar(0x00BD), QStringLiteral("1/2")}, {QChar(0x2122), QStringLiteral("TM")},
        {QChar(0x00AB), QStringLiteral("<<")},  {QChar(0x00BB), QStringLiteral(">>")},  {QChar(0x201C), QStringLiteral("\"")},
        {QChar(0x201D), QStringLiteral("\"")},  {QChar(0x00F1), QStringLiteral("n")},   {QChar(0x00A0), QStringLiteral(" ")}};
    QString result = text;
    for (const auto &r : replacements)
        result.replace(r.first, r.second);
    result = removeAccents(result);
    qDebug().noquote() << "convertSpecialCharacters removeAccents:" << result;
    QString out;
    for (QChar c : result)
        if (printable(c))
            out += c;
    qDebug().noquote() << "convertSpecialCharacters After:" << out;
    return out;
}

// Maps each letter by its position in m_diacraticChars: a letter at position 1 becomes "OE".
// Characters not listed there pass unchanged.
QString BarcodePrinter_c::removeAccents(const QString &text) const
{
    QString result;
    for (QChar c : text) {
        const int i = m_diacraticChars.indexOf(c);
        if (i < 0)
            result += c;
        else if (i < diacriticReplacements.size())
            result += diacriticReplacements.at(i);
        // A letter listed beyond the table has no replacement: it is dropped.
    }
    return result;
}

// ---------------------------------------------------------------- print jobs

QString BarcodePrinter_c::cleanTranslated(const char *source) const
{
    // Translation comes first, since the untouched source text is the lookup key, and a translated
    // text may bring in letters that need cleaning.
    return removeUnprintableCharacters(QCoreApplication::translate(CONTEXT, source));
}

// The formatted price is cleaned as well, so a non-ASCII currency sign is converted or dropped
// before it reaches the printer.
QString BarcodePrinter_c::currencyText(const QString &price) const
{
    return removeUnprintableCharacters(Locale.currencyString(price));
}

// Checks recipe, size, printer status and barcode id in that order, logging the first that fails,
// and then builds one job from the print settings and emits it.
bool BarcodePrinter_c::printBarcodeReceipt(Recipe_c *recipe, int sizeIndex)
{
    qDebug() << "BarcodePrinter_c::printBarcodeLabel";
    if (!recipe) {
        ErrorLog_c::write(QStringLiteral("BarcodePrinter_c::printBarcodeLabel Recipe == nullptr"), ErrorLog_c::EVENT_SEVERITY_INFO);
        return false;
    }
    if (sizeIndex < 0 || sizeIndex >= SIZE_COUNT) {
        ErrorLog_c::write(QStringLiteral("BarcodePrinter_c::printBarcodeLabel size index %1 outside 0 to 4, nothing printed").arg(sizeIndex),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
        return false;
    }
    if (!printerOnlineGet()) {
        ErrorLog_c::write(QStringLiteral("BarcodePrinter_c::printBarcodeLabel != PRINTER_STATUS_ONLINE, status-> ") + printerStatusStringGet(),
                          ErrorLog_c::EVENT_SEVERITY_INFO);
        return false;
    }
    // An id missing from a shorter list becomes an empty text. That passes the CODE39 check, and
    // the empty field then leaves the barcode out.
    const QString barcodeId = recipe->barcodeId().value(sizeIndex);
    if (!IBarcodePrinterComm_c::isCode39Data(barcodeId)) {
        ErrorLog_c::write(QStringLiteral("BarcodePrinter_c::printBarcodeLabel barcode id of %1 size %2 holds characters a CODE39 barcode "
                                         "cannot carry, nothing printed")
                              .arg(recipe->recipeId())
                              .arg(sizeIndex),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
        return false;
    }
    qDebug() << "Printing bar code label...";
    // All fields start empty, so a setting that is switched off leaves its line out of the print.
    IBarcodePrinterComm_c::struct_printData job;
    if (printRecipeNameGet())
        job.name = removeUnprintableCharacters(recipe->name());
    if (printRecipeSizeGet())
        job.size = removeUnprintableCharacters(recipe->sizeLabel().value(sizeIndex));
    if (printRecipePriceGet())
        job.price = currencyText(recipe->priceLabel().value(sizeIndex));
    if (printDateTimeGet()) {
        // The C locale keeps the digits and AM/PM independent of the selected language. In Qt
        // formats the "AP" also turns hh into a 12-hour value: 15:04:05 prints as "03:04:05 PM",
        // without it as "15:04:05".
        const bool twelveHour = Locale.timeFormat() == Locale_c::TwelveHour;
        job.dateTime = QLocale::c().toString(DateTime.getCurrentTime(),
                                             twelveHour ? QStringLiteral("yyyy-MM-dd hh:mm:ss AP") : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    if (printMachineInfoGet()) {
        const QString info = machineInfoGet();
        // An empty field would silently drop the line, so a notice takes its place when no machine
        // information is stored.
        job.machineInfo = info.isEmpty() ? QCoreApplication::translate(CONTEXT, "Machine Information not set") : removeUnprintableCharacters(info);
    }
    if (printInstructionsGet()) {
        job.instructions = removeUnprintableCharacters(instructionsGet());
        job.instructions2 = removeUnprintableCharacters(instructionsLine2Get());
    }
    // Passed on uncleaned: this is the exact text that isCode39Data accepted, and cleaning could
    // change what the barcode encodes.
    job.barcodeId = barcodeId;
    emit requestPrintReceipt(job);
    return false;
}

// Lists every recipe with its five sizes as one long text, built here line by line, and sends it
// as a single job through requestPrintIds.
void BarcodePrinter_c::printBarcodeIds()
{
    // Line breaks are added outside the cleaned pieces, because the cleaning keeps a line feed
    // only if m_validChars holds it.
    const QString lf(QLatin1Char('\n'));
    const QDateTime now = DateTime.getCurrentTime();
    QString text = cleanTranslated("Barcode Printer Data") + lf;
    text += Locale.formatShortDate(now.date(), false) + QLatin1Char(' ') + Locale.formatTime(now.time(), false, false) + lf;
    const QString info = removeUnprintableCharacters(machineInfoGet());
    text += cleanTranslated("Machine Info: ") + (info.isEmpty() ? QCoreApplication::translate(CONTEXT, "--") : info) + lf;
    text += cleanTranslated("Serial Number: ") + removeUnprintableCharacters(Model.serialNumberStringGet()) + lf + lf;
    for (Recipe_c *r : RecipeController.recipeListAll()) {
        const QString name = removeUnprintableCharacters(r->name());
        const QStringList sizes = r->sizeLabel();
        const QStringList ids = r->barcodeId();
        const QStringList prices = r->priceLabel();
        // Each size gets its own block with the name repeated. Lists shorter than five yield empty
        // texts, so the block is still printed, with blanks.
        for (int size = 0; size < SIZE_COUNT; ++size) {
            const QString id = ids.value(size);
            text += name + lf;
            text += cleanTranslated("Size: ") + removeUnprintableCharacters(sizes.value(size)) + lf;
            // Only the exact text "0" brings the notice; an empty id leaves the value blank. The
            // cleaning drops [ and ], so the notice prints without its brackets.
            text += cleanTranslated("Barcode ID") + QStringLiteral(": ")
                    + (id == QLatin1String("0") ? cleanTranslated("[ID NOT SET]") : removeUnprintableCharacters(id)) + lf;
            text += cleanTranslated("Price: ") + currencyText(prices.value(size)) + lf + lf;
        }
    }
    text += lf + lf + cleanTranslated("End Barcode Printer Data") + lf + lf;
    IBarcodePrinterComm_c::struct_printData job;
    // The whole report travels in this one field, and the other fields stay empty.
    job.machineInfo = text;
    emit requestPrintIds(job);
}

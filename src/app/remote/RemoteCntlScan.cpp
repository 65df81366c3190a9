/*
 * Turns the text of a scan into a complete order. The text is split into a drink field and a size
 * field, the recipe is looked up by barcode, name or id, and externalRecipeScanned() then runs the
 * steps of a cloud order in one go. Text without a matching recipe and size ends without an order.
 */
#include "RemoteCntl.h"

#include "QuelmLinkData.h"
#include "Recipe.h"
#include "RecipeController.h"

#include <QDebug>

// Scanned orders: "[id:<barcode id>][B][L]", "[n:<name>][s<size>]" or
// "[<recipe id>][s<size>]", placed through the order handlers with the
// machine's own dispense code.

namespace {
// "s0" to "s4" -> 0 to 4; -1 otherwise.
int sizeField(const QString &field)
{
    // The position in the list is the size number, so the order of the entries matters: "s2" gives
    // 2, while "s5" or an empty field gives -1.
    static const QStringList sizes = {QStringLiteral("s0"), QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3"),
                                      QStringLiteral("s4")};
    return int(sizes.indexOf(field));
}
} // namespace

void RemoteCntl_c::slot_ScannedRecipeOrder(const QString &text)
{
    // A scan must not overwrite an order already in progress.
    if (m_RemoteCmdMode)
        return;
    emit sig_remoteRecipeCmdRx();
    QString copy = text;
    copy.remove(QLatin1Char('['));
    // "[abc][s2]" becomes "abc]s2]" and splits into "abc", "s2" and an empty part. value() returns
    // an empty string for a part that is not there, so short texts need no length check.
    const QStringList parts = copy.split(QLatin1Char(']'), Qt::KeepEmptyParts);
    const QString drink = parts.value(0);
    const QString sizeText = parts.value(1);
    // Searched in the untouched text, since the copy has lost its opening brackets; the modifiers
    // may stand anywhere.
    const bool bold = text.contains(QLatin1String("[B]"));
    const bool leaveRoom = text.contains(QLatin1String("[L]"));
    const QList<Recipe_c *> all = RecipeController.recipeListAll();
    if (drink.startsWith(QLatin1String("id:"), Qt::CaseInsensitive)) {
        QString barcode = drink;
        barcode.remove(QLatin1String("id:"));
        // A size without a barcode (id 0 or none) matches no scan.
        if (barcode.isEmpty() || barcode == QLatin1String("0"))
            return;
        for (Recipe_c *recipe : all) {
            const QStringList ids = recipe->barcodeId();
            // The position in barcodeId() is the size: a match at index 2 orders size 2, so this
            // form needs no size field. If two recipes share a barcode, the first in the list
            // wins.
            for (int size = 0; size < ids.size() && size < RC_DRINK_SIZE_MAX; ++size) {
                const QString id = ids.at(size);
                if (id.isEmpty() || id == QLatin1String("0") || id != barcode)
                    continue;
                qDebug().noquote() << "QRCode_c::validateQRCode() Found the barcode Id";
                externalRecipeScanned(recipe->recipeId(), quint8(size), bold, leaveRoom);
                return;
            }
        }
        return;
    }
    Recipe_c *found = nullptr;
    if (drink.startsWith(QLatin1String("n:"), Qt::CaseInsensitive)) {
        QString name = drink;
        name.remove(QLatin1String("n:"));
        for (Recipe_c *recipe : all) {
            if (recipe->name() == name) {
                found = recipe;
                qDebug().noquote() << "QRCode_c::validateQRCode() Found the barcode Name";
                break;
            }
        }
    } else if (!drink.isEmpty() && !sizeText.isEmpty()) {
        for (Recipe_c *recipe : all) {
            if (recipe->recipeId() == drink) {
                found = recipe;
                qDebug().noquote() << "QRCode_c::validateQRCode() Found the recipe Id";
                break;
            }
        }
    }
    if (!found)
        return;
    // Required for orders by name as well, which reach this point without a check of the size
    // field.
    const int size = sizeField(sizeText);
    if (size < 0)
        return;
    qDebug().noquote() << "QRCode_c::validateQRCode() Found the recipe size";
    externalRecipeScanned(found->recipeId(), quint8(size), bold, leaveRoom);
}

void RemoteCntl_c::externalRecipeScanned(const QString &recipeId, quint8 size, bool bold, bool leaveRoom)
{
    // The order of the calls matters: the level opens the command mode, the size is checked
    // against the drink selected before it, and the start needs both.
    QuelmLinkData.controlLevelSet(4);
    m_ScanOrderPresent = true;
    emit sig_ScanOrderPresentChanged();
    processControlDrinkIndexCmd(recipeId);
    slot_ProcessControlDrinkSizeCmd(size);
    slot_setBoldEnabled(bold);
    slot_setLeaveRoomEnabled(leaveRoom);
    const ushort code = getDispenseId();
    // The start command checks only its own argument, while evaluateStatus() looks at
    // m_SelectedCode, so the code has to be stored here too.
    slot_setRxDispenseId(code);
    slot_setRxDispenseSeq(NO_SEQUENCE);
    slot_ProcessControlStartCmd(code);
}

// The ordering menu of RecipeController_c: "Menu/" below the NVM root, with
// the menu as JSON ("menu.json", "menuOptions.json", one "Recipe_<n>.json"
// per enabled recipe), copies of the branding, recipe and cup images, and
// one QR image per drink variant under "QrCodes/", made by the QR image
// tool. Rebuilt from scratch at every start, on the GUI thread.
#include "RecipeController.h"

#include "AppPaths.h"
#include "FolderGuard.h"
#include "Model.h"
#include "Service.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// Both markers go into the order strings and, as the values of "bold" and "leaveRoom", into the
// JSON, so a reader can add them to an order itself. BOLD comes before LEAVE_ROOM wherever both
// are appended.
const QString BOLD = QStringLiteral("[B]");
const QString LEAVE_ROOM = QStringLiteral("[L]");

// QSaveFile collects the data in a temporary file and moves it to path at commit, so a failed
// write leaves no half-written JSON behind. A failure is only logged and the caller carries on
// with the rest of the menu.
void writeJson(const QString &path, const QJsonObject &object, QJsonDocument::JsonFormat format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "createRecipeMenu: cannot write " + path;
        return;
    }
    file.write(QJsonDocument(object).toJson(format));
    // commit() also fails when an earlier write() did, which is why the result of write() is not
    // tested above.
    if (!file.commit())
        qWarning().noquote() << "createRecipeMenu: cannot write " + path;
}

// Text that is empty or not a whole decimal number gives 0, the same as "0". createRecipeMenu
// relies on this to treat a missing barcode and barcode "0" alike.
int decimalInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

// Turns an order text into a file name by dropping colons and square brackets: "[id:4012]" gives
// "id4012.bmp" and "[abc][s1]" gives "abcs1.bmp". Nothing else is filtered here, so the caller
// still has to check that the result is a plain file name.
QString RecipeController_c::menuQrImageName(const QString &orderText)
{
    QString name = orderText;
    name.remove(QLatin1Char(':')).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return name + QStringLiteral(".bmp");
}

QString RecipeController_c::menuTextColor(const QColor &color)
{
    return QLatin1Char('#') + QString::number(color.red(), 16).toUpper() + QString::number(color.green(), 16).toUpper()
           + QString::number(color.blue(), 16).toUpper();
}

double RecipeController_c::menuPrice(const QString &text)
{
    bool ok = false;
    const double price = text.toDouble(&ok);
    if (!ok)
        return 0.0;
    // Rounds to whole cents by adding a half and cutting off the fraction: 2.499 becomes 249.9,
    // then 250.4, then 250, and is returned as 2.5.
    return double(qint64(price * 100.0 + 0.5)) / 100.0;
}

void RecipeController_c::createRecipeMenu()
{
    const QString menu = AppPaths.nvmMenuBaseGet(false);
    const QString qrCodes = menu + QStringLiteral("QrCodes/");
    const QString recipeImages = menu + QStringLiteral("RecipeImages/");
    // The old tree goes first so that images and recipe files of recipes since removed or disabled
    // do not linger. Creating "QrCodes/" also brings back the menu folder itself, which the image
    // copies and writeJson below need.
    FolderGuard::removeRecursively(menu, menu);
    QDir().mkpath(qrCodes);
    QDir().mkpath(recipeImages);

    if (services.generateOrderAppCode)
        services.generateOrderAppCode();

    // Runs the tool for one order text into the image named after nameText;
    // the image stays inside "QrCodes/".
    const auto qrImage = [this, &qrCodes](const QString &orderText, const QString &nameText) {
        // The name comes from nameText, not from the encoded order, because stripping the brackets
        // would shrink the option markers to a bare "B" or "L".
        const QString name = menuQrImageName(nameText);
        if (!AppPaths_c::isPlainFileName(name)) {
            qWarning().noquote() << "createRecipeMenu: QR image name refused: " + name;
            return name;
        }
        // A true result from the tool is only logged. The name is returned either way, so the JSON
        // entry does not depend on the image having been made.
        if (services.menuQrImage && services.menuQrImage(orderText, qrCodes + name))
            qDebug() << "error-finish";
        return name;
    };

    // Without a branding service a default-constructed struct is used, so the branding keys are
    // still present in menu.json.
    const struct_MenuBranding branding = services.menuBranding ? services.menuBranding() : struct_MenuBranding();
    QJsonObject top;
    top.insert(QStringLiteral("machineModel"), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    top.insert(QStringLiteral("machineSerialNumber"), Model.serialNumberStringGet());
    top.insert(QStringLiteral("customerName"), ServiceInfo.company());
    top.insert(QStringLiteral("bgImage"), branding.backgroundName);
    FolderGuard::copyEntry(branding.backgroundName, AppPaths.contentImagesBackgroundsWorkingGet(false), menu);
    top.insert(QStringLiteral("textColor"), menuTextColor(branding.themeColor));
    top.insert(QStringLiteral("layoutRows"), branding.gridRows);
    top.insert(QStringLiteral("layoutCols"), branding.gridCols);
    top.insert(QStringLiteral("logoName"), branding.logoName);
    FolderGuard::copyEntry(branding.logoName, AppPaths.contentImagesIconsWorkingGet(false), menu);
    top.insert(QStringLiteral("sloganText"), branding.sloganText);

    QJsonArray menuEntries;
    QJsonArray optionEntries;
    const QString recipeImagesFrom = AppPaths.contentImagesRecipesWorkingGet(false);
    const QString cupImagesFrom = AppPaths.contentImagesCupSizesWorkingGet(false);
    for (Recipe_c *recipe : recipeListAll()) {
        // Both switches must be on for a recipe to be offered. A recipe that is off still gets its
        // entry in menu.json, marked as not enabled, but is left out of menuOptions.json and gets
        // no file of its own.
        const bool enabled = recipe->enabled() && recipe->enabledUser();
        const bool bold = recipe->boldEnabled();
        const bool leaveRoom = recipe->leaveRoomEnabled();
        const QString name = recipe->name();
        QJsonObject entry;
        QJsonObject option;
        QJsonObject recipeFile;
        entry.insert(QStringLiteral("enabled"), enabled);
        entry.insert(QStringLiteral("order"), recipe->sortIndex());
        entry.insert(QStringLiteral("name"), name);
        QString description = recipe->description();
        // The line break is added only between two non-empty parts, so a recipe with just a second
        // description does not start with an empty line.
        if (!recipe->description2().isEmpty())
            description = description.isEmpty() ? recipe->description2() : description + QLatin1Char('\n') + recipe->description2();
        entry.insert(QStringLiteral("description"), description);
        // The three objects feed menu.json, menuOptions.json and the recipe's own file. An option
        // that is not offered leaves its key out altogether instead of storing false.
        for (QJsonObject *o : {&entry, &option, &recipeFile}) {
            if (bold)
                o->insert(QStringLiteral("bold"), BOLD);
            if (leaveRoom)
                o->insert(QStringLiteral("leaveRoom"), LEAVE_ROOM);
        }
        option.insert(QStringLiteral("order"), recipe->sortIndex());
        option.insert(QStringLiteral("name"), name);
        recipeFile.insert(QStringLiteral("name"), name);
        entry.insert(QStringLiteral("menuItemImage"), recipe->imagePath());
        FolderGuard::copyEntry(recipe->imagePath(), recipeImagesFrom, recipeImages);
        // The number in this id is the sort index, which also names the file: index 7 gives
        // "[id:7]" in Recipe_7.json. Enabled recipes therefore need distinct sort indexes, or a
        // later file replaces an earlier one.
        if (enabled)
            recipeFile.insert(QStringLiteral("Id"), QStringLiteral("[id:") + QString::number(recipe->sortIndex()) + QLatin1Char(']'));

        const QVariantList available = recipe->sizeAvailable();
        const QStringList barcodes = recipe->barcodeId();
        const QStringList labels = recipe->sizeLabel();
        const QStringList prices = recipe->priceLabel();
        const QStringList calories = recipe->calorieLabel();
        const QStringList volumes = recipe->volumeLabel();
        QJsonArray sizes;
        QJsonArray optionSizes;
        QJsonArray fileSizes;
        // Each recipe gets RECIPE_MAX_SIZES entries in menu.json. Where a list is shorter,
        // value(i) supplies false or an empty text, which become an unavailable size with price
        // and calories 0.
        for (int i = 0; i < RECIPE_MAX_SIZES; ++i) {
            const bool sizeAvailable = available.value(i).toBool();
            const int barcode = decimalInt(barcodes.value(i));
            const QString sizeId = QStringLiteral("[s") + QString::number(i) + QLatin1Char(']');
            // A barcode identifies recipe and size together, so "4012" gives "[id:4012]" as both
            // menu id and order. Without one, recipe id abc at size index 1 has the menu id
            // "[abc]" and needs the size added: "[abc][s1]".
            const QString menuId = barcode == 0 ? QLatin1Char('[') + recipe->recipeId() + QLatin1Char(']')
                                                : QStringLiteral("[id:") + QString::number(barcode) + QLatin1Char(']');
            const QString order = barcode == 0 ? menuId + sizeId : menuId;
            QJsonObject size;
            size.insert(QStringLiteral("available"), sizeAvailable);
            size.insert(QStringLiteral("menuId"), menuId);
            size.insert(QStringLiteral("name"), labels.value(i));
            size.insert(QStringLiteral("price"), menuPrice(prices.value(i)));
            size.insert(QStringLiteral("calories"), decimalInt(calories.value(i)));
            size.insert(QStringLiteral("sizeVolume"), decimalInt(volumes.value(i)));
            size.insert(QStringLiteral("sizeId"), sizeId);
            // The two compact files list only what can be ordered now, while menu.json keeps each
            // size with its "available" flag. Their arrays can thus be shorter, and position in
            // them does not equal the size index; sizeId carries it.
            if (sizeAvailable && enabled) {
                optionSizes.append(QJsonObject{{QStringLiteral("menuId"), menuId},
                                               {QStringLiteral("name"), labels.value(i)},
                                               {QStringLiteral("sizeId"), sizeId}});
                fileSizes.append(QJsonObject{{QStringLiteral("name"), labels.value(i)}, {QStringLiteral("id"), sizeId}});
            }
            // Made for unavailable sizes and disabled recipes as well, so menu.json names an order
            // image for each size.
            size.insert(QStringLiteral("orderImage"), qrImage(order, order));
            size.insert(QStringLiteral("orderString"), order);
            if (branding.useSizeImages) {
                const QString cup = branding.cupImagesUsed.value(i);
                size.insert(QStringLiteral("cupImage"), cup);
                FolderGuard::copyEntry(cup, cupImagesFrom, recipeImages);
            }
            if (bold) {
                // The QR code holds the marker, the file name a word: "[abc][s1][B]" is stored in
                // "abcs1Bold.bmp".
                size.insert(QStringLiteral("orderImageBold"), qrImage(order + BOLD, order + QStringLiteral("Bold")));
                size.insert(QStringLiteral("orderStringBold"), order + BOLD);
            }
            if (leaveRoom) {
                size.insert(QStringLiteral("orderImageLeaveRoom"), qrImage(order + LEAVE_ROOM, order + QStringLiteral("LeaveRoom")));
                size.insert(QStringLiteral("orderStringLeaveRoom"), order + LEAVE_ROOM);
                // The combined variant exists only when the recipe allows both options, which
                // makes up to four QR images per size.
                if (bold) {
                    size.insert(QStringLiteral("orderImageBoldLeaveRoom"),
                                qrImage(order + BOLD + LEAVE_ROOM, order + QStringLiteral("BoldLeaveRoom")));
                    size.insert(QStringLiteral("orderStringBoldLeaveRoom"), order + BOLD + LEAVE_ROOM);
                }
            }
            sizes.append(size);
        }
        // Inserted after the size loop because a QJsonArray is stored by value; sizes appended
        // later would not reach the entry.
        entry.insert(QStringLiteral("sizes"), sizes);
        menuEntries.append(entry);
        if (enabled) {
            option.insert(QStringLiteral("sizes"), optionSizes);
            optionEntries.append(option);
            recipeFile.insert(QStringLiteral("sizes"), fileSizes);
            writeJson(menu + QStringLiteral("Recipe_") + QString::number(recipe->sortIndex()) + QStringLiteral(".json"), recipeFile,
                      QJsonDocument::Compact);
        }
        // Called once per recipe because the build, with its many QR images, runs through without
        // returning to the event loop.
        if (services.serviceWatchDawg)
            services.serviceWatchDawg();
    }
    top.insert(QStringLiteral("menu"), menuEntries);
    writeJson(menu + QStringLiteral("menu.json"), top, QJsonDocument::Indented);
    writeJson(menu + QStringLiteral("menuOptions.json"), QJsonObject{{QStringLiteral("menu"), optionEntries}},
              QJsonDocument::Compact);
    qDebug().noquote() << QStringLiteral("createRecipeMenu: %1 recipes, %2 offered").arg(menuEntries.size()).arg(optionEntries.size());
}

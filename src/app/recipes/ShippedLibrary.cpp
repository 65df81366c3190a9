/*
 * Fills the application folder with the default library embedded as Qt resources. install()
 * decides for each tree whether to walk it: products and recipes depend on one index file, images
 * on an empty folder, and the rest are walked on every call. installTree() then copies file by
 * file and skips what is already in place, so a repeated call adds only what a walked tree still
 * lacks.
 */
#include "ShippedLibrary.h"

#include "AppPaths.h"
#include "Settings.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Copies a resource tree into a folder, adding only missing files. A file
// left empty (a power cut before the copies were flushed) counts as
// missing and is copied again, so the copies share one flush soon after
// instead of one each.
void installTree(const QString &resource, const QString &target)
{
    QDirIterator it(resource, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Keeps the path below the resource root: "a/b.ini" under ":/shipped/recipes/" lands at
        // target + "a/b.ini", so both arguments must end in a slash.
        const QString to = target + source.mid(resource.size());
        if (AppPaths_c::shippedCopyInPlace(source, to))
            continue;
        QDir().mkpath(QFileInfo(to).absolutePath());
        // Qt resource files are read-only, so a successful copy is explicitly given owner write
        // permission.
        if (!Settings_c::replaceFile(source, to, Settings_c::Flush::Later))
            qWarning() << "ShippedLibrary: could not install" << to;
        else
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

// A folder that does not exist also lists as empty, so a first start counts as empty.
bool folderEmpty(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

void ShippedLibrary::install()
{
    // The index file stands for the whole tree: while it exists, other missing product files are
    // not restored.
    if (!QFileInfo::exists(AppPaths.productsIniDefault() + QStringLiteral("products_default.ini")))
        installTree(QStringLiteral(":/shipped/products/"), AppPaths.productsIniDefault());
    if (!QFileInfo::exists(AppPaths.recipesIniDefault() + QStringLiteral("recipes_default.ini")))
        installTree(QStringLiteral(":/shipped/recipes/"), AppPaths.recipesIniDefault());
    installTree(QStringLiteral(":/shipped/calibrations/"), AppPaths.calibrationsIniDefault());
    installTree(QStringLiteral(":/shipped/templates/"), AppPaths.APP_PATHS_BASE_APP_PATH + QStringLiteral("templates/"));
    installTree(QStringLiteral(":/templates/recipe/"), AppPaths.recipeTemplates());
    const QStringList locales = {QStringLiteral("en_US"), QStringLiteral("es_US"), QStringLiteral("fr_CA")};
    // Tested once, outside the loop, because copying the first locale makes the folder non-empty
    // and would shut out the other two.
    if (folderEmpty(AppPaths.contentImagesProductsDefault())) {
        for (const QString &locale : locales)
            installTree(QStringLiteral(":/shipped/images/products/"), AppPaths.contentImagesProductsDefault() + locale + QLatin1Char('/'));
    }
    if (folderEmpty(AppPaths.contentImagesRecipesDefault())) {
        for (const QString &locale : locales)
            installTree(QStringLiteral(":/shipped/images/recipes/"), AppPaths.contentImagesRecipesDefault() + locale + QLatin1Char('/'));
    }
}

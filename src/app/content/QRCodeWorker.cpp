/*
 * Turns a text into a QR code image file by running an external tool, then colours the file if
 * asked and signals that it changed. Both request slots end in generateCode, which gets its image
 * through runTool; an order-app request is first turned into its link text and a fixed path. The
 * last text and outcome for each image path decide whether the tool has to run at all. That memory
 * sits behind a mutex, since runTool may be called from another thread.
 */
#include "QRCodeWorker.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "QuelmLogging.h"

#include <QBitmap>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QMutexLocker>
#include <QPainter>

#include <cstdio>

QRCodeWorker_c QRCodeWorker;

QRCodeWorker_c::QRCodeWorker_c(QObject *parent) : QObject(parent) {}

QString QRCodeWorker_c::toolProgram()
{
    return AppPaths_c::APP_PATHS_BASE_APP_PATH + QStringLiteral("utilities/QrImager");
}

QStringList QRCodeWorker_c::toolArguments(const QString &text, const QString &imagePath)
{
    // A text, no caption, 200 pixels.
    return {QStringLiteral("1"), QStringLiteral("false"), QString::number(200), text, imagePath};
}

QString QRCodeWorker_c::orderAppText(const OrderAppRequest &request)
{
    // The size counts zero bytes too: a 16-byte GUID that starts with "AB" and a zero byte takes
    // the other branch and gives "?ref=AB".
    if (request.machineGuid.size() < 12) {
        // Link path "p", serial number "77" and dispense id 5 give "p?sn=77&id=5", or "p?sn=77"
        // while remote ordering is off.
        QString text = request.linkPath + QStringLiteral("?sn=") + request.serialNumber;
        if (request.remoteEnabled)
            text += QStringLiteral("&id=") + QString::number(request.dispenseId);
        return text;
    }
    const int zero = request.machineGuid.indexOf('\0');
    return request.linkPath + QStringLiteral("?ref=")
           + QString::fromLatin1(zero < 0 ? request.machineGuid : request.machineGuid.left(zero));
}

QString QRCodeWorker_c::orderAppImagePath()
{
    return AppPaths.nvmMenuBaseGet(false) + QStringLiteral("OrderApp.bmp");
}

bool QRCodeWorker_c::recolour(const QString &imagePath, const QColor &color)
{
    // QImage rather than QPixmap: this runs outside the GUI thread.
    QImage code(imagePath);
    if (code.isNull())
        return false;
    // RGB32 pixels carry full alpha, as QColor::rgb() does, so the mask can compare whole pixels.
    // Only exact white matches; any other shade takes the new colour.
    code = code.convertToFormat(QImage::Format_RGB32);
    const QImage whiteMask = code.createMaskFromColor(QColor(Qt::white).rgb(), Qt::MaskInColor);
    QImage coloured(code.size(), QImage::Format_ARGB32);
    coloured.fill(color);
    // Transparent where the code is white.
    for (int y = 0; y < coloured.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(coloured.scanLine(y));
        for (int x = 0; x < coloured.width(); ++x)
            if (whiteMask.pixelIndex(x, y) == 1)
                row[x] = qRgba(0, 0, 0, 0);
    }
    QImage result(code.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, coloured);
    // Painting must be finished before the image is saved.
    painter.end();
    return result.save(imagePath);
}

bool QRCodeWorker_c::runTool(const QString &text, const QString &imagePath)
{
    {
        // The lock covers only the lookup and, later, the insert. Held during the tool run, it
        // would block the other thread for up to the time limit.
        QMutexLocker lock(&m_lastRunsLock);
        const auto last = m_lastRuns.constFind(imagePath);
        // A text that timed out is not tried again for this path until another text has run there.
        // A run that ended in time but left no file is repeated.
        if (last != m_lastRuns.constEnd() && last->text == text && (last->timedOut || QFile::exists(imagePath)))
            return false;
    }
    qCDebug(quelm::log_mobile_code).noquote() << "QRCodeWorker_c::generateCode" << text;
    const CommandResult result = CommandRunner::run(toolProgram(), toolArguments(text, imagePath), m_toolTimeoutMs.load());
    QMutexLocker lock(&m_lastRunsLock);
    // One entry per path: texts A, B, A for the same path run the tool three times.
    m_lastRuns.insert(imagePath, LastRun{text, result.timedOut});
    return result.timedOut;
}

bool QRCodeWorker_c::generateCode(const QString &text, const QString &imagePath, const QColor &color)
{
    const bool timedOut = runTool(text, imagePath);
    if (color != QColor(Qt::black) && QFile::exists(imagePath))
        recolour(imagePath, color);
    // Sent after a skipped or failed run as well, so it does not prove that a new image exists.
    emit sig_QRImageChanged();
    return timedOut;
}

bool QRCodeWorker_c::generateOrderAppCode(const OrderAppRequest &request)
{
    const bool timedOut = generateCode(orderAppText(request), orderAppImagePath(), QColor(Qt::black));
    if (timedOut)
        qWarning() << "error-Generating QRCode";
    emit sig_QRImageChanged();
    return timedOut;
}

void QRCodeWorker_c::taskInit() {}

void QRCodeWorker_c::taskClose()
{
    if (QLibraryInfo::isDebugBuild()) {
        std::printf("Closing QRCode Worker Task \n");
        std::fflush(stdout);
    }
    emit finished();
}

void QRCodeWorker_c::slot_GenerateCode(const QString &text, const QString &imagePath, const QColor &color)
{
    generateCode(text, imagePath, color);
}

void QRCodeWorker_c::slot_GenerateOrderAppCode(const QString &linkPath, const QByteArray &machineGuid,
                                               const QString &serialNumber, bool remoteEnabled, quint32 dispenseId)
{
    generateOrderAppCode(OrderAppRequest{linkPath, machineGuid, serialNumber, remoteEnabled, dispenseId});
}

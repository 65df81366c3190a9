/*
 * Relays requests for code images to a worker in another thread and gathers key presses into
 * scanned text. Triggers such as a changed serial number lead to requestOrderAppCode, which
 * collects the values the worker needs and sends them along; the worker's image signal is passed
 * on to listeners. Separately, the event filter appends characters to a list and restarts a timer,
 * and once the keys pause the timeout emits the list as one text. init() makes the connections and
 * uses m_services, so the services have to be set before it runs.
 */
#include "QRCode.h"

#include "AppPaths.h"
#include "MachineTimer.h"
#include "Model.h"
#include "QRCodeWorker.h"
#include "QuelmLogging.h"

#include <QChar>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QMutexLocker>

QRCode_c QRCode;

QRCode_c::QRCode_c(QObject *parent)
    : QObject(parent)
    , m_CharCaptureTimer(new MachineTimer_c)
    , m_CharCapLock(new QMutex(QMutex::Recursive))
{
    // Each start() restarts the interval, so one run of keys ends in a single timeout.
    m_CharCaptureTimer->setSingleShot(true);
    m_CharCaptureTimer->setInterval(CaptureTimeoutMs);
    connect(m_CharCaptureTimer, &MachineTimer_c::timeout, this, &QRCode_c::slot_CharCaptureTimeout);
}

QRCode_c::~QRCode_c()
{
    // The timer was created without a parent, so no QObject deletes it.
    delete m_CharCaptureTimer;
    delete m_CharCapLock;
}

void QRCode_c::init()
{
    // Qt::UniqueConnection guards only the connections made here; without this check a second call
    // would register the lambdas with the link and remote services again.
    if (m_initialised)
        return;
    m_initialised = true;
    // The worker lives in its own thread: these are queued.
    connect(this, &QRCode_c::sig_GenerateOrderAppCode, this, &QRCode_c::requestOrderAppCode, Qt::UniqueConnection);
    connect(this, &QRCode_c::sig_OrderAppRequest, &QRCodeWorker, &QRCodeWorker_c::slot_GenerateOrderAppCode,
            Qt::UniqueConnection);
    connect(this, &QRCode_c::sig_GenerateCode, &QRCodeWorker, &QRCodeWorker_c::slot_GenerateCode, Qt::UniqueConnection);
    connect(&QRCodeWorker, &QRCodeWorker_c::sig_QRImageChanged, this, &QRCode_c::sig_QRImageChanged, Qt::UniqueConnection);
    connect(&Model, &Model_c::signalserialNumberStringChanged, this, &QRCode_c::sig_GenerateOrderAppCode,
            Qt::UniqueConnection);
    if (m_services.watchLink)
        m_services.watchLink(this, [this] { slot_QRAvailableChanged(); }, [this] { emit sig_GenerateOrderAppCode(); });
    if (m_services.watchRemote)
        m_services.watchRemote(this, [this] { emit sig_GenerateOrderAppCode(); });
    // Takes over the link state as it is now, without waiting for the first change.
    slot_QRAvailableChanged();
    if (m_services.createRecipeMenu)
        m_services.createRecipeMenu();
}

void QRCode_c::generateCode(const QString &strText, const QString &strImage, const QColor &color)
{
    emit sig_GenerateCode(strText, strImage, color);
}

void QRCode_c::generateOrderAppCode()
{
    emit sig_GenerateOrderAppCode();
}

// The worker gets copies of remote ordering's values, read here on the GUI
// thread where remote ordering writes them. Without remote ordering there is
// no ordering page to link to.
void QRCode_c::requestOrderAppCode()
{
    if (!m_services.remoteLinkPath) {
        qDebug() << "QRCode_c: no order-app code without remote ordering";
        return;
    }
    // Services that are not set are replaced by an empty GUID, disabled and 0; only the link path
    // is required.
    emit sig_OrderAppRequest(m_services.remoteLinkPath(),
                             m_services.remoteMachineGuid ? m_services.remoteMachineGuid() : QByteArray(),
                             Model.serialNumberStringGet(), m_services.remoteEnabled && m_services.remoteEnabled(),
                             m_services.remoteDispenseId ? m_services.remoteDispenseId() : 0u);
}

QString QRCode_c::get_QRImage() const
{
    return AppPaths.nvmMenuBaseURL() + QStringLiteral("OrderApp.bmp");
}

void QRCode_c::slot_QRAvailableChanged()
{
    // Each function is tested before it is called, so a missing service counts as not available.
    const bool available = m_services.linkConnected && m_services.linkCloudConnected && m_services.linkConnected()
                           && m_services.linkCloudConnected();
    if (available == m_QRAvailable)
        return;
    m_QRAvailable = available;
    emit sig_QRAvailableChanged();
    qCDebug(quelm::log_mobile_code).noquote() << "QRCode_c::slot_QRAvailableChanged" << (available ? "true" : "false");
}

// Only listens: it returns false on every path, so the watched object still receives its keys.
bool QRCode_c::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() != QEvent::KeyPress)
        return false;
    emit sig_QRCodeCharRx();
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    // Shift alone adds no character and does not restart the timer, though sig_QRCodeCharRx has
    // already gone out.
    if (keyEvent->key() == Qt::Key_Shift)
        return false;
    // Letters arrive as upper-case key codes; a key without a character
    // (Return) gives its code's low 16 bits.
    QChar ch(ushort(keyEvent->key() & 0xFFFF));
    // The A key has code 0x41, "A"; without Shift it becomes "a", with Shift it stays "A".
    if (!(keyEvent->modifiers() & Qt::ShiftModifier))
        ch = ch.toLower();
    // What a scanner or a keyboard types (order codes, texts) is logged only
    // with "mobile.code" on.
    qCDebug(quelm::log_mobile_code).noquote() << "QChar ch(keyEvent->key()):: " << ch;
    m_CharCaptureTimer->start();
    QMutexLocker lock(m_CharCapLock);
    m_CharCaptureList.append(QString(ch));
    qCDebug(quelm::log_mobile_code).noquote() << "bool QRCode_c::eventFilter(QObject *obj, QEvent *event) - "
                                               << m_CharCaptureList.last();
    return false;
}

void QRCode_c::slot_CharCaptureTimeout()
{
    QString captured;
    {
        // Joining and clearing under one lock puts each character in exactly one text. The inner
        // block releases the lock before the signal, so receivers do not run while it is held.
        QMutexLocker lock(m_CharCapLock);
        captured = m_CharCaptureList.join(QString());
        m_CharCaptureList.clear();
    }
    qCDebug(quelm::log_mobile_code).noquote() << "QRCode_c::slot_CharCaptureTimeout - " << captured;
    emit sig_ScannedRecipeOrder(captured);
}

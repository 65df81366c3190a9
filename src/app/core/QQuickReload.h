#pragma once

#include <QList>
#include <QQuickView>
#include <QString>

// The display's one window. Key filters given to the constructor (the
// keyboard-wedge readers: identity, then QR code) see every key press before
// the focused QML item does, and never consume it; Qt asks the filter
// installed last first. In development builds reload() rebuilds the tree
// from the QML files of the source tree instead of the resources.
class QQuickReload_c : public QQuickView
{
    Q_OBJECT
public:
    explicit QQuickReload_c(const QList<QObject *> &keyFilters = {});
    ~QQuickReload_c() override;

    // The QML folder of the source tree in development builds, else empty.
    static QString developmentSourceFolder();
    static void setRootSourcePath(const QString &path);
    static QString rootSourcePath();
    void setQmlFilePath(const QString &path) { m_qmlFilePath = path; }
    QString qmlFilePath() const { return m_qmlFilePath; }

public slots:
    void reload();

signals:
    void qmlReloaded();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_qmlFilePath;
};

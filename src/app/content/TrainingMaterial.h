#pragma once

#include "Seam.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSettings;
class Settings_c;

// The operator training material: the trainings of the current language
// (one folder each under the working training folder, described by its
// "training.ini": display name, page files, type, table of contents), the
// selected training with its current page and slide-show timing, and the
// training link (stored, rendered as a QR code image, classified as a link
// to the Tessary support service or not). Its own settings live in
// "TrainingMaterial.ini" (Settings_c with scratch: changes wait for save()).
// The training content itself is never written here. GUI thread only.
class TrainingMaterial_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint CurrentFile READ getCurrentFile WRITE setCurrentFile NOTIFY sig_FileChanged)
    Q_PROPERTY(uint NumberFiles READ getNumberFiles WRITE setNumberFiles NOTIFY sig_NumFilesChanged)
    Q_PROPERTY(bool TOCPresent READ getTOCPresent WRITE setTOCPresent NOTIFY sig_TOCChanged)
    Q_PROPERTY(QString initTraining READ getInitTraining WRITE setInitTraining NOTIFY sig_InitTrainingChanged)
    Q_PROPERTY(QString trainingLink READ getTrainingLink WRITE setTrainingLink NOTIFY sig_TrainingLinkChanged)
    Q_PROPERTY(QString trainingLinkImage READ getTrainingLinkImage NOTIFY sig_TrainingLinkChanged)
    Q_PROPERTY(bool trainingLinkExists READ getTrainingLinkExists NOTIFY sig_TrainingLinkChanged)
    Q_PROPERTY(bool isTrainImage READ getIsTrainImage NOTIFY sig_FileChanged)
    Q_PROPERTY(bool isTrainVideo READ getIsTrainVideo NOTIFY sig_FileChanged)
    Q_PROPERTY(bool isTessary READ getIsTessary NOTIFY sig_TrainingLinkChanged)
    Q_PROPERTY(uint fileTiming READ getFileTiming WRITE setFileTiming NOTIFY sig_FileTimingChanged)

public:
    enum enum_TrainingType { TRAIN_TYPE_UNDEFINED = 0, TRAIN_TYPE_IMAGE = 1, TRAIN_TYPE_VIDEO = 2 };
    Q_ENUM(enum_TrainingType)

    // The address of the Tessary support service when the shipped setting
    // does not name one.
    static const QString defaultTessaryAddress;
    // The shipped setting of the Tessary address: "Support/TessaryAddress"
    // of this file in the application's settings folder.
    static QString supportSettingsPath();

    // The services of later subsystems it reaches.
    struct Services
    {
        // The link application: calls save whenever the cloud asks for the
        // training settings to be saved (its sig_TrainingMaterial_Save), for
        // as long as context lives.
        Seam_c<void(QObject *context, std::function<void()> save)> watchLinkSave{
            "TrainingMaterial.watchLinkSave <- link application"};
    };

    explicit TrainingMaterial_c(QObject *parent = nullptr);
    ~TrainingMaterial_c() override;

    Services &services() { return m_services; }

    void init();

    uint getCurrentFile() const { return m_CurrentFile; }
    void setCurrentFile(uint file);
    uint getNumberFiles() const { return m_NumberFiles; }
    void setNumberFiles(uint count);
    bool getTOCPresent() const { return m_TOCPresent; }
    void setTOCPresent(bool present);
    QString getInitTraining() const { return m_SelectionName; }
    void setInitTraining(const QString &name);
    QString getTrainingLink() const { return m_TrainingLink; }
    void setTrainingLink(const QString &link);
    QString getTrainingLinkImage() const { return m_TrainingLinkImage; }
    bool getTrainingLinkExists();
    bool getIsTrainImage() const { return m_TrainingType == TRAIN_TYPE_IMAGE; }
    bool getIsTrainVideo() const { return m_TrainingType == TRAIN_TYPE_VIDEO; }
    bool getIsTessary() const;
    uint getFileTiming() const;
    void setFileTiming(uint seconds);
    QString tessaryAddress() const { return m_TessaryAddress; }

    void loadTrainingMaterials();
    void buildTrainingNames();
    void buildTableOfContents();

    Q_INVOKABLE void selectTraining(const QString &name);
    Q_INVOKABLE QString getCurrentTraining() const { return m_SelectionName; }
    Q_INVOKABLE void nextFile();
    Q_INVOKABLE void prevFile();
    Q_INVOKABLE QString getCurrentUrl() const;
    Q_INVOKABLE QString getName() const;
    Q_INVOKABLE QString getVersion() const;
    Q_INVOKABLE float getProgress() const;
    Q_INVOKABLE void selectTOCSection(const QString &entry);
    Q_INVOKABLE QStringList getListOfTrainingMaterial();
    Q_INVOKABLE QStringList getTableOfContents() const { return m_TOC; }
    Q_INVOKABLE bool getTrainingMaterialExist(bool configLocal) const;
    Q_INVOKABLE bool getTrainingMaterialExistUSB() const;
    Q_INVOKABLE bool getTrainingMaterialFeatureSupported() const;
    Q_INVOKABLE void save();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE bool modified() const;

public slots:
    void slot_LanguageChanged();
    void slot_SaveModified();

signals:
    void sig_FileChanged();
    void sig_NumFilesChanged();
    void sig_TOCChanged();
    void sig_TOCModelChanged();
    void sig_FileModelChanged();
    void sig_FileTimingChanged();
    void sig_InitTrainingChanged();
    void sig_TrainingLinkChanged();
    void sig_TrainingMaterialChanged();
    void sig_IsTrainImageChanged();
    void sig_IsTrainVideoChanged();

private:
    void closeTraining();
    QStringList pageFiles() const;
    static bool folderHasSubFolders(const QString &path);

    QString m_BasePath;
    QString m_Path;
    quint32 m_CurrentFile = 0;
    quint32 m_NumberFiles = 0;
    QSettings *mptr_Settings = nullptr;
    QStringList m_FileList;
    QStringList m_TrainingList;
    QStringList m_TOC;
    QString m_SelectionName;
    QString m_TrainingLink;
    QString m_TrainingLinkImage;
    quint32 m_TrainingType = TRAIN_TYPE_UNDEFINED;
    bool m_TOCPresent = false;
    Settings_c *m_ptrSettings = nullptr;
    QMap<QString, QString> m_DirMap;
    QString m_TessaryAddress;
    Services m_services;
};

extern TrainingMaterial_c TrainingMaterial;

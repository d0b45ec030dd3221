#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class BlackBoxDbItem;

// Between the parsers and the report writers: report placeholders, blackbox columns, test-run warnings and the
// number of blackbox records per outdoor unit.
class ReportDataDbHelper : public QObject
{
    Q_OBJECT

public:
    static ReportDataDbHelper *instance(QObject *parent = nullptr);
    ~ReportDataDbHelper() override;

    void setReportData(const QString &placeholder, const QString &text);
    void setReportData(const QString &placeholder, double value);
    void setReportData(const QString &placeholder, int value);
    QMap<QString, QString> reportDataMap() const;
    void clearReportData();

    void addItrWarning(const QString &text);
    QStringList itrWarnings() const;

    void setReportParameter(int count);
    int reportParameter() const;

    // kind: 0 temperature, 1 pressure (kPa), 2 temperature difference, else a plain number.
    static QString formatValue(double value, int kind);

    void addBBItem(int key, const QString &name, int kind);
    void addBBItem(int key, const QString &name, int kind, int keyOffset);
    void insertBBValue(int key, int odu, int row, const QString &text);
    void insertBBValue(int key, int odu, int row, const QString &text, int keyOffset);
    BlackBoxDbItem *bbItem(int key) const;
    int bbItemCount() const;
    void removeBBItems(int key);
    void clearBBItems();
    QStringList bbColumnNames() const;
    QStringList bbRowValues(int row) const;

private:
    explicit ReportDataDbHelper(QObject *parent);

    QMap<int, BlackBoxDbItem *> m_bbItems;
    QMap<QString, QString> m_reportData;
    int m_reportParameter = 17;
    QStringList m_itrWarnings;
};

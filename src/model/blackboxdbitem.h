#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// One column of the plant's blackbox history: its title and the recorded values of the master outdoor unit and
// up to three slaves, row by row. The kind decides how it is laid out in the viewer and the blackbox file.
class BlackBoxDbItem : public QObject
{
    Q_OBJECT

public:
    // 0: one column, the master's value; -1: one column per configured unit; -2: one column with every
    // configured unit's value.
    enum Kind
    {
        MasterOnly = 0,
        PerUnit = -1,
        AllUnitsInOne = -2,
    };

    BlackBoxDbItem(const QString &name, int kind);

    QString name() const { return m_name; }
    int kind() const { return m_kind; }

    void insertValue(int odu, int row, const QString &text);
    QString value(int odu, int row) const;
    QStringList valuesAt(int row) const;
    QStringList columnNames() const;

private:
    static constexpr int kUnits = 4;
    // Units configured now, from Settings::odu (outdoor units minus one).
    static int configuredUnits();

    QString m_name;
    QStringList m_values[kUnits]; // master, slave 1, slave 2, slave 3
    int m_kind;
};

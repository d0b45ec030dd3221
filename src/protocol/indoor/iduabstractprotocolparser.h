#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Base of the indoor-unit sub-parsers that the outdoor-unit parsers own and feed.
class IDUAbstractProtocolParser : public QObject
{
    Q_OBJECT

public:
    explicit IDUAbstractProtocolParser(QObject *parent = nullptr);
    ~IDUAbstractProtocolParser() override;

public slots:
    // Restores one recorded IDU row into the stores.
    virtual void onParsingFromSavedata(QString type, QByteArray row);
};

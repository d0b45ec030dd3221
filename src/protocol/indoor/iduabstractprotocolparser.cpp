#include "protocol/indoor/iduabstractprotocolparser.h"

IDUAbstractProtocolParser::IDUAbstractProtocolParser(QObject *parent) : QObject(parent) {}

IDUAbstractProtocolParser::~IDUAbstractProtocolParser() = default;

void IDUAbstractProtocolParser::onParsingFromSavedata(QString, QByteArray) {}

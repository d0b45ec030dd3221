#pragma once

#include <QList>
#include <QString>

#include <functional>

class AbstractProtocolParser;
class QObject;

// The type table behind AbstractProtocolParser::createProtocolParser: which parser class speaks the protocol
// of each product family and generation. The table lists every protocol type the program knows; a family's
// class takes part as soon as its header is included by protocolparserfactory.cpp. Types whose class is not
// built in, and every type outside the table, get the auto-detecting DefaultProtocolParser.
class ProtocolParserFactory
{
public:
    // The cycle view is a widget and the core knows none: the GUI installs this hook, which passes the protocol
    // type to the cycle view when one exists and does nothing otherwise.
    using CycleViewHook = std::function<void(int protocolType)>;
    static void setCycleViewHook(CycleViewHook hook);
    static void notifyCycleView(int protocolType);

    // Every protocol type of the table, in table order.
    static QList<int> protocolTypes();
    // The class the table names for the type; "DefaultProtocolParser" for a type outside the table.
    static QString parserClassName(int protocolType);
    // Whether the class of that type is built in; false means its types fall back to DefaultProtocolParser.
    static bool isParserClassBuilt(int protocolType);

    // Constructs the parser of the type as a child of parent, without touching Settings, unit conversion or
    // the cycle view (createProtocolParser does those).
    static AbstractProtocolParser *construct(int protocolType, QObject *parent);

    ProtocolParserFactory() = delete;
};

#include "protocol/protocolparserfactory.h"

#include "model/modelutil.h"
#include "model/settings.h"
#include "model/unitconversioncontroller.h"
#include "protocol/abstractprotocolparser.h"
#include "protocol/defaultprotocolparser.h"

// Family parsers built into the program: one include per class. A class of the table below whose header is
// not included here does not exist yet, and its protocol types are served by DefaultProtocolParser.
#include "protocol/vrf/avex5protocolparser.h"

#include <QPointer>

#include <iterator>
#include <type_traits>

// protocol type(s) -> parser class. One row per class; a class serving several types lists them all.
#define OSTREL_PARSER_TABLE(ROW)                                                                                       \
    ROW(Avex4ProtocolParser, 1)                                                                                        \
    ROW(GHP2ProtocolParser, 7)                                                                                         \
    ROW(Fenta4ProtocolParser, 20)                                                                                      \
    ROW(Fenta4AProtocolParser, 21)                                                                                     \
    ROW(Fenta4NorlaProtocolParser, 25)                                                                                 \
    ROW(Fenta5NorlaProtocolParser, 28)                                                                                 \
    ROW(Fenta5ProtocolParser, 29)                                                                                      \
    ROW(Norla4ProtocolParser, 30)                                                                                      \
    ROW(GHP3ProtocolParser, 41, 1006, 1007)                                                                            \
    ROW(GHPHybridProtocolParser, 46)                                                                                   \
    ROW(KestraSProtocolParser, 50)                                                                                     \
    ROW(KestraSHRProtocolParser, 51, 55, 56, 57)                                                                       \
    ROW(KestraSHSProtocolParser, 59)                                                                                   \
    ROW(ChillerDOVFentaProtocolParser, 60)                                                                             \
    ROW(SlimCombiProtocolParser, 80, 85)                                                                               \
    ROW(AvexCDUProtocolParser, 86)                                                                                     \
    ROW(AvexCombiProtocolParser, 100, 1011)                                                                            \
    ROW(KestraMProtocolParser, 110)                                                                                    \
    ROW(Avex4PlusProtocolParser, 129)                                                                                  \
    ROW(Avex5ProtocolParser, 130, 1001, 1002, 1003)                                                                    \
    ROW(Avex5TBProtocolParser, 135)                                                                                    \
    ROW(SystemBoiler2ndProtocolParser, 140)                                                                            \
    ROW(SPK2ProtocolParser, 144, 145, 1004, 1005)                                                                      \
    ROW(Norla5ProtocolParser, 150)                                                                                     \
    ROW(Norla5TBProtocolParser, 155)                                                                                   \
    ROW(GHPMProtocolParser, 1010)                                                                                      \
    ROW(FentaPemoProtocolParser, 1012)                                                                                 \
    ROW(Fenta2ProtocolParser, 1013)                                                                                    \
    ROW(Fenta2NorlaProtocolParser, 1014)                                                                               \
    ROW(Avex3ProtocolParser, 1015)                                                                                     \
    ROW(Norla3ProtocolParser, 1016)                                                                                    \
    ROW(SinglePressureProtocolParser, 1017)                                                                            \
    ROW(CondensingProtocolParser, 1018, 1019, 1023)                                                                    \
    ROW(SplitMonoblocProtocolParser, 1020)                                                                             \
    ROW(PemoProtocolParser, 1021)                                                                                      \
    ROW(PemoAWHPProtocolParser, 1022)                                                                                  \
    ROW(SingleTempProtocolParser, 1024, 1028)                                                                          \
    ROW(ResidenceProtocolParser, 1025)                                                                                 \
    ROW(CombiProtocolParser, 1027)                                                                                     \
    ROW(HybridMultiProtocolParser, 1029)                                                                               \
    ROW(ChillerTurboGen2ProtocolParser, 1030)                                                                          \
    ROW(ChillerTurbo2CompProtocolParser, 1031)                                                                         \
    ROW(ChillerDOVAvex2ProtocolParser, 1032)                                                                           \
    ROW(Avex2ProtocolParser, 1033)                                                                                     \
    ROW(Avex2MSProtocolParser, 1034)

// Declares every class of the table, so a row can name a class whose header is not included.
#define OSTREL_DECLARE_PARSER(cls, ...) class cls;
OSTREL_PARSER_TABLE(OSTREL_DECLARE_PARSER)
#undef OSTREL_DECLARE_PARSER

namespace {

using Creator = AbstractProtocolParser *(*)(int protocolType, QObject *parent);

// A class counts as built in when its definition is visible here, i.e. its header is included above.
// The check lives in this file only, so it sees the same includes wherever it is instantiated.
template <typename T, typename = void> struct IsDefined : std::false_type
{
};
template <typename T> struct IsDefined<T, std::void_t<decltype(sizeof(T))>> : std::true_type
{
};

template <typename T> AbstractProtocolParser *constructParser(int protocolType, QObject *parent)
{
    return new T(protocolType, parent);
}

template <typename T> constexpr Creator creatorOf()
{
    if constexpr (IsDefined<T>::value)
        return &constructParser<T>;
    else
        return nullptr;
}

struct ParserRow
{
    const char *className;
    Creator create;
    int types[4]; // unused places are 0, which no row serves
};

#define OSTREL_PARSER_ROW(cls, ...) {#cls, creatorOf<cls>(), {__VA_ARGS__}},
const ParserRow kParserRows[] = {OSTREL_PARSER_TABLE(OSTREL_PARSER_ROW)};
#undef OSTREL_PARSER_ROW

const ParserRow *rowOf(int protocolType)
{
    if (protocolType == 0)
        return nullptr;
    for (const ParserRow &row : kParserRows) {
        for (int type : row.types) {
            if (type == protocolType)
                return &row;
        }
    }
    return nullptr;
}

ProtocolParserFactory::CycleViewHook &cycleViewHook()
{
    static ProtocolParserFactory::CycleViewHook hook;
    return hook;
}

// The current parser and the protocol type it was made for. The type is kept as well because a type whose
// family falls back gets a parser reporting 0, and asking again for that type must not replace it each time.
// Guarded, so a parser deleted with its parent is not handed out afterwards.
struct CurrentParser
{
    QPointer<AbstractProtocolParser> parser;
    int requestedType = -1;
};

CurrentParser &currentParser()
{
    static CurrentParser current;
    return current;
}

} // namespace

void ProtocolParserFactory::setCycleViewHook(CycleViewHook hook)
{
    cycleViewHook() = std::move(hook);
}

void ProtocolParserFactory::notifyCycleView(int protocolType)
{
    // A type that names no product leaves the diagram as it was.
    if (protocolType == 0 || protocolType == -1)
        return;
    if (cycleViewHook())
        cycleViewHook()(protocolType);
}

QList<int> ProtocolParserFactory::protocolTypes()
{
    QList<int> types;
    for (const ParserRow &row : kParserRows) {
        for (int type : row.types) {
            if (type != 0)
                types << type;
        }
    }
    return types;
}

QString ProtocolParserFactory::parserClassName(int protocolType)
{
    const ParserRow *row = rowOf(protocolType);
    return QLatin1String(row ? row->className : DefaultProtocolParser::staticMetaObject.className());
}

bool ProtocolParserFactory::isParserClassBuilt(int protocolType)
{
    const ParserRow *row = rowOf(protocolType);
    return row && row->create;
}

AbstractProtocolParser *ProtocolParserFactory::construct(int protocolType, QObject *parent)
{
    const ParserRow *row = rowOf(protocolType);
    if (row && row->create)
        return row->create(protocolType, parent);
    return new DefaultProtocolParser(parent);
}

AbstractProtocolParser *AbstractProtocolParser::createProtocolParser(int protocolType, QObject *parent)
{
    Settings *settings = Settings::instance();
    // During playback the recording's units stay the source units.
    if (settings->saveDataStatus() != settings::savedata::E_SAVEDATA_PLAYBACK)
        UnitConversionController::instance()->setSourceUnits(0, 0, 0, 0);
    ModelUtil::instance()->setProductAndPet(protocolType);
    ProtocolParserFactory::notifyCycleView(protocolType);
    settings->setProtocolType(protocolType);
    return ProtocolParserFactory::construct(protocolType, parent);
}

AbstractProtocolParser *AbstractProtocolParser::instance(int protocolType, QObject *parent)
{
    CurrentParser &current = currentParser();
    if (current.parser && (current.parser->protocolType() == protocolType || current.requestedType == protocolType))
        return current.parser;
    if (current.parser) {
        // Callers may still be inside the old parser's slots; it goes when control is back in the event loop.
        current.parser->deleteLater();
        current.parser.clear();
    }
    current.parser = createProtocolParser(protocolType, parent);
    current.requestedType = protocolType;
    return current.parser;
}

AbstractProtocolParser *AbstractProtocolParser::getInstance()
{
    return currentParser().parser;
}

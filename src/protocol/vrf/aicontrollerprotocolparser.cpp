/*
 * Keeps one lazily created, replaceable engine in a file-level pointer; the base engine's packet
 * builder returns an empty packet.
 */
#include "protocol/vrf/aicontrollerprotocolparser.h"

namespace {
AIControllerProtocolParser *gEngine = nullptr;
}

AIControllerProtocolParser::AIControllerProtocolParser(QObject *parent) : QObject(parent) {}

AIControllerProtocolParser::~AIControllerProtocolParser()
{
    // Clears the pointer only for the registered engine, so instance() builds a new one rather
    // than returning a deleted object.
    if (gEngine == this)
        gEngine = nullptr;
}

AIControllerProtocolParser *AIControllerProtocolParser::instance()
{
    if (!gEngine)
        gEngine = new AIControllerProtocolParser;
    return gEngine;
}

void AIControllerProtocolParser::setInstance(AIControllerProtocolParser *engine)
{
    if (gEngine == engine)
        return;
    AIControllerProtocolParser *old = gEngine;
    gEngine = engine;
    // The old engine is deleted after the swap, so its destructor finds it is no longer
    // registered.
    delete old;
}

QByteArray AIControllerProtocolParser::makeTxPacket()
{
    return {};
}

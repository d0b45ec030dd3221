#pragma once

#include <QByteArray>

#include "protocol/abstractprotocolparser.h"

class QTimer;

// The parser in use before the product is known. It listens to the plant at the baud rate at which the link
// is open and reports through parsingError: 0 when the plant is recognised (with the product and the unit
// counts where the reply carries them), 2 or 3 when nothing usable came at this rate, so the protocol check
// moves to the next rate, 4 for an indoor-side rate at which no indoor traffic can be read. It sends no
// requests of its own except the speed-find probes of the base on an indoor-side link at 9600 baud.
class DefaultProtocolParser : public AbstractProtocolParser
{
    Q_OBJECT

public:
    // How long one rate is listened to without a usable frame before the parser gives it up.
    static constexpr int kGiveUpMs = 3000;
    // Receptions without a usable frame once every speed-find probe is out, or checked frames that are not a
    // product-information reply, after which the rate is given up at once.
    static constexpr int kParsingFailLimit = 20;
    static constexpr int kProductFailLimit = 20;
    // More than this in the receive buffer is garbage; the oldest bytes go.
    static constexpr int kMaxBufferSize = 4096;

    explicit DefaultProtocolParser(QObject *parent = nullptr);
    ~DefaultProtocolParser() override;

    void enableMenu() override {}
    void initialize() override {}
    void getGraphItemList() override {}
    void initODUControlItemList() override {}
    void sendTxData() override {}
    void updateIduInfoFromSavedata(const QString &, const QByteArray &) override {}

    void parsingIduData(const QByteArray &data);
    void parsingOduData(const QByteArray &data);
    // Product code of a product-information reply, or -1; stores the unit counts the reply carries.
    int readProductCode(const QByteArray &frame);
    void resetDetection();

    int parsingFailCount() const { return parsing_fail_count_; }
    int productFailCount() const { return product_fail_count_; }
    int bufferedByteCount() const { return mDataBuffer.size(); }
    // True from a report until the link is opened again or the rate or connection place changes; bytes that
    // arrive meanwhile (late bytes of the closed link) are ignored.
    bool isDetectionFinished() const { return mFinished; }
    bool isGiveUpTimerActive() const;

public slots:
    void onParsing(QByteArray data) override;
    void onRequestTxData(int txType) override;
    void onParsingFromSavedata(QString, QByteArray) override {}

private:
    QByteArray extractStxFrame();
    void recogniseProduct(const QByteArray &frame, bool *recognised);
    void reportDetected();
    void reportFailure(ParsingError error);
    void checkFailLimits();
    void onGiveUpTimeout();
    void restartTrial();
    void onLinkOpened();
    void onLinkClosed();

    QByteArray mDataBuffer;
    int parsing_fail_count_ = 0;
    int product_fail_count_ = 0;

    QTimer *mGiveUpTimer = nullptr;
    int mProductFailsAtLastTimeout = 0;
    bool mLinkOpen = false;
    bool mFinished = false;
};

#pragma once

#include <QWidget>

class ConnectionSettingModelView;
class LoadingView;
class SlidingStackedWidget;

// The connection wizard. Its pages live on a sliding stack: the link-kind page for the life of the wizard,
// every other page built when it is needed and deleted once the stack has slid below it. Pages only emit
// signals; the scene decides what comes next, hands the protocol check to the main widget and keeps the
// connection profile (restored into Settings at construction, written on confirm).
class ConnectionSettingScene : public QWidget
{
    Q_OBJECT

public:
    // Results of a protocol check, as the main widget reports them.
    enum CheckResult
    {
        CheckFound = 0,
        CheckTimeout = 1,
        CheckNotFound = 2,
    };

    // Highest counts a stored profile may bring back; larger values are clamped on load.
    static constexpr int kMaxOduIndex = 3;
    static constexpr int kMaxIduCount = 64;
    static constexpr int kMaxHruCount = 16;

    explicit ConnectionSettingScene(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~ConnectionSettingScene() override;

    // The page stack, for whoever needs to follow the slides (the main widget's tests, screenshots).
    SlidingStackedWidget *pageStack() const { return m_stack; }
    bool isLoadingViewVisible() const;

signals:
    void showDebuggingView();
    void checkedProtocol();
    void connectionDone();
    void cancel();
    bool checkAndNoticeDisconnect();
    void closeDialog();

public slots:
    void onCheckedProtocolComplete(int result);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *createModuleView();
    QWidget *createComPortView();
    QWidget *createComPortListView();
    QWidget *createBaudrateView();
    QWidget *createConnectPlaceView();
    QWidget *createCheckStatusView();
    QWidget *createModelView();
    QWidget *createModelTypeView();
    QWidget *createPetNameView();
    QWidget *createOduView();
    QWidget *createRefrigerantView();

    void pushPage(QWidget *page);
    void back();
    void onAnimationFinished();
    void onModuleViewNext();
    void startProtocolCheck();
    void onModelViewConfirmed(ConnectionSettingModelView *view);
    void showResultBox(const QString &title, const QString &text);

    void loadConnectionSettings();
    void loadSiteInfo();
    void saveConnectionSettings();
    void showLoadingView();
    void hideLoadingView();

    SlidingStackedWidget *m_stack = nullptr;
    LoadingView *m_loadingView = nullptr;
};

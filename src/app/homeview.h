#pragma once

#include <QWidget>

// The start screen: data monitoring, data loading and the trouble-shooting guide. It only signals; the main
// widget decides where each button leads. The variants hold the desktop and the phone-sized layout.
class HomeView : public QWidget
{
    Q_OBJECT

public:
    // The one home view, created on the first call with parent (landscape on a desktop); later calls return it
    // and ignore the argument.
    static HomeView *instance(QWidget *parent = nullptr);
    ~HomeView() override;

    // The version the self-update check compares with, and its release date.
    static constexpr const char *kVersion = "1.1.3";
    static constexpr const char *kReleaseDate = "22.01.04";

signals:
    void clickedMonitoring();
    void onClickTroubleShooting();
    void onClickDataLoading();

protected:
    explicit HomeView(QWidget *parent = nullptr);
    // Lets the style sheet's border image paint on this plain widget.
    void paintEvent(QPaintEvent *event) override;
};

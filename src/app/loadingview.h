#pragma once

#include <QPixmap>
#include <QWidget>

class QTimer;

// A busy overlay: a translucent black veil over the owner's scene with a spinning image in its middle.
// The owner sets its geometry and shows and hides it; the spinner turns only while it is shown.
class LoadingView : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingView(QWidget *parent = nullptr);

    // Position of the spinner, 0..19; the image is drawn turned by counter() x 18 degrees.
    int counter() const { return m_counter; }
    bool isSpinning() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onTick();

    QPixmap m_image;
    QTimer *m_tickTimer = nullptr;
    int m_counter = 0;
};

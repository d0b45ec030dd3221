#pragma once

#include <QWidget>

// A white panel that reports every mouse press inside it as clicked() and then takes the keyboard focus.
// The wizard pages use it for their clickable rows.
class MouseEventView : public QWidget
{
    Q_OBJECT

public:
    explicit MouseEventView(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

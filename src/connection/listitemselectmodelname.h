#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class listItemSelectModelName;
}

// One row of a model list: the name on the left, a check mark on the right. A press anywhere on the row,
// or a click on its check box, reports clicked().
class listItemSelectModelName : public QWidget
{
    Q_OBJECT

public:
    explicit listItemSelectModelName(QWidget *parent = nullptr);
    ~listItemSelectModelName() override;

    void setChecked(bool checked);
    bool isChecked() const;
    QString text() const;
    void setText(const QString &text);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::listItemSelectModelName *ui;
};

#pragma once

#include <QIntValidator>

// An integer validator that refuses a keystroke as soon as the number can no longer come into range,
// instead of letting the field hold an out-of-range value until it loses focus.
class HarshIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    HarshIntValidator(int bottom, int top, QObject *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
};

#include "app/harshintvalidator.h"

HarshIntValidator::HarshIntValidator(int bottom, int top, QObject *parent) : QIntValidator(bottom, top, parent) {}

QValidator::State HarshIntValidator::validate(QString &input, int &pos) const
{
    const State state = QIntValidator::validate(input, pos);
    if (state != Intermediate)
        return state;

    // Not a number (empty, a lone sign) counts as 0.
    bool ok = false;
    qint64 value = locale().toLongLong(input, &ok);
    if (!ok)
        value = 0;

    if (value <= 0)
        return value < bottom() ? Invalid : Intermediate;
    if (value <= top())
        return Intermediate;
    // Above the top: only a range that could still hold the negative leaves room to type a sign.
    return -value < bottom() ? Invalid : Intermediate;
}

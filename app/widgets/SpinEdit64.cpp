/*
 * Keeps a 64-bit number in step with the text of a spin box. Typing, stepping and setValue all end
 * in value_, and valueChanged is emitted only when that number changes. Text that is no number
 * within the range leaves value_ alone until editing finishes.
 */
#include "SpinEdit64.h"

#include <QLineEdit>

#include <algorithm>

SpinEdit64::SpinEdit64(QWidget* parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QString::number(value_));
    connect(this, &QAbstractSpinBox::editingFinished, this, &SpinEdit64::takeText);
    // textEdited reports typing but not setText, so setValue never re-enters this handler.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        bool ok = false;
        const qint64 typed = text.toLongLong(&ok);
        if (ok && typed >= minimum_ && typed <= maximum_ && typed != value_) {
            value_ = typed;
            emit valueChanged(value_);
        }
    });
}

void SpinEdit64::setValue(qint64 value)
{
    value = std::clamp(value, minimum_, maximum_);
    // Rewritten even when the number is unchanged, so a typed "007" becomes "7".
    lineEdit()->setText(QString::number(value));
    if (value == value_)
        return;
    value_ = value;
    emit valueChanged(value_);
}

void SpinEdit64::setRange(qint64 minimum, qint64 maximum)
{
    minimum_ = minimum;
    // std::clamp needs ordered bounds: a range of 5 to 2 becomes 5 to 5.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void SpinEdit64::stepBy(int steps)
{
    // Saturating: the ends of the range never wrap or overflow.
    const qint64 room = steps > 0 ? maximum_ - value_ : value_ - minimum_;
    // Widened before the negation because the lowest int has no positive counterpart. Ten steps up
    // from 95 with a maximum of 99 move by 4.
    const qint64 by = std::min<qint64>(room, steps > 0 ? steps : -qint64(steps));
    setValue(steps > 0 ? value_ + by : value_ - by);
}

QValidator::State SpinEdit64::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    bool ok = false;
    const qint64 typed = input.toLongLong(&ok);
    if (!ok || input.startsWith(QLatin1Char('+')) || input.contains(QLatin1Char(' ')))
        return QValidator::Invalid;
    if (typed > maximum_)
        return QValidator::Invalid;
    // With 10 to 99, "5" may still grow into "50".
    return typed < minimum_ ? QValidator::Intermediate : QValidator::Acceptable;
}

void SpinEdit64::fixup(QString& input) const
{
    input = QString::number(value_);
}

QAbstractSpinBox::StepEnabled SpinEdit64::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (value_ < maximum_)
        enabled |= StepUpEnabled;
    if (value_ > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit64::takeText()
{
    bool ok = false;
    const qint64 typed = lineEdit()->text().toLongLong(&ok);
    setValue(ok ? typed : value_);
}

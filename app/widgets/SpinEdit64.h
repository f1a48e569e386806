#pragma once
// A spin box over 64-bit whole numbers: the sequence number of the file-name
// template runs up to 99999999999, beyond what QSpinBox holds.
#include <QAbstractSpinBox>

class SpinEdit64 : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit64(QWidget* parent = nullptr);

    qint64 value() const { return value_; }
    void setValue(qint64 value);
    void setRange(qint64 minimum, qint64 maximum);
    qint64 minimum() const { return minimum_; }
    qint64 maximum() const { return maximum_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    void valueChanged(qint64 value);

protected:
    StepEnabled stepEnabled() const override;

private:
    void takeText();

    qint64 value_ = 0;
    qint64 minimum_ = 0;
    qint64 maximum_ = 99;
};

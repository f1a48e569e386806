#pragma once
// Answers every modal dialog of type T that opens while this object lives,
// and counts them; other dialogs are left alone. The answer must close the
// dialog.
#include <QApplication>
#include <QTimer>

#include <functional>

template <typename T>
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(T*)> answer) : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog) {
                ++count_;
                answer_(dialog);
            }
        });
        timer_.start(10);
    }

    int Count() const { return count_; }

private:
    std::function<void(T*)> answer_;
    QTimer timer_;
    int count_ = 0;
};

#pragma once
// Priority queue yielding the largest priority first. Positions count from 1; the tie
// rules are part of the engine's output: equal priorities never rise past their parent,
// and of two equal children the left one rises.
#include "imgbase/arrays/narray.h"

template <class T, int Variant = 1>
class heap {
public:
    struct Item {
        double priority = 0.0;
        T object{};
    };
    arrays::narray<Item> data;

    int64_t length() const { return data.length(); }

    void insert(const T &object, double priority)
    {
        data.push(Item{priority, object});
        int64_t n = data.length();
        Item fresh = std::move(at(n));
        while (n > 1 && at(n / 2).priority < priority) {
            at(n) = std::move(at(n / 2));
            n /= 2;
        }
        at(n) = std::move(fresh);
    }

    T extract_max()
    {
        if (data.length() < 1)
            arrays::fail("OCR\\imgbase\\arrays\\heap.h: assertion failed data.length()>=1");
        if (data.length() > 1)
            std::swap(at(1), at(data.length()));
        T top = std::move(data.pop().object);
        sift_down(1);
        return top;
    }

private:
    Item &at(int64_t position) { return data[position - 1]; }

    void sift_down(int64_t p)
    {
        int64_t n = data.length();
        for (;;) {
            int64_t winner = p;
            if (2 * p <= n && at(2 * p).priority > at(winner).priority)
                winner = 2 * p;
            if (2 * p + 1 <= n && at(2 * p + 1).priority > at(winner).priority)
                winner = 2 * p + 1;
            if (winner == p)
                return;
            std::swap(at(p), at(winner));
            p = winner;
        }
    }
};

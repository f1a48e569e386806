#pragma once
// Priority queue yielding the largest priority first. Positions count from 1; the tie
// rules are part of the engine's output: equal priorities never rise past their parent,
// and of two equal children the left one rises. A queue whose priorities are floats keeps
// them as floats: half the size, the same order.
#include "imgbase/arrays/narray.h"

template <class T, int Variant = 1, class Priority = double>
class heap {
public:
    struct Item {
        Priority priority = 0;
        T object{};
    };
    arrays::narray<Item> data;

    int64_t length() const { return data.length(); }

    void insert(const T &object, Priority priority)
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

    // The sinking item is held aside and written once, where it stops.
    void sift_down(int64_t p)
    {
        const int64_t n = data.length();
        if (p > n)
            return;
        Item sinking = std::move(at(p));
        for (;;) {
            int64_t winner = p;
            Priority best = sinking.priority;
            if (2 * p <= n && at(2 * p).priority > best) {
                winner = 2 * p;
                best = at(winner).priority;
            }
            if (2 * p + 1 <= n && at(2 * p + 1).priority > best)
                winner = 2 * p + 1;
            if (winner == p)
                break;
            at(p) = std::move(at(winner));
            p = winner;
        }
        at(p) = std::move(sinking);
    }
};

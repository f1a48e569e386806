#pragma once
// Reference-counted pointer. Counts are plain integers: every engine object belongs to
// the one thread that made it. A count outside [0, 10,000,000] means memory corruption
// and ends the process.
#include <cstdlib>
#include <utility>

namespace arrays {

template <class T>
class counted {
public:
    counted() = default;
    counted(const counted &other) : cell_(other.cell_) { acquire(); }
    counted(counted &&other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
    ~counted() { release(); }

    counted &operator=(const counted &other)
    {
        if (cell_ != other.cell_) {
            TC *old = cell_;
            cell_ = other.cell_;
            acquire();
            release_cell(old);
        }
        return *this;
    }
    counted &operator=(counted &&other) noexcept
    {
        if (this != &other) {
            release();
            cell_ = std::exchange(other.cell_, nullptr);
        }
        return *this;
    }

    // Dereferencing a null pointer first gives it a fresh default object.
    T &operator*() const { return cell()->object; }
    T *operator->() const { return &cell()->object; }

    bool isnull() const { return cell_ == nullptr; }
    int refcount() const { return cell_ ? cell_->count : 0; }
    void drop()
    {
        release();
        cell_ = nullptr;
    }

private:
    struct TC {
        T object{};
        int count = 1;
    };
    mutable TC *cell_ = nullptr;

    static void check(const TC *c)
    {
        if (c->count > 10000000 || c->count < 0)
            std::abort();
    }
    TC *cell() const
    {
        if (!cell_)
            cell_ = new TC();
        else
            check(cell_);
        return cell_;
    }
    void acquire()
    {
        if (cell_) {
            check(cell_);
            cell_->count++;
        }
    }
    static void release_cell(TC *c)
    {
        if (!c)
            return;
        check(c);
        if (--c->count == 0)
            delete c;
    }
    void release() { release_cell(cell_); }
};

} // namespace arrays

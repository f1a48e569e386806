/*
 * Pins down the behaviour of the array containers and their companions: growth and reuse of
 * buffers, index checks, rectangle arithmetic, the heap, the sorts and the owning pointers. Many
 * tests are tables in which each row holds an input and its exact outcome, down to the text of the
 * exception, which thrown_text() returns as a string. The order of equal elements in heap and sort
 * is fixed as well, because code that uses them gives different results when ties fall
 * differently.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "imgbase/arrays/autodel.h"
#include "imgbase/arrays/counted.h"
#include "imgbase/arrays/heap.h"
#include "imgbase/arrays/narray-util.h"
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/page_buffer.h"
#include "imgbase/arrays/quicksort.h"
#include "imgbase/arrays/rectangle.h"

using namespace arrays;

using fixtures::thrown_text;

namespace {


// Builds a rank-one array by pushing, so its length equals that of the vector.
intarray ints(const std::vector<int> &values)
{
    intarray a;
    for (int v : values)
        a.push(v);
    return a;
}

// Copies in storage order whatever the rank, so a 2-d array comes out column by column.
std::vector<int> values(const intarray &a)
{
    return std::vector<int>(a.begin(), a.end());
}

} // namespace

TEST(NArray, NewArrayIsEmptyRankOne)
{
    intarray a;
    EXPECT_EQ(a.rank(), 1);
    EXPECT_EQ(a.dim(0), 0);
    EXPECT_EQ(a.length(), 0);
    // An empty array holds no buffer at all.
    EXPECT_EQ(a.data, nullptr);
}

TEST(NArray, ListGrowthAndClearKeepsBuffer)
{
    intarray a;
    std::vector<int64_t> capacities;
    for (int i = 0; i < 20; i++) {
        a.push(i);
        // Notes the capacity each time it changes. From 2 on, each step is one and a half times
        // the last plus one, rounded down: 7 gives 11, and 11 gives 17.
        if (capacities.empty() || capacities.back() != a.allocated)
            capacities.push_back(a.allocated);
    }
    EXPECT_EQ(capacities, (std::vector<int64_t>{2, 4, 7, 11, 17, 26}));
    // clear() resets the length but not the allocation, so the next push must land in the same
    // buffer.
    int *buffer = a.data;
    a.clear();
    EXPECT_EQ(a.length(), 0);
    EXPECT_EQ(a.allocated, 26);
    a.push(5);
    EXPECT_EQ(a.data, buffer);
    EXPECT_EQ(a.pop(), 5);
    EXPECT_EQ(thrown_text([&] { a.pop(); }), "pop of empty list");
}

TEST(NArray, LargeListsKeepEveryElementAsTheyGrow)
{
    // Past 1 MB a list moves to pages of its own and then grows there without
    // copying: every element pushed must still be in place, for plain values
    // and for boxes alike.
    rectarray boxes;
    intarray numbers;
    const int n = 400000; // 6.4 MB of boxes
    for (int i = 0; i < n; i++) {
        boxes.push(rectangle(i, -i, i + 1, i % 7));
        numbers.push(i * 3);
    }
    ASSERT_EQ(boxes.length(), n);
    ASSERT_GE(uint64_t(boxes.allocated) * sizeof(rectangle), page_buffer_threshold);
    // Mismatches are counted and checked once, so a broken buffer gives one failure and not
    // hundreds of thousands.
    int wrong = 0;
    for (int i = 0; i < n; i++)
        wrong += !(boxes[i] == rectangle(i, -i, i + 1, i % 7)) + (numbers[i] != i * 3);
    EXPECT_EQ(wrong, 0);
    // A copy is independent of the grown buffer.
    rectarray copy = boxes;
    // Overwrites the original after the copy was made; the copy must still hold the old first box.
    boxes[0] = rectangle();
    EXPECT_EQ(copy[0], rectangle(0, 0, 1, 0));
    EXPECT_EQ(copy[n - 1], rectangle(n - 1, 1 - n, n, (n - 1) % 7));
}

TEST(PageMemory, LiveBlocksNeverShareBytesAndKeepTheirAlignment)
{
    // Every block is filled with a byte value of its own. If two live blocks overlapped, the later
    // fill would leave foreign bytes in the earlier one, which the count at the end finds.
    PageMemory memory;
    // Sizes of every class, from the smallest to a mapping of its own, and
    // alignments beyond what the blocks of a region share, cut between them.
    struct Request {
        std::size_t size, alignment;
    };
    const std::vector<Request> requests = {{1, 8},   {16, 8},    {24, 64},    {17, 8},      {100, 8},
                                           {40, 256}, {4096, 8}, {70000, 8}, {600000, 8}, {3u << 20, 8}};
    struct Block {
        unsigned char *start;
        Request request;
        unsigned char mark;
    };
    std::vector<Block> live;
    // Four passes over ten requests use the marks 1 to 40, so the byte does not wrap and no two
    // blocks share a mark.
    unsigned char mark = 0;
    auto take = [&](const Request &r) {
        auto *start = static_cast<unsigned char *>(memory.allocate(r.size, r.alignment));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % r.alignment, 0u) << r.size << " bytes";
        std::fill_n(start, r.size, ++mark);
        live.push_back({start, r, mark});
    };
    for (int round = 0; round < 3; round++)
        for (const Request &r : requests)
            take(r);
    // Every other block goes back and is handed out again among new ones.
    std::vector<Block> kept;
    // A round has ten requests, an even number, so the same five kinds are given back from all
    // three rounds. Size and alignment are passed exactly as they were at allocation.
    for (std::size_t k = 0; k < live.size(); k++) {
        if (k % 2 == 0)
            memory.deallocate(live[k].start, live[k].request.size, live[k].request.alignment);
        else
            kept.push_back(live[k]);
    }
    // Has to come before the new requests, which append to live. Freed blocks must be gone from
    // the list, because their bytes may now belong to a new block with another mark.
    live = kept;
    for (const Request &r : requests)
        take(r);
    int overwritten = 0;
    for (const Block &b : live)
        overwritten +=
            int(std::count_if(b.start, b.start + b.request.size, [&](unsigned char v) { return v != b.mark; }));
    EXPECT_EQ(overwritten, 0);
    // Hands back what is still live before the PageMemory object goes out of scope.
    for (const Block &b : live)
        memory.deallocate(b.start, b.request.size, b.request.alignment);
}

TEST(NArray, GrowingAfterShrinkReallocatesByTotal)
{
    // A kept buffer keeps its contents; a fresh one holds default boxes.
    rectarray a(100);
    fill_array(a, rectangle(1, 2, 3, 4));
    a.resize(10);
    EXPECT_EQ(a.allocated, 100);
    EXPECT_EQ(a[9], rectangle(1, 2, 3, 4));
    // The capacity of 100 would have been enough, yet growing from 10 to 100 elements replaces the
    // buffer, as the default box at index 9 shows. Contents therefore do not survive a resize() to
    // a larger total.
    a.resize(100);
    EXPECT_EQ(a.allocated, 100);
    EXPECT_EQ(a[9], rectangle());
}

TEST(NArray, ColumnMajorStorageAndRank)
{
    intarray image(3, 2); // width 3, height 2
    for (int x = 0; x < 3; x++)
        for (int y = 0; y < 2; y++)
            image(x, y) = 10 * x + y;
    // Pixel (x, y) is stored at x * height + y, so (2, 1) is element 2 * 2 + 1 = 5 and holds 21.
    EXPECT_EQ(values(image), (std::vector<int>{0, 1, 10, 11, 20, 21}));
    EXPECT_EQ(image.rank(), 2);
    EXPECT_EQ(intarray(2, 3, 4).rank(), 3);
    EXPECT_EQ(intarray(2, 3, 4, 5).rank(), 4);
    EXPECT_EQ(intarray(2, 3, 4, 5).length(), 120);
}

TEST(NArray, RankAndRangeChecks)
{
    struct Case {
        const char *what;
        std::function<void()> op;
        const char *message;
    };
    intarray flat(4), image(3, 2), cube(2, 2, 2);
    // The rows share the three arrays above and run in order. A wrong number of indices is usually
    // a rank error, but two indices on a list are reported as out of range. The CHECK texts
    // contain a line number of the header, so moving code there changes the expected strings.
    std::vector<Case> cases = {
        {"one index on 2-d", [&] { (void)image(1); }, "narray: bad rank"},
        {"two indices on 3-d", [&] { (void)cube(0, 0); }, "narray: bad rank"},
        {"push on 2-d", [&] { image.push(1); }, "attempt to use narray list operation with rank!=1"},
        {"pop on 2-d", [&] { image.pop(); }, "attempt to use narray list operation with rank!=1"},
        {"index past end", [&] { (void)flat(4); }, "narray: index out of range"},
        {"negative index", [&] { (void)flat[-1]; }, "narray: index out of range"},
        {"x past width", [&] { (void)image(3, 0); }, "narray: index out of range"},
        {"y past height", [&] { (void)image(0, 2); }, "narray: index out of range"},
        {"two indices on a list", [&] { (void)flat(0, 1); }, "narray: index out of range"},
        {"negative size", [&] { flat.resize(-1); }, "narray: negative size"},
        {"max of empty", [&] { array_max(intarray()); }, "array_max: empty array"},
        {"min of empty", [&] { array_min(intarray()); }, "array_min: empty array"},
        {"argmax of empty", [&] { argmax(floatarray()); },
         "CHECK OCR\\imgbase\\arrays\\narray-util.h:126 a.rank()==1 && a.dim(0)>0"},
        {"argmax of 2-d", [&] { argmax(floatarray(2, 2)); },
         "CHECK OCR\\imgbase\\arrays\\narray-util.h:126 a.rank()==1 && a.dim(0)>0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(thrown_text(c.op), c.message) << c.what;
}

TEST(NArray, AssignmentThresholdLeavesDestinationUnchanged)
{
    bytearray huge(1000000000); // never touched: the buffer is only reserved address space
    bytearray dest(3);
    fill_array(dest, 7);
    // The size is refused before the destination is touched, so its three elements keep their
    // value.
    EXPECT_EQ(thrown_text([&] { dest = huge; }), "narray assign larger than threshold");
    EXPECT_EQ(dest.length(), 3);
    EXPECT_EQ(dest[2], 7);
}

TEST(NArray, AssignTakeAndShapeHelpers)
{
    intarray image(3, 2);
    fill_array(image, 4);
    image(2, 1) = 9;
    image(0, 1) = -2;
    intarray copy;
    copy = image;
    EXPECT_TRUE(samedims(copy, image));
    EXPECT_EQ(values(copy), values(image));
    EXPECT_EQ(array_max(copy), 9);
    EXPECT_EQ(array_min(copy), -2);

    intarray taken;
    // take() hands over the buffer and the shape, and leaves the source empty with a null pointer.
    taken.take(copy);
    EXPECT_EQ(copy.data, nullptr);
    EXPECT_EQ(copy.length(), 0);
    EXPECT_EQ(taken.dim(1), 2);

    floatarray shaped;
    resize_like(shaped, image);
    EXPECT_TRUE(samedims(shaped, image));
    // Both have six elements; samedims() compares the shape and not the total.
    EXPECT_FALSE(samedims(shaped, intarray(6)));

    image.dealloc();
    EXPECT_EQ(image.data, nullptr);
    EXPECT_EQ(image.dim(0), 0);
    EXPECT_EQ(image.dim(1), 2); // only d0 is reset
}

TEST(Rectangle, Operations)
{
    rectangle none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.area(), 0);
    EXPECT_EQ(none.intersection(rectangle(0, 0, 5, 5)), none);
    // An empty rectangle has no area to divide by, so the fraction is reported as -1.
    EXPECT_EQ(none.fraction_covered_by(rectangle(0, 0, 5, 5)), -1.0f);

    rectangle a(0, 0, 10, 10), b(10, 0, 20, 10);
    // Sharing the edge x = 10 counts as overlapping although the common area is 0. Code that needs
    // common area has to look at the intersection.
    EXPECT_TRUE(a.overlaps(b));
    EXPECT_EQ(a.intersection(b).area(), 0);
    EXPECT_FALSE(a.overlaps(rectangle(11, 0, 20, 10)));
    EXPECT_FLOAT_EQ(a.fraction_covered_by(rectangle(5, 0, 20, 10)), 0.5f);
    // An inverted rectangle has a negative width, but its area is clamped to 0.
    EXPECT_EQ(rectangle(5, 5, 2, 9).width(), -3);
    EXPECT_EQ(rectangle(5, 5, 2, 9).area(), 0);

    rectangle grow;
    // A point is included as a whole pixel with exclusive upper edges: (4, 7) gives 4, 7, 5, 8.
    // Adding (1, 9) then moves x0 to 1 and y1 to 10.
    grow.include(4, 7);
    EXPECT_EQ(grow, rectangle(4, 7, 5, 8));
    grow.include(1, 9);
    EXPECT_EQ(grow, rectangle(1, 7, 5, 10));
}

TEST(Heap, TieOrderTable)
{
    struct Case {
        std::vector<std::pair<char, double>> inserts;
        std::string order;
    };
    // In the first row b rises above a, while c only equals b and stays below it. Taking b out
    // moves d to the top, where it sinks under c; then a and d follow, giving "bcad".
    std::vector<Case> cases = {
        {{{'a', 5}, {'b', 9}, {'c', 9}, {'d', 1}}, "bcad"},
        // all equal: the last inserted comes up after the first
        {{{'a', 1}, {'b', 1}, {'c', 1}, {'d', 1}, {'e', 1}}, "aedcb"},
        // two equal children: the left one rises
        {{{'p', 9}, {'x', 5}, {'y', 5}, {'z', 1}}, "pxyz"},
        // equal to the parent: does not rise past it
        {{{'a', 3}, {'b', 2}, {'c', 3}, {'d', 3}}, "adcb"},
        {{{'a', -1}, {'b', 0.5}, {'c', 2}, {'d', 0.5}, {'e', 2}, {'f', -1}}, "cedbaf"},
    };
    for (const Case &c : cases) {
        heap<char, 1> queue;
        for (auto [object, priority] : c.inserts)
            queue.insert(object, priority);
        std::string order;
        while (queue.length() > 0)
            order += queue.extract_max();
        EXPECT_EQ(order, c.order);
    }
    // Extracting from an empty heap throws, so callers test length() first, as the loop above
    // does.
    heap<rectangle, 1> empty;
    EXPECT_EQ(thrown_text([&] { empty.extract_max(); }),
              "OCR\\imgbase\\arrays\\heap.h: assertion failed data.length()>=1");
}

TEST(Sort, QuicksortTieOrderTable)
{
    struct Case {
        std::vector<int> keys, perm;
    };
    // perm lists the indices of the keys in ascending key order: for 3, 1, 2 that is 1, 2, 0. The
    // sort is not stable: in the third row the equal keys at 1, 3 and 5 come out as 5, 1, 3.
    std::vector<Case> cases = {
        {{3, 1, 2}, {1, 2, 0}},
        {{5, 5, 5, 5}, {0, 1, 2, 3}},
        {{2, 1, 2, 1, 2, 1}, {5, 1, 3, 2, 4, 0}},
        {{4, 4, 1, 1, 3, 3, 2}, {3, 2, 6, 5, 4, 0, 1}},
        {{7, 3, 7, 3, 5, 5, 1}, {6, 1, 3, 5, 4, 2, 0}},
        {{5, 4, 3, 2, 1}, {4, 3, 2, 1, 0}},
        {{2, 2, 1, 1}, {3, 2, 1, 0}},
    };
    for (const Case &c : cases) {
        intarray keys = ints(c.keys);
        intarray perm;
        for (size_t i = 0; i < c.keys.size(); i++)
            perm.push(int(i));
        // The end of the range is exclusive. The sort rearranges perm, which starts as 0, 1, 2,
        // ..., and the keys are looked up through it.
        quicksort(perm, keys, 0, int(c.keys.size()));
        EXPECT_EQ(values(perm), c.perm);
    }
}

TEST(Sort, QuicksortSortsLargeAdversarialInput)
{
    // Sawtooth keys with many ties; checks order and that every index survives.
    const int n = 200000;
    intarray keys(n), perm(n);
    for (int i = 0; i < n; i++) {
        // Blocks of a thousand rise from 0 to 999 and fall from 0 to -999 in turn, so index 1005
        // has the key -5. Each nonzero key occurs a hundred times.
        keys[i] = (i % 1000) * ((i / 1000) % 2 ? -1 : 1);
        perm[i] = i;
    }
    quicksort(perm, keys, 0, n);
    std::vector<bool> seen(n);
    for (int i = 0; i < n; i++) {
        if (i > 0) {
            ASSERT_LE(keys[perm[i - 1]], keys[perm[i]]);
        }
        seen[perm[i]] = true;
    }
    // n writes into n flags can set all of them only if no index occurs twice, so this proves that
    // perm is still a permutation.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), n);
}

TEST(Sort, PermuteAndBoxSorts)
{
    narray<char> letters;
    for (char c : std::string("abc"))
        letters.push(c);
    // Element i of the result is the old element perm[i], so 1, 2, 0 turns "abc" into "bca".
    permute(letters, ints({1, 2, 0}));
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "bca");

    // A permutation must have the array's length and name each index once. A repeated index and
    // one beyond the end are refused with the same message.
    EXPECT_EQ(thrown_text([&] { permute(letters, ints({0, 1})); }),
              "CHECK OCR\\imgbase\\arrays\\quicksort.h:141 samedims(data,permutation)");
    EXPECT_EQ(thrown_text([&] { permute(letters, ints({1, 1, 0})); }),
              "CHECK OCR\\imgbase\\arrays\\quicksort.h:153 !finished(index) && \"not a permutation\"");
    EXPECT_EQ(thrown_text([&] { permute(letters, ints({5, 0, 1})); }),
              "CHECK OCR\\imgbase\\arrays\\quicksort.h:153 !finished(index) && \"not a permutation\"");

    rectarray boxes;
    boxes.push(rectangle(3, 1, 4, 2));
    boxes.push(rectangle(1, 1, 2, 2));
    boxes.push(rectangle(2, 0, 3, 1));
    sort_by_x0(boxes);
    EXPECT_EQ(boxes[0].x0, 1);
    EXPECT_EQ(boxes[1].x0, 2);
    EXPECT_EQ(boxes[2].x0, 3);
    sort_by_y0(boxes);
    // keys 1, 0, 1 give perm 1, 0, 2: the equal keys keep their order here
    EXPECT_EQ(boxes[0], rectangle(2, 0, 3, 1));
    EXPECT_EQ(boxes[1], rectangle(1, 1, 2, 2));
    EXPECT_EQ(boxes[2], rectangle(3, 1, 4, 2));
    // Sorting an empty list must return without reading an element.
    rectarray none;
    sort_by_y0(none);
    EXPECT_EQ(none.length(), 0);
}

namespace {
// Counts its living objects. Both constructors add one and the destructor takes one away, and
// declaring the copy constructor suppresses the implicit move, so no construction goes uncounted.
// Back at zero, nothing has leaked.
struct Tracked {
    static inline int alive = 0;
    int value = 0;
    Tracked() { alive++; }
    Tracked(const Tracked &o) : value(o.value) { alive++; }
    ~Tracked() { alive--; }
};
} // namespace

TEST(Pointers, CountedSharesAndFreesOnLastRelease)
{
    {
        // The inner scope destroys the pointers, the queue and the list before the count of living
        // objects is checked.
        counted<Tracked> a;
        EXPECT_TRUE(a.isnull());
        a->value = 7; // a null pointer gets a fresh object on first use
        EXPECT_EQ(Tracked::alive, 1);
        counted<Tracked> b = a;
        EXPECT_EQ(a.refcount(), 2);
        b->value = 8;
        EXPECT_EQ(a->value, 8);
        heap<counted<Tracked>, 1> queue;
        queue.insert(a, 1.0);
        queue.insert(b, 2.0);
        // Two handles and two queue entries make 4. Extracting drops the queue's share, and the
        // returned temporary ends with the statement, which leaves 3; ten list entries then make
        // 13, however often the list grew.
        EXPECT_EQ(a.refcount(), 4);
        queue.extract_max();
        EXPECT_EQ(a.refcount(), 3);
        narray<counted<Tracked>> list;
        for (int i = 0; i < 10; i++)
            list.push(a); // growth copies and releases
        EXPECT_EQ(a.refcount(), 13);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(Pointers, AutodelOwnsAndRefusesNull)
{
    {
        autodel<Tracked> holder;
        // Unlike counted, which creates an object on first use, autodel throws when it is
        // dereferenced while null.
        EXPECT_EQ(thrown_text([&] { (void)holder->value; }),
                  "autodel: attempt to dereference null smartpointer");
        holder = new Tracked;
        // The second assignment must delete the first object, or two would be alive below.
        holder = new Tracked;
        EXPECT_EQ(Tracked::alive, 1);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(PointersDeathTest, CorruptCountAborts)
{
    // The assignment through the pointer creates the shared object, so the copy made below refers
    // to the same count.
    counted<int> a;
    *a = 1;
    // The block runs in a child process, so the damage does not reach this one. The count is
    // overwritten with -5 just behind the int value, and the next copy has to end the process.
    EXPECT_DEATH(
        {
            // simulate corruption through a copy whose count is forced past the bound
            counted<int> b = a;
            *reinterpret_cast<int *>(reinterpret_cast<char *>(&*b) + sizeof(int)) = -5;
            counted<int> c = b;
        },
        "");
}

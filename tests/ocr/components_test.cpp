/*
 * Checks component labelling, bounding boxes, label compaction and union-find on small hand-made
 * images and on random ones. Two plain models supply the random expectations: a flood fill decides
 * which pixels belong together, and a column scan with a simple forest decides the exact numbers.
 * The models must read an image first, because labelling overwrites it in place. Boxes taken from
 * the labels, a grey page and a value map must then agree. Label 0 is background, so the labelling
 * returns one more than the number of components.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

#include "fixtures.h"
#include "imgbase/components.h"
#include "imgbase/union_find.h"

using arrays::intarray;
using arrays::rectangle;
using fixtures::image_from_rows;
using fixtures::thrown_text;

namespace {

// Flood fill: the partition every labelling must produce.
intarray reference_partition(const intarray &image, bool four_connected)
{
    const int w = image.dim(0), h = image.dim(1);
    intarray out(w, h);
    for (int &v : out)
        v = 0;
    int next = 1;
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) {
            if (image(x, y) == 0 || out(x, y) != 0)
                continue;
            std::deque<std::pair<int, int>> queue{{x, y}};
            // A pixel is marked when it enters the queue, not when it leaves, so two neighbours
            // cannot queue it twice.
            out(x, y) = next;
            while (!queue.empty()) {
                auto [cx, cy] = queue.front();
                queue.pop_front();
                for (int dx = -1; dx <= 1; dx++)
                    for (int dy = -1; dy <= 1; dy++) {
                        if (four_connected && dx != 0 && dy != 0)
                            continue;
                        int nx = cx + dx, ny = cy + dy;
                        // Bounds come before the pixel reads. The step dx = dy = 0 needs no case
                        // of its own, as the centre already has a number in out.
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || image(nx, ny) == 0 || out(nx, ny) != 0)
                            continue;
                        out(nx, ny) = next;
                        queue.push_back({nx, ny});
                    }
            }
            next++;
        }
    return out;
}

// The labelling's numbering rules written out plainly: recursive forest, map renumbering.
struct PlainForest {
    std::vector<int> parent, rank;
    int find(int i) { return parent[i] == i ? i : (parent[i] = find(parent[i])); }
    void join(int a, int b)
    {
        // The root of higher rank survives. On a tie b's root wins and its rank rises: join(1, 2)
        // on fresh sets leaves parent[1] = 2 and rank[2] = 1. Argument order thus affects the
        // final numbers, not just the tree's shape.
        int ra = find(a), rb = find(b);
        if (ra == rb)
            return;
        if (rank[rb] < rank[ra])
            parent[rb] = ra;
        else {
            parent[ra] = rb;
            if (rank[ra] == rank[rb])
                rank[rb]++;
        }
    }
};

// Taken by value, so the caller's pixels stay intact for the labelling under test.
intarray reference_numbering(intarray image, bool four_connected)
{
    const int w = image.dim(0), h = image.dim(1);
    // Entry 0 is a placeholder for background, so the first real label is 1 and a label is also
    // its index in the forest.
    PlainForest forest{{0}, {0}};
    for (int &v : image)
        v = v != 0;
    for (int x = 0; x < w; x++) {
        int cur = 0;
        for (int y = 0; y < h; y++) {
            int pix = image(x, y);
            // d walks the neighbours in the column to the left, which already holds labels: the
            // same row for 4-connectivity, one row up and down as well for 8. The pixel above
            // needs no lookup because cur carries its label down.
            for (int d = four_connected ? 0 : -1; d <= (four_connected ? 0 : 1); d++) {
                int nb = (x > 0 && y + d >= 0 && y + d < h) ? image(x - 1, y + d) : 0;
                if (pix == 0) {
                    cur = 0;
                    continue;
                }
                // A run gets a new label before its left neighbours are looked at. In the U-shaped
                // case of EdgeCases the middle column creates label 2 and joins it to 1 at once;
                // the ranks tie, so the older root 1 survives.
                if (cur == 0) {
                    cur = static_cast<int>(forest.parent.size());
                    forest.parent.push_back(cur);
                    forest.rank.push_back(0);
                }
                if (nb != 0) {
                    forest.join(cur, nb);
                    cur = forest.find(cur);
                }
                image(x, y) = cur;
            }
        }
    }
    // The map iterates in key order, so components are numbered by ascending root label. The
    // surviving root decides the order, which is why the join rules above have to match the
    // labelling's.
    std::map<int, int> numbers;
    for (int &v : image)
        if (v != 0)
            numbers[v = forest.find(v)] = 0;
    int next = 1;
    for (auto &entry : numbers)
        entry.second = next++;
    for (int &v : image)
        if (v != 0)
            v = numbers[v];
    return image;
}

intarray random_image(std::mt19937 &random, int w, int h, double density)
{
    std::bernoulli_distribution ink(density);
    std::uniform_int_distribution<int> value(-5, 300);
    intarray image(w, h);
    // Setting the lowest bit makes the value odd: 0 becomes 1, -4 becomes -3, 300 becomes 301. Ink
    // can be negative or above 255 but not zero.
    for (int &v : image)
        v = ink(random) ? (value(random) | 1) : 0; // any non-zero value is ink
    return image;
}

} // namespace

TEST(Components, EdgeCases)
{
    struct Case {
        const char *what;
        std::vector<std::string> rows;
        bool four_connected;
        // Number of components plus one, so 1 means no ink.
        int result;
        std::vector<std::string> labels; // digits per pixel
    };
    std::vector<Case> cases = {
        {"empty image", {}, false, 1, {}},
        {"no ink", {"...", "..."}, false, 1, {"000", "000"}},
        {"corner touch, 8-connected", {"#.", ".#"}, false, 2, {"10", "01"}},
        {"corner touch, 4-connected", {"#.", ".#"}, true, 3, {"10", "02"}},
        {"U joined in a later column", {"#.#", "#.#", "###"}, false, 2, {"101", "101", "111"}},
        {"separate runs in one column", {"#.", "..", "#."}, false, 3, {"10", "00", "20"}},
        {"diagonal chain up and down", {"#...#", ".#.#.", "..#.."}, false, 2, {"10001", "01010", "00100"}},
    };
    for (const Case &c : cases) {
        intarray image = image_from_rows(c.rows);
        EXPECT_EQ(imgbase::label_components(image, c.four_connected), c.result) << c.what;
        // Rows are text, read as [y][x], while the image is (x, y). With no rows the loop is
        // skipped, so rows[0] is not touched.
        for (size_t y = 0; y < c.rows.size(); y++)
            for (size_t x = 0; x < c.rows[0].size(); x++)
                EXPECT_EQ(image(int(x), int(y)), c.labels[y][x] - '0') << c.what << " at " << x << "," << y;
    }

    // Any non-zero value is ink; the pixel met first (smaller x, then y) is component 1.
    intarray values(3, 3);
    for (int &v : values)
        v = 0;
    // Column 0 is scanned before column 2, so (0, 2) becomes component 1 although it lies lower
    // than (2, 0).
    values(2, 0) = 7;
    values(0, 2) = -3;
    EXPECT_EQ(imgbase::label_components(values), 3);
    EXPECT_EQ(values(0, 2), 1);
    EXPECT_EQ(values(2, 0), 2);
}

TEST(Components, LabelsAndBoxesMatchReferenceOnRandomImages)
{
    const fixtures::FuzzPlan plan = fixtures::fuzz_plan(20261216, 400);
    std::mt19937 random(plan.seed);
    // A zero height would make a one-dimensional array: sizes start at 1.
    std::uniform_int_distribution<int> size(1, 40);
    const double densities[] = {0.05, 0.3, 0.5, 0.7, 0.95};
    for (int round = 0; round < plan.rounds; round++) {
        const int w = size(random), h = size(random);
        // Connectivity repeats every 2 rounds and density every 5, so ten consecutive rounds cover
        // each pairing once.
        const bool four = round % 2 == 1;
        intarray image = random_image(random, w, h, densities[round % 5]);
        // The same ink as a grey page: dark levels are ink, whatever the light ones.
        arrays::bytearray page(w, h);
        // Ink becomes levels 0 to 60 and background 100 to 220, so a table that is true for 0 to
        // 99 separates them exactly. Neighbouring ink of different levels must still form one
        // component.
        for (int64_t i = 0; i < image.length(); i++)
            page.data[i] = image.data[i] != 0 ? (i % 7) * 10 : 100 + (i % 5) * 30;
        imgbase::InkLevels dark{};
        for (int v = 0; v < 100; v++)
            dark[v] = true;
        // And as one value of a label image among others.
        intarray label_map(w, h);
        // Background takes 0, 0x10001 or 0x20002. None equals the wanted value, so here a non-zero
        // pixel is not automatically ink.
        for (int64_t i = 0; i < image.length(); i++)
            label_map.data[i] = image.data[i] != 0 ? 0xffff00 : int(i % 3) * 0x10001;
        // Both references must be computed before label_components replaces the ink values with
        // labels.
        intarray expected_numbers = reference_numbering(image, four);
        intarray partition = reference_partition(image, four);
        int result = imgbase::label_components(image, four);

        // Same partition: a bijection between found labels and flood-fill regions.
        std::map<int, int> to_reference, from_reference;
        for (int64_t i = 0; i < image.length(); i++) {
            ASSERT_EQ(image.data[i] == 0, partition.data[i] == 0);
            if (image.data[i] == 0)
                continue;
            // emplace keeps an existing entry, so a and b point at the first pairing seen. The
            // first map catches one label spread over two regions, the second one region split
            // between two labels.
            auto [a, fresh_a] = to_reference.emplace(image.data[i], partition.data[i]);
            auto [b, fresh_b] = from_reference.emplace(partition.data[i], image.data[i]);
            ASSERT_EQ(a->second, partition.data[i]) << "round " << round;
            ASSERT_EQ(b->second, image.data[i]) << "round " << round;
        }
        ASSERT_EQ(result, int(to_reference.size()) + 1);
        // Same numbers as the plain rules.
        for (int64_t i = 0; i < image.length(); i++)
            ASSERT_EQ(image.data[i], expected_numbers.data[i]) << "round " << round;

        // Boxes as a per-pixel walk gives them.
        arrays::rectarray boxes, expected_boxes;
        imgbase::label_bounding_boxes(boxes, image);
        // Without ink no box is expected, not even the background's. Otherwise labels index the
        // boxes, and box 0 collects the background pixels.
        if (result > 1) {
            expected_boxes.resize(result);
            for (int x = 0; x < w; x++)
                for (int y = 0; y < h; y++)
                    expected_boxes[image(x, y)].include(x, y);
        }
        ASSERT_EQ(boxes.length(), expected_boxes.length());
        for (int64_t i = 0; i < boxes.length(); i++)
            ASSERT_EQ(boxes[i], expected_boxes[i]) << "round " << round;

        // Straight from the grey page, without a label image: the same boxes in the same order.
        arrays::rectarray page_boxes;
        imgbase::label_component_boxes(page_boxes, page, dark, four);
        ASSERT_EQ(page_boxes.length(), expected_boxes.length()) << "round " << round;
        for (int64_t i = 0; i < page_boxes.length(); i++)
            ASSERT_EQ(page_boxes[i], expected_boxes[i]) << "round " << round << " box " << i;
        arrays::rectarray value_boxes;
        imgbase::label_component_boxes(value_boxes, label_map, 0xffff00, four);
        ASSERT_EQ(value_boxes.length(), expected_boxes.length()) << "round " << round;
        for (int64_t i = 0; i < value_boxes.length(); i++)
            ASSERT_EQ(value_boxes[i], expected_boxes[i]) << "round " << round << " box " << i;
    }
}

TEST(Components, CompactLabels)
{
    intarray a;
    for (int v : {40, 0xffffff, 7, 40, 0})
        a.push(v);
    // Distinct values are numbered in ascending order from the second argument, and the next free
    // number is returned: 7 becomes 1, 40 becomes 2, the result is 3. 0 and 0xffffff stay as they
    // are and use up no number.
    EXPECT_EQ(imgbase::compact_labels(a, 1), 3);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{2, 0xffffff, 1, 2, 0}));

    // Widely spread values take the sorted path; same rule.
    intarray spread;
    for (int v : {2000000000, -2000000000, 5, 2000000000})
        spread.push(v);
    // -2000000000, 5 and 2000000000 become 10, 11 and 12. Their span of 4000000000 does not fit a
    // 32-bit int.
    EXPECT_EQ(imgbase::compact_labels(spread, 10), 13);
    EXPECT_EQ(std::vector<int>(spread.begin(), spread.end()), (std::vector<int>{12, 10, 11, 12}));
}

TEST(Components, BoundingBoxes)
{
    intarray labels(3, 2);
    for (int &v : labels)
        v = 0;
    labels(2, 1) = 1;
    arrays::rectarray boxes;
    imgbase::label_bounding_boxes(boxes, labels);
    ASSERT_EQ(boxes.length(), 2);
    // Right and lower bounds are exclusive: the single pixel (2, 1) spans x 2 to 3 and y 1 to 2.
    EXPECT_EQ(boxes[1], rectangle(2, 1, 3, 2));
    EXPECT_EQ(boxes[0], rectangle(0, 0, 3, 2));

    // The length follows the highest label, 3 + 1 = 4, and absent labels get empty boxes so that
    // indexing by label still works.
    labels(2, 1) = 3; // label 1 and 2 occur nowhere
    imgbase::label_bounding_boxes(boxes, labels);
    ASSERT_EQ(boxes.length(), 4);
    EXPECT_TRUE(boxes[1].empty());

    intarray empty_map;
    // boxes still holds four entries from the call before, so the result has to replace them.
    imgbase::label_bounding_boxes(boxes, empty_map);
    EXPECT_EQ(boxes.length(), 0);
    intarray background(4, 4);
    for (int &v : background)
        v = 0;
    imgbase::label_bounding_boxes(boxes, background);
    EXPECT_EQ(boxes.length(), 0);

    // Labels serve as indices into the boxes, so a negative one ends in the array's range error.
    labels(0, 0) = -1;
    EXPECT_EQ(thrown_text([&] { imgbase::label_bounding_boxes(boxes, labels); }), "narray: index out of range");

    // From a grey page: no ink gives no boxes, all ink leaves the background box empty.
    const imgbase::InkLevels ink = imgbase::nonzero_is_ink();
    arrays::bytearray page(4, 3);
    for (unsigned char &v : page)
        v = 0;
    imgbase::label_component_boxes(boxes, page, ink);
    EXPECT_EQ(boxes.length(), 0);
    for (unsigned char &v : page)
        v = 9;
    imgbase::label_component_boxes(boxes, page, ink);
    ASSERT_EQ(boxes.length(), 2);
    EXPECT_TRUE(boxes[0].empty());
    EXPECT_EQ(boxes[1], rectangle(0, 0, 4, 3));
    arrays::bytearray cube(2, 2, 2);
    EXPECT_EQ(thrown_text([&] { imgbase::label_component_boxes(boxes, cube, ink); }), "narray: bad rank");
}

TEST(Components, RankAndForestErrors)
{
    intarray cube(2, 2, 2);
    for (int &v : cube)
        v = 5;
    EXPECT_EQ(thrown_text([&] { imgbase::label_components(cube); }), "narray: bad rank");
    EXPECT_EQ(cube.data[0], 1); // already made two-level

    // Constructing the forest creates no set for 2: find_set(2) fails until make_set(2) has run.
    imgbase::UnionFind forest(4);
    EXPECT_EQ(thrown_text([&] { forest.make_set(-1); }), "range error (UnionFind::make_set)");
    EXPECT_EQ(thrown_text([&] { forest.find_set(-1); }), "range error (UnionFind::find_set)");
    EXPECT_EQ(thrown_text([&] { forest.find_set(2); }), "trying to find a set that hasn't been created yet");
    forest.make_set(1);
    forest.make_set(2);
    // The same tie rule as PlainForest::join, on which the comparison of numbers depends.
    forest.union_sets(1, 2);
    EXPECT_EQ(forest.find_set(1), 2); // equal ranks: the second set's root wins
}

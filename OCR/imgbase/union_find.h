#pragma once
// Disjoint-set forest with union by rank and path compression. Set 0 exists from the
// start and stands for the background.
#include "imgbase/arrays/narray.h"

namespace imgbase {

class UnionFind {
public:
    explicit UnionFind(int n);

    void make_set(int i);
    int find_set(int i);
    // Joins by rank; on equal ranks b's root becomes the root.
    void union_sets(int a, int b);

    arrays::intarray parents; // -1: set not created
    arrays::intarray ranks;
};

} // namespace imgbase

/*
 * Keeps disjoint sets as parent links in an array, where a root is its own parent; elements must
 * be created before they are looked up or joined, and lookups shorten the links they follow.
 */
#include "imgbase/union_find.h"

#include "imgbase/arrays/narray-util.h"

namespace imgbase {

UnionFind::UnionFind(int n)
{
    parents.resize(n);
    ranks.resize(n);
    arrays::fill_array(parents, -1);
    arrays::fill_array(ranks, -1);
    // Needs n of at least 1.
    parents[0] = 0;
    ranks[0] = 0;
}

void UnionFind::make_set(int i)
{
    if (i < 0 || i >= parents.length())
        arrays::fail("range error (UnionFind::make_set)");
    // Makes i a lone root again, so call it before i is joined to anything.
    parents.data[i] = i;
    ranks.data[i] = 0;
}

int UnionFind::find_set(int i)
{
    if (i < 0 || i >= parents.length())
        arrays::fail("range error (UnionFind::find_set)");
    if (parents.data[i] < 0)
        arrays::fail("trying to find a set that hasn't been created yet");
    // Iterative: the root is the same as with recursion, and the depth is unbounded by the stack.
    int root = i;
    while (parents.data[root] != root)
        root = parents.data[root];
    // With links 1 to 2 to 3, looking up 1 leaves 1 pointing straight at 3.
    while (parents.data[i] != root) {
        int next = parents.data[i];
        parents.data[i] = root;
        i = next;
    }
    return root;
}

void UnionFind::union_sets(int a, int b)
{
    int ra = find_set(a), rb = find_set(b);
    if (ra == rb)
        return;
    if (ranks.data[rb] < ranks.data[ra]) {
        parents.data[rb] = ra;
    } else {
        parents.data[ra] = rb;
        // Only a tie deepens the tree: two roots of rank 0 give rank 1.
        if (ranks.data[ra] == ranks.data[rb])
            ranks.data[rb]++;
    }
}

} // namespace imgbase

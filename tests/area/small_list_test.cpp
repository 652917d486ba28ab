// The records' pointer list: one entry kept in place, more on the heap. Every
// edit must leave the same entries as a std::vector given the same edits,
// whichever way the list is held when the edit comes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "area/records/small_list.h"

namespace {

using List = TSmallList<int*>;
using Model = std::vector<int*>;

int gItems[16];

void ExpectSame(const List& list, const Model& model) {
  ASSERT_EQ(list.size(), model.size());
  EXPECT_EQ(list.empty(), model.empty());
  EXPECT_TRUE(std::equal(list.begin(), list.end(), model.begin()));
}

// Lists of 0, 1, 2 and 5 entries: in place, and on the heap.
std::vector<Model> Shapes() {
  return {{}, {&gItems[0]}, {&gItems[0], &gItems[1]}, {&gItems[0], &gItems[1], &gItems[2], &gItems[3], &gItems[4]}};
}

TEST(SmallList, RandomEditsLeaveWhatAVectorLeaves) {
  std::mt19937 random(1234);
  for (int session = 0; session < 200; ++session) {
    List list;
    Model model;
    for (int step = 0; step < 60; ++step) {
      int* item = &gItems[random() % 16];
      size_t at = model.empty() ? 0 : random() % (model.size() + 1);
      switch (random() % 7) {
        case 0:
        case 1:
          list.push_back(item);
          model.push_back(item);
          break;
        case 2:
          list.insert(list.begin() + at, item);
          model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), item);
          break;
        case 3: {
          int* two[] = {item, &gItems[15]};
          list.insert(list.begin() + at, two, two + 2);
          model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), two, two + 2);
          break;
        }
        case 4:
          if (at < model.size()) {
            list.erase(list.begin() + at);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
          }
          break;
        case 5:
          EXPECT_EQ(erase(list, item), std::erase(model, item));
          break;
        default:
          if (!model.empty()) {
            list.pop_back();
            model.pop_back();
          }
          if (random() % 8 == 0) {
            list.clear();
            model.clear();
          }
      }
      ExpectSame(list, model);
      if (!model.empty()) {
        EXPECT_EQ(list.front(), model.front());
        EXPECT_EQ(list.back(), model.back());
      }
    }
  }
}

TEST(SmallList, CopiesMovesAndSwapsKeepTheEntriesWhereverTheyAreHeld) {
  for (const Model& a : Shapes()) {
    for (const Model& b : Shapes()) {
      List first(a.begin(), a.end());
      List second(b.begin(), b.end());
      List copy(first);
      ExpectSame(copy, a);
      copy = second;
      ExpectSame(copy, b);
      ExpectSame(first, a);  // the source of a copy is left as it was
      List& alias = copy;
      copy = alias;
      ExpectSame(copy, b);
      first.swap(second);
      ExpectSame(first, b);
      ExpectSame(second, a);
      List moved(std::move(first));
      ExpectSame(moved, b);
      moved = std::move(second);
      ExpectSame(moved, a);
      EXPECT_EQ(moved == List(a.begin(), a.end()), true);
      EXPECT_EQ(moved == List(b.begin(), b.end()), a == b);
      // A list emptied and filled again after it went to the heap.
      moved.clear();
      moved.push_back(&gItems[7]);
      ExpectSame(moved, Model{&gItems[7]});
    }
  }
}

TEST(SmallList, IsSmallerThanAVectorAndEditsThroughItsIterators) {
  EXPECT_LT(sizeof(List), sizeof(Model));
  List list{&gItems[1], &gItems[2], &gItems[3]};
  for (int*& item : list) ++item;  // iterators are the entries themselves
  ExpectSame(list, Model{&gItems[2], &gItems[3], &gItems[4]});
  int** after = list.erase(list.begin(), list.end());
  EXPECT_EQ(after, list.end());
  EXPECT_TRUE(list.empty());
}

}  // namespace

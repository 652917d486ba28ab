// A pointer to a record that refuses to dereference when empty. It never
// owns the record: records belong to the document's lists.
#pragma once

#include "framework/core/txowl.h"

template <class T>
class TSafePointerBase {
 public:
  explicit TSafePointerBase(T* p = nullptr) : P(p) {}

  T& operator*() const {
    if (!P) throw TXOwl("Bad Deref *");
    return *P;
  }

 protected:
  T* P;
};

template <class T>
class TMercPointer : public TSafePointerBase<T> {
 public:
  TMercPointer(T* p = nullptr) : TSafePointerBase<T>(p) {}
  TMercPointer(const TMercPointer&) = default;
  TMercPointer& operator=(const TMercPointer&) = default;
  TMercPointer& operator=(T* p) {
    this->P = p;
    return *this;
  }

  T* operator->() const {
    if (!this->P) throw TXOwl("Bad deref ->");
    return this->P;
  }
  // Unchecked: tests for empty and hands the record on.
  operator T*() const { return this->P; }
};

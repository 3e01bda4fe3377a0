#pragma once
// The correspondences of a merge: which record number of which table of the source base
// became which record number in the destination base, so that the tables' merge routines
// translate the references they copy. A table is named by its record table, kept at full
// pointer width. The object lives for one merge; whoever runs the merge owns it.
#include <cstdint>

namespace brevanor {

class TCorrespondancesFusion {
 public:
  TCorrespondancesFusion() = default;
  ~TCorrespondancesFusion();
  TCorrespondancesFusion(const TCorrespondancesFusion&) = delete;
  TCorrespondancesFusion& operator=(const TCorrespondancesFusion&) = delete;

  // An empty table (any former one freed).
  void CreerCorrespondancesFusion();
  // False when the table already has an entry for that old number (the first stays), when
  // the record table is full, or outside a merge.
  [[nodiscard]] bool AjouterCorrespondanceFusion(const void* table, std::uint32_t ancien, std::uint32_t nouveau);
  // What a kind's merge records of a record it copied or found: the table made on first use;
  // the first entry for an old number stays.
  void NoterCorrespondanceFusion(const void* table, std::uint32_t ancien, std::uint32_t nouveau);
  // The new number in place of the old one; false (the number unchanged) when none.
  [[nodiscard]] bool TraduireNumeroFusion(std::uint32_t& numero, const void* table);
  void LibererCorrespondancesFusion();
  bool EstCreee() const { return Table != nullptr; }

 private:
  void* Table = nullptr;  // the record table
};

}  // namespace brevanor

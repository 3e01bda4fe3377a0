/*
 * Translates record numbers during a merge through a Qo table with one row per noted source
 * record. NoterCorrespondanceFusion adds rows and TraduireNumeroFusion looks them up by table and
 * old number. Creating the table frees the former one, and the destructor frees the last.
 */
#include "netbase/Fusion.h"

#include <cstring>

#include "core/services/Qo.h"

namespace brevanor {

namespace {

// Index 1 (unique): the table, then the old number.
struct TCorrespondanceFusion {
  std::uint64_t Table = 0;
  std::uint32_t Ancien = 0;
  std::uint32_t Nouveau = 0;
};

std::uint64_t fusionIdentite(const void* table) { return reinterpret_cast<std::uintptr_t>(table); }

}  // namespace

TCorrespondancesFusion::~TCorrespondancesFusion() { LibererCorrespondancesFusion(); }

void TCorrespondancesFusion::CreerCorrespondancesFusion() {
  LibererCorrespondancesFusion();
  TypeQo::CreerTable(Table, 0, sizeof(TCorrespondanceFusion), 1);
  // The table pointer is also the address of its row buffer, so the member addresses taken here
  // tell Qo which bytes each index column compares.
  auto& e = *static_cast<TCorrespondanceFusion*>(Table);
  TypeQo::DeclarerIndex(Table, 1, 2, 1);
  TypeQo::DeclarerColonneIndex(Table, 1, 1, &e.Table, sizeof e.Table, &ComparerOctets);
  TypeQo::DeclarerColonneIndex(Table, 1, 2, &e.Ancien, sizeof e.Ancien, &ComparerCardinal);
}

void TCorrespondancesFusion::NoterCorrespondanceFusion(const void* table, std::uint32_t ancien, std::uint32_t nouveau) {
  if (!EstCreee()) CreerCorrespondancesFusion();
  (void)AjouterCorrespondanceFusion(table, ancien, nouveau);  // the first entry stays
}

bool TCorrespondancesFusion::AjouterCorrespondanceFusion(const void* table, std::uint32_t ancien, std::uint32_t nouveau) {
  if (Table == nullptr) return false;
  const TCorrespondanceFusion e{fusionIdentite(table), ancien, nouveau};
  return TypeQo::AjouterDepuisTampon(Table, &e) != 0;
}

// The key is written into the row buffer and a hit loads the row there: once 12 is noted as 40, a
// numero of 12 becomes 40.
bool TCorrespondancesFusion::TraduireNumeroFusion(std::uint32_t& numero, const void* table) {
  if (Table == nullptr) return false;
  auto& tampon = *static_cast<TCorrespondanceFusion*>(Table);
  tampon.Table = fusionIdentite(table);
  tampon.Ancien = numero;
  (void)TypeQo::Chercher(Table, 1);
  if (QoStatut != SQ_Positionne) return false;
  numero = tampon.Nouveau;
  return true;
}

void TCorrespondancesFusion::LibererCorrespondancesFusion() {
  if (Table != nullptr) TypeQo::DetruireTable(Table);
  Table = nullptr;
}

}  // namespace brevanor

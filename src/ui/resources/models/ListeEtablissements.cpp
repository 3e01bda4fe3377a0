/*
 * Keeps the rows of an establishment list in a vector filled once, at construction, in the order
 * the index visit delivers them. Rows count from 1, and 0 stands for both no row and no
 * establishment. Cell texts and the choice go through EtablissementDeLigne, so a bad row ends as
 * an empty text or a refusal.
 */
#include "ui/resources/models/ListeEtablissements.h"

#include <algorithm>

#include "model/reference/Etablissements.h"

namespace brevanor {

namespace {
constexpr std::int32_t leIndexRang = 3;
}  // namespace

TListeEtablissements::TListeEtablissements(TNetBase* base) : Base(base) {
  (void)TEtablissement::PourChaque(base, leIndexRang, [this](std::uint32_t e) {
    Etablissements.push_back(e);
    return false;
  });
}

std::uint32_t TListeEtablissements::EtablissementDeLigne(int ligne) const {
  // Row 1 is entry 0 of the vector; row 0, or one past the last, gives 0 instead of reading
  // outside it.
  return ligne >= 1 && ligne <= NombreLignes() ? Etablissements[static_cast<std::size_t>(ligne - 1)] : 0;
}

int TListeEtablissements::LigneDEtablissement(std::uint32_t etablissement) const {
  if (etablissement == 0) return 0;
  const auto it = std::find(Etablissements.begin(), Etablissements.end(), etablissement);
  return it == Etablissements.end() ? 0 : static_cast<int>(it - Etablissements.begin()) + 1;
}

std::string TListeEtablissements::TexteCellule(int colonne, int ligne) const {
  const std::uint32_t e = EtablissementDeLigne(ligne);
  if (e == 0) return {};
  if (colonne == 0) return TEtablissement::GetNumeroRNE(Base, e);
  if (colonne == 1) {
    // Without a kind's label, the name alone (no leading blank).
    const std::string genre = TEtablissement::GetGenre(Base, e);
    return genre.empty() ? TEtablissement::GetNom(Base, e) : genre + " " + TEtablissement::GetNom(Base, e);
  }
  return {};
}

std::string TListeEtablissements::TitreColonne(int colonne, const TTraductionEtablissements& tr) {
  const char* cle = colonne == 0 ? "FicListeEtablissementNumeroRNE" : colonne == 1 ? "FicListeEtablissementNom" : nullptr;
  if (cle == nullptr) return {};
  return tr ? tr(cle) : std::string(cle);
}

bool TListeEtablissements::Choisir(int premiereLigneSelectionnee) {
  const std::uint32_t e = EtablissementDeLigne(premiereLigneSelectionnee);
  // A row that holds nothing leaves an earlier value of Choisi as it was.
  if (e == 0) return false;
  Choisi = e;
  return true;
}

}  // namespace brevanor

/*
 * Holds the rows of a subject chooser and the choice made in them. Liste gives each row's subject
 * number, while Ligne and Choisie describe the same choice as a row and as a subject, and every
 * refill or pick updates both. Resultat turns that choice into the dialog's answer.
 */
#include "daily/windows/models/ChoixMatiereModele.h"

#include "model/reference/Matieres.h"

namespace brevanor {

TModeleChoixMatiere::TModeleChoixMatiere(TNetBase* base, std::uint32_t initiale, bool seulementExtraites,
                                         std::string libelleAucune)
    : Base(base), Initiale(initiale), Extraites(seulementExtraites), LibelleAucune(std::move(libelleAucune)),
      Choisie(initiale) {
  // Choisie already holds the initial subject, and this refill leaves it alone and only looks for
  // its row.
  Remplir();
}

void TModeleChoixMatiere::SetSeulementExtraites(bool v) {
  Extraites = v;
  Remplir(true, Ligne);
}

void TModeleChoixMatiere::Remplir(bool garderChoix, int ligneChoisie) {
  // The row refers to the old list, so it has to be turned into a subject before Liste is cleared.
  if (garderChoix)
    Choisie = ligneChoisie >= 0 && ligneChoisie < static_cast<int>(Liste.size())
                  ? Liste[static_cast<std::size_t>(ligneChoisie)]
                  : 0;
  Liste.clear();
  Liste.reserve(16);
  if (!LibelleAucune.empty()) Liste.push_back(MatiereAucune);
  const std::uint32_t vide = TMatiere::NumeroVide(Base);
  TMatiere::PourChaque(Base, Extraites ? 7 : 3, [&](std::uint32_t matiere, const TypeMatiere& article) {
    if (Extraites && article.EstExtraite == 0) return false;
    // The empty subject gets no row of its own; it can be chosen only through the "none" row.
    if (matiere != vide && !TMatiere::EstVide(article)) Liste.push_back(matiere);
    return false;
  });
  // Row numbers change with the filter, so the row is found again from the subject.
  Ligne = -1;
  for (std::size_t i = 0; i < Liste.size(); ++i)
    if (Choisie != 0 && Liste[i] == Choisie) Ligne = static_cast<int>(i);
  if (Ligne < 0) Choisie = 0;
}

void TModeleChoixMatiere::Appliquer(int ligne) {
  Ligne = ligne >= 0 && ligne < static_cast<int>(Liste.size()) ? ligne : -1;
  Choisie = Ligne < 0 ? 0 : Liste[static_cast<std::size_t>(Ligne)];
}

std::string TModeleChoixMatiere::Texte(int ligne, bool colonneCode) const {
  if (ligne < 0) return colonneCode ? "WinConstCode" : "WinConstLibelle";
  if (ligne >= static_cast<int>(Liste.size())) return {};
  const std::int64_t m = Liste[static_cast<std::size_t>(ligne)];
  // The "none" label stands in the code column, and the other cell stays blank.
  if (m == MatiereAucune) return colonneCode ? LibelleAucune : std::string{};
  const auto matiere = static_cast<std::uint32_t>(m);
  return colonneCode ? TMatiere::GetCode(Base, matiere) : TMatiere::LibelleDe(Base, matiere);
}

std::uint32_t TModeleChoixMatiere::Resultat(bool valide) const {
  if (!valide || Choisie == 0) return 0;
  // The "none" row becomes the empty subject before the comparison, so picking it for a course
  // that already has the empty subject also answers 0.
  const std::uint32_t matiere = Choisie == MatiereAucune ? TMatiere::NumeroVide(Base) : static_cast<std::uint32_t>(Choisie);
  return matiere == Initiale ? 0 : matiere;
}

}  // namespace brevanor

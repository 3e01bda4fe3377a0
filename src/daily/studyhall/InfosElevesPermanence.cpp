#include "daily/studyhall/InfosElevesPermanence.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "daily/studyhall/PlagesPermanence.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/people/RelationsRessourceEleve.h"

namespace brevanor {

void TInfosElevesPermanence::Remplir(TPlagePermanence* plage, const std::vector<std::uint32_t>* regimesSortie) {
  lignes_.clear();
  nombreEleves_ = 0;
  auto* eleves = dynamic_cast<TPlagePermanenceEleve*>(plage);
  if (regimesSortie == nullptr || eleves == nullptr || eleves->Eleves.empty()) return;
  std::map<std::uint32_t, std::string> nomsClasses;
  std::map<std::uint32_t, std::string> nomsEleves;
  for (std::uint32_t e : eleves->Eleves) {
    const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base_, e);
    if (!nomsClasses.contains(classe)) nomsClasses[classe] = TAccesClasses::GetNom(base_, classe);
    TypeEleve article;
    if (!TEleve::LireArticle(base_, e, article)) continue;
    if (std::find(regimesSortie->begin(), regimesSortie->end(), article.InfosScolarite[0].RegimeSortie) ==
        regimesSortie->end())
      continue;
    nomsEleves[e] = eleve::NomPrenomDeArticle(base_, article);
    lignes_.push_back({classe, e});
    ++nombreEleves_;
  }
  for (const auto& [classe, nom] : nomsClasses) lignes_.push_back({classe, 0});
  // Class by name, its header first, then its students by name.
  std::sort(lignes_.begin(), lignes_.end(), [&](const TRang& a, const TRang& b) {
    if (a.Classe != b.Classe) return std::tie(nomsClasses[a.Classe], a.Classe) < std::tie(nomsClasses[b.Classe], b.Classe);
    if ((a.Eleve == 0) != (b.Eleve == 0)) return a.Eleve == 0;
    return std::tie(nomsEleves[a.Eleve], a.Eleve) < std::tie(nomsEleves[b.Eleve], b.Eleve);
  });
}

TLigneElevesPermanence TInfosElevesPermanence::Ligne(std::int32_t i) const {
  TLigneElevesPermanence l;
  if (i < 1 || i > NombreLignes()) return l;
  const TRang& r = lignes_[static_cast<std::size_t>(i - 1)];
  if (r.Eleve == 0) {
    l.Classe = TAccesClasses::GetNom(base_, r.Classe);
    for (std::size_t k = static_cast<std::size_t>(i); k < lignes_.size() && lignes_[k].Eleve != 0; ++k)
      ++l.NombreConcernes;
    return l;
  }
  l.Eleve = true;
  l.Nom = eleve::Texte(base_, r.Eleve, eleve::TexteEleve::Nom);
  l.Prenom = eleve::Texte(base_, r.Eleve, eleve::TexteEleve::Prenom);
  l.Regime = eleve::TexteAnnee(base_, r.Eleve, eleve::TexteAnneeEleve::Regime, 0);
  l.RegimeSortie = eleve::TexteAnnee(base_, r.Eleve, eleve::TexteAnneeEleve::RegimeSortie, 0);
  return l;
}

}  // namespace brevanor

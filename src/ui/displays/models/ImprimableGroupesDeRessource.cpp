/*
 * Prints one list of groups per chosen resource: Preparer stores the settings, Commencer builds a
 * computed TListeGroupeDeRessource for each resource of the table and sets it on its first group,
 * and PreparerColonnes lays out the five columns.
 */
#include "ui/displays/models/ImprimableGroupesDeRessource.h"

namespace brevanor {

// The table is kept by address and read in Commencer, so it must live until then.
void TImprimableGroupeEtComposante::Preparer(std::uint8_t mode, std::uint32_t periode,
                                             const TTableRessourcesImp* ressources) {
  Mode = mode;
  Periode = periode;
  Ressources = ressources;
}

void TImprimableGroupeEtComposante::Commencer() {
  ListesSources.clear();
  std::vector<std::pair<std::uint32_t, std::uint8_t>> paires;
  if (Ressources != nullptr) Ressources->CopierVers(paires);
  for (const auto& [numero, genreImp] : paires) {
    const std::uint8_t genre = genreImp >= 1 && genreImp <= 4 ? genreImp : 0;
    TSource s;
    // The table's pairs are (number, kind) while TPaireRessource is (genre, number), hence the
    // swap.
    s.Liste = std::make_unique<TListeGroupeDeRessource>(Base, Mode, Periode, TPaireRessource{genre, numero});
    if (!AutoriserSautPageAnticipe) s.Drapeaux = 0;
    ListesSources.push_back(std::move(s));
  }
  for (TSource& s : ListesSources) s.Liste->Premier();
}

bool TImprimableGroupeEtComposante::PreparerColonnes(IContexteDessinImpression& contexte,
                                                     IColonnesImprimableListe& colonnes) const {
  // The headcount column gets a fixed width of seven digits plus margins; the other four are
  // proportional with equal shares.
  const int w = contexte.LargeurTexte("9999999");
  const int l = contexte.MargeEnPixels(0), r = contexte.MargeEnPixels(2);
  colonnes.Vider();
  for (const std::uint8_t genre : {ColonneImpGroupe, ColonneImpClasse, ColonneImpPartition, ColonneImpPartie})
    colonnes.AjouterColonne(genre, 1, ColonneImpProportionnelle);
  colonnes.AjouterColonne(ColonneImpEffectif, w + l + r, 0);
  return colonnes.RepartirLargeurs();
}

}  // namespace brevanor

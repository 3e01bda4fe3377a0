#pragma once
// The group components print: for each group of the data choice, a line of its figures (name,
// entered headcount, computed headcount, level, weekly occupation) followed by the classes and
// class parts it is made of, each with its headcount; a group is kept on one page, every group
// after the first is preceded by two empty lines, and without computed headcounts their column
// is left out.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/lists/ListesRessources.h"

namespace brevanor {

class ISourcesRessourcesImp;
class IServicesListeGroupes;

// Row kinds.
inline constexpr std::int32_t SorteTitresComposantes = 0, SorteGroupeComposantes = 1, SorteTitresComposante = 2,
                              SorteComposante = 3, SorteVideComposantes = 4;

struct TOptionsComposantesGroupes {
  bool EffectifsCalcules = false;  // the computed headcounts are in use
  // The titles of the groups display's columns in their display order (positions 1 to 5).
  std::vector<std::string> Titres;
  // The identifiers of the groups display's columns in their display order, whose titles the
  // run reads in the column catalogue when no titles are given (none: the columns of the
  // figures the group line prints).
  std::vector<std::string> Colonnes;
};

// The long headers in the catalogue (work-group type, the groups list) of the columns at
// positions 1 to 5 (1 to 4 without computed headcounts); without identifiers, those of the
// name, the headcounts, the level and the occupation; a column missing from the catalogue
// gives an empty title.
std::vector<std::string> TitresColonnesGroupes(ICatalogueColonnes& catalogue, std::uint8_t type,
                                               const std::vector<std::string>& colonnes, bool effectifsCalcules);

std::vector<TLigneListeRessource> LignesComposantesGroupes(TNetBase* base, IServicesListeGroupes* services,
                                                           const TOptionsComposantesGroupes& options,
                                                           const std::vector<std::uint32_t>& groupes,
                                                           std::int32_t lignesParPage);

class TImprimableComposantesGroupes : public TImprimableListeRessources {
  BV_CLASSE(TImprimableComposantesGroupes)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  bool EffectifsCalcules = false;
  // The texts the printed columns hold, in order.
  std::vector<std::int32_t> TextesColonnes;

 private:
  void DessinerCellule(std::int32_t texte, const TRect& r, TCanevasImp& c);
};

extern const TDeclarationListeRessource DeclarationComposantesGroupes;

class TContenuComposantesGroupesImp : public TContenuMembreListe<TImprimableComposantesGroupes> {
 public:
  TContenuComposantesGroupesImp(TNetBase* base, ISourcesRessourcesImp& sources, IServicesListeGroupes* services,
                                TOptionsComposantesGroupes options);
  // The catalogue and work-group type the titles are read in, kept.
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override;
  std::array<std::uint32_t, 3> Comptes() override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  // Refused when the "all" choice holds no group.
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  TPanneauMembre PanneauMembre() const override { return {5, 20, false}; }
  // The group-and-components display refreshed after each run (none: nothing).
  std::function<void()> ActualiserAffichage;
  void ApresImpression() override {
    if (ActualiserAffichage) ActualiserAffichage();
  }

 private:
  ISourcesRessourcesImp& Sources;
  IServicesListeGroupes* Services;
  TOptionsComposantesGroupes Options;
  ICatalogueColonnes* Catalogue = nullptr;  // not owned
  std::uint8_t Type = 0;
};

}  // namespace brevanor

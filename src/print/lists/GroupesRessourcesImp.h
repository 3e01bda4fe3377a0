#pragma once
// The groups of classes print: for each class or class part of the data choice, its name, the
// two title lines and the groups it belongs to over the whole year, each group with its
// components (class, partition, part, headcount); a group is printed only where all its
// component lines fit on the page, a resource continued on a new page repeats its name with the
// continuation word and its titles, and a group without components takes no line.
#include <cstdint>
#include <vector>

#include "print/lists/ListesRessources.h"
#include "ui/resources/models/ListeEleves.h"

namespace brevanor {

class ISourcesRessourcesImp;

// Row kinds.
inline constexpr std::int32_t SorteNomGroupesRes = 0, SorteTitre1GroupesRes = 1, SorteTitre2GroupesRes = 2,
                              SorteComposanteGroupesRes = 3, SorteBlancheGroupesRes = 4;

// The rows of the resources (print kinds classes and parts), one page each when asked.
std::vector<TLigneListeRessource> LignesGroupesDesClasses(TNetBase* base, const std::vector<TRessourceImp>& ressources,
                                                          bool uneParPage, std::int32_t lignesParPage);

class TImprimableGroupesDesClasses : public TImprimableListeRessources {
  BV_CLASSE(TImprimableGroupesDesClasses)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  std::int32_t LargeurEffectif = 0;  // the width of "9999999" and the inner margins

 private:
  void DessinerCellule(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
};

extern const TDeclarationListeRessource DeclarationGroupesDesClasses;

// The groups of teachers print: for each teacher, the groups of his normal courses in the period,
// each once, under the teacher's name and a title with the group's classes, followed by its
// students (each once, in the order of the groups display's student sort) with their class,
// "Aucun élève" when it has none.
// The students' order: the groups display's two student sort columns (0: none), by name and
// first name unless the display gives another; students of equal keys by name.
struct TTriElevesGroupes {
  std::int32_t Colonne1 = ColEleveNom, Colonne2 = 0;
  bool operator==(const TTriElevesGroupes&) const = default;
};
inline constexpr std::int32_t SorteProfesseurGroupesProf = 0, SorteGroupeGroupesProf = 1, SorteEleveGroupesProf = 2,
                              SorteAucunEleveGroupesProf = 3, SorteBlancheGroupesProf = 4;
std::vector<TLigneListeRessource> LignesGroupesDesProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                                              std::uint32_t periode, bool unGroupeParPage,
                                                              std::int32_t lignesParPage, const TTriElevesGroupes& tri = {});

class TContenuGroupesDesClassesImp : public TContenuMembreListe<TImprimableGroupesDesClasses> {
 public:
  TContenuGroupesDesClassesImp(TNetBase* base, ISourcesRessourcesImp& sources);
  std::array<std::uint32_t, 3> Comptes() override;
  std::array<std::string, 3> TextesDetail() override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {5, 20, true}; }
  bool* ValeurOption(std::int32_t valeur) override { return valeur == 0 ? &UneClasseParPage : nullptr; }
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override;
  bool UneClasseParPage = false;

 private:
  ISourcesRessourcesImp& Sources;
};

class TImprimableGroupesDesProfesseurs : public TImprimableListeRessources {
  BV_CLASSE(TImprimableGroupesDesProfesseurs)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  // Two indent columns of 50, the student a third of the rest, the class the remainder.
  void DefinirColonnes() override;

 private:
  void DessinerCellule(std::int32_t colonne, const TRect& r, TCanevasImp& c);
};

// The same dialog class opened from a teachers display: its own title, caption, check box and
// height, no detail texts.
extern const TDeclarationListeRessource DeclarationGroupesDesProfesseurs;

// The teachers of the data choice, each starting a page, with the groups of the period the
// display shows; one group a page when asked.
class TContenuGroupesDesProfesseursImp : public TContenuMembreListe<TImprimableGroupesDesProfesseurs> {
 public:
  TContenuGroupesDesProfesseursImp(TNetBase* base, ISourcesRessourcesImp& sources, std::uint32_t periode,
                                   const TTriElevesGroupes& tri = {});
  std::array<std::uint32_t, 3> Comptes() override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  // Refused when the "all" choice holds no teacher.
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  TPanneauMembre PanneauMembre() const override { return {5, 20, true}; }
  bool* ValeurOption(std::int32_t valeur) override { return valeur == 0 ? &UnGroupeParPage : nullptr; }
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override;
  bool UnGroupeParPage = false;
  std::uint32_t Periode;
  TTriElevesGroupes TriEleves;

 private:
  std::vector<std::uint32_t> Professeurs(std::uint8_t choix);
  ISourcesRessourcesImp& Sources;
};

}  // namespace brevanor

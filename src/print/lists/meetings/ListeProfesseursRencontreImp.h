#pragma once
// The meeting teachers as a list: each teacher of the data choice with the room given to him
// for the meeting session, in two framed columns under a grey header row, below a title naming
// the session, its day and the class chosen (all classes when none). Ordered by room, and when
// asked one list a room, each room beginning a page with the room in the title; a list
// continued on a next page says so in its title.
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "print/lists/RessourcesRencontreImp.h"

namespace brevanor {

class TOptionsListeRencontreProf : public TOptionsImprimableListe {
  BV_CLASSE(TOptionsListeRencontreProf)

 public:
  using TOptionsImprimableListe::TOptionsImprimableListe;
  bool ClasseParSalle = false;   // "ClasseParSalle": ordered by meeting room
  bool UneSalleParPage = false;  // "UneSalleParPage": one list a room (with ClasseParSalle)
  bool AvecPrenom = false;       // "AvecPrenom": the first name printed
  bool AvecIPrenom = false;      // "AvecIPrenom": its initial only (with AvecPrenom)
  // Each key read only when present.
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

// One list: its teachers in print order; the row cursor is an index into them.
class TListeProfesseursRencontre : public TListe {
  BV_CLASSE(TListeProfesseursRencontre)

 public:
  TListeProfesseursRencontre(TPossede<TColonnesImprimableListe> colonnes, std::vector<std::uint32_t> professeurs)
      : TListe(std::move(colonnes)), Professeurs(std::move(professeurs)) {}
  std::vector<std::uint32_t> Professeurs;
  bool LignesFinies() const override { return LigneCourante >= static_cast<std::int32_t>(Professeurs.size()); }
};

// The teachers of a data choice in the list's order: by their room of the session then by
// name when ordered by room, by name otherwise.
TTableRessourcesImp ProfesseursListeRencontre(IRencontresImp& rencontres, std::int32_t choix, bool parSalle);

class TImprimableListeProf : public TImprimableListe {
  BV_CLASSE(TImprimableListeProf)

 public:
  TImprimableListeProf(TRapport& rapport, IRencontresImp& rencontres) : TImprimableListe(rapport), Rencontres(rencontres) {}
  void SetRessources(const TTableRessourcesImp& table);
  TOptionsListeRencontreProf& GetOptions() const { return static_cast<TOptionsListeRencontreProf&>(Options()); }

  // No teacher: no list. Both room options on: a list for each run of one room.
  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;
  // A teacher without record stops the run with "Numero prof incorrect !".
  bool DessinerElements(TBlocImpression& bloc) override;
  TPossede<TOptionsImprimable> CreerOptionsImprimable() override;
  void AppliquerPolices() override {
    if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
  }
  // The title of the current list.
  std::string TitreListe() const;

 private:
  TListeProfesseursRencontre* ListeProfs() const { return dynamic_cast<TListeProfesseursRencontre*>(ListeCourante()); }
  std::string Salle(std::uint32_t professeur) const;
  IRencontresImp& Rencontres;
  TTableRessourcesImp Ressources{16};
};

}  // namespace brevanor

#pragma once
// The teacher identity and service sheet's list of teachers, without its window: the teachers
// in the columns the user chose with their career values (its three choices in the dialog's bag
// are print/lists/ModesFiche.h). The contact sheets are the identity sheets'
// (print/lists/FicheRenseignementImp.h); the statement is print/lists/EtatServicesImp.h.
#include <cstdint>
#include <string>

#include "print/framework/ImprimableListe.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/framework/RapportListe.h"
#include "print/lists/ModesFiche.h"
#include "ui/resources/models/ColonnesImprimees.h"
#include "ui/sheets/teachers/models/ColonnesCarriere.h"

namespace brevanor {

class TNetBase;

// The text of a teacher's cell in the list by its column's code in the teacher list's
// identifiers; empty for a column the list does not fill.
std::string TexteCelluleProfVS(TNetBase* base, IServicesColonnesProfesseurs& services, std::uint32_t professeur,
                               std::int32_t colonne);

// The teachers as a list: the columns the organiser prints (the one reaching the width gets
// what is left, the later ones are not printed), two header rows on every page (the grade's and
// the assignment's columns under one heading each), one line per teacher that still exists and
// has a career record.
class TImprimableListeProfVS : public TImprimableListe {
  BV_CLASSE(TImprimableListeProfVS)

 public:
  TImprimableListeProfVS(TRapport& rapport, TNetBase* base, IListeParametrable& liste, ICatalogueColonnes& catalogue,
                         std::uint8_t mode)
      : TImprimableListe(rapport), Base(base), Liste(liste), Catalogue(catalogue), Mode(mode), Carriere(base) {}
  const TTableRessourcesImp* Ressources = nullptr;  // not owned; set before each run

  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  std::int32_t HauteurEnTeteListe(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void AppliquerPolices() override;

 private:
  std::string TitreColonne(std::int32_t colonne, bool court) const;
  TNetBase* Base;
  IListeParametrable& Liste;
  ICatalogueColonnes& Catalogue;
  std::uint8_t Mode;
  TServicesColonnesCarriere Carriere;
};

}  // namespace brevanor

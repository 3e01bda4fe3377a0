#include "exchange/gradebook/ExportNotes.h"

#include <cmath>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Traduction.h"
#include "core/services/Resultat.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "exchange/gradebook/CatalogueNotes.h"
#include "exchange/gradebook/DossierNotes.h"
#include "model/establishment/GroupesCours.h"
#include "model/reference/Etablissements.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

// The positions of every table of the base pushed while it lives.
class TPositionsGardees {
 public:
  explicit TPositionsGardees(TNetBase* base) : Base(base) { EmpilerPositionsBase(Base); }
  ~TPositionsGardees() { DepilerPositionsBase(Base); }
  TPositionsGardees(const TPositionsGardees&) = delete;
  TPositionsGardees& operator=(const TPositionsGardees&) = delete;

 private:
  TNetBase* Base;
};

TGrilleNotes notesGrille(const TypeInfosBase& infos) {
  TGrilleNotes g;
  g.PlacesParJour = infos.PasParJour;
  g.MinutesParPas = infos.MinutesParPas;
  g.DebutJournee = MinutesDeTexteHeure(TexteHeureNotes(HeurePlace(infos, 0, 0)));
  g.JoursOuverts = JoursOuvres(infos);
  g.PremierJourSemaine = static_cast<int>(infos.PremierJourSemaine());
  return g;
}

}  // namespace

TResultat* ExporterBaseVersDBase(TContexteApplication& contexte, const std::string& dossier, bool restriction,
                                 double date) {
  TDossierNotes d(dossier);
  return ExporterBaseVersDBase(contexte, d, restriction, date);
}

TResultat* ExporterBaseVersDBase(TContexteApplication& contexte, TDossierNotes& dossier, bool restriction,
                                 double date) {
  TNetBase* base = contexte.BaseCourante();
  const TypeInfosBase* infos = InfosBases(contexte, contexte.NumeroBaseCourante());
  if (base == nullptr || infos == nullptr) return Creer<TErreur>(TexteTraduit("ExportNotesSansBase"));
  if (std::string m = dossier.Verifier(); !m.empty()) return Creer<TErreur>(m);
  TPositionsGardees positions(base);

  TExportNotes e;
  e.Contexte = &contexte;
  e.Base = base;
  e.Infos = infos;
  e.Restriction = restriction;
  e.Etablissement = TEtablissement::NumeroCourant(base);
  e.DateExport = date;
  // Every course gets its grade-book groups over the year; with the restriction, only those of
  // the current establishment.
  (void)CreerGroupesDesCours(
      base, nullptr,
      static_cast<std::uint8_t>(GroupesAvecAutresStatuts | (restriction ? GroupesEtablissementCourant : 0)),
      TypeDomaineHebdomadaire::AnneeEntiere(), true);
  e.Grille = notesGrille(*infos);

  for (const TTableNotes* table : CatalogueNotes()) {
    platform::TFluxMemoire flux;
    try {
      EcrireTableNotes(*table, e, flux);
    } catch (const EExportNotes& x) {
      dossier.Abandonner();
      return Creer<TErreur>(x.what());
    }
    const auto& octets = flux.Octets();
    if (std::string m = dossier.Ajouter(table->Fichier,
                                        std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
        !m.empty()) {
      dossier.Abandonner();
      return Creer<TErreur>(m);
    }
  }
  if (std::string m = dossier.Valider(); !m.empty()) return Creer<TErreur>(m);
  return nullptr;
}

}  // namespace brevanor

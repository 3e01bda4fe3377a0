#include "model/conversion/ConversionEtapesC.h"

#include "model/conversion/ServicesConversion.h"
#include "model/courses/Cours.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using EC = TEtapeConversion;

// A placed meeting whose start and duration leave the hours of its session is un-placed.
bool etapesCHorsSeance(const TRencontreConversion& r) {
  if (r.Etat < 1 || r.Etat > 3) return false;
  return r.Debut < r.DebutSeance || r.Debut + r.Duree > r.FinSeance;
}

bool etapesCConseils(IConseilsConversion* conseils, EC etape, std::int32_t numeroBase,
                     const TOptionsEtapeConversion& options) {
  if (conseils == nullptr) return false;
  switch (etape) {
    case EC::VerifierConseils:
      conseils->VerifierConseils(options);
      if (numeroBase == 0) conseils->ReconstruireConseils();
      return true;
    case EC::VerifierIndisponibilitesConseils: conseils->VerifierIndisponibilitesConseils(options); return true;
    case EC::RelierElevesAuxClassesDeConseil: conseils->RelierElevesAuxClassesDeConseil(); return true;
    case EC::CorrigerRencontres: conseils->CorrigerRencontres(options); return true;
    case EC::DeplacerRencontresHorsSeance:
      for (const TRencontreConversion& r : conseils->Rencontres())
        if (etapesCHorsSeance(r)) conseils->DeplacerRencontre(r.Numero, 0, DebutRencontreAucun);
      return true;
    default: return false;
  }
}

// Each room of a child course that its father lacks is given to the father on the child
// relation's weeks; a relation that cannot be made is left and the run goes on.
void etapesCSallesDesFilsAuPere(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr) return;
  for (std::uint32_t fils : NumerosSelonIndex(table, 0)) {
    const std::uint32_t pere = TCours::NumeroPere(base, fils);
    if (TCours::GetParente(base, fils) != PC_CoursFils || pere == 0 || pere == fils) continue;
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursDeGenre(base, fils, GenreSalle)) {
      const std::uint32_t salle = TRelationCoursRessource::GetNumeroRessource(base, relation);
      if (salle == 0 || TRelationCoursRessource::Existe(base, pere, GenreSalle, salle)) continue;
      TResultat* resultat = nullptr;
      (void)CreerRelationCoursRessourcePour(&contexte, numeroBase, pere, GenreSalle,
                                            TRelationCoursRessource::GetDomaine(base, relation), salle, &resultat);
      Liberer(resultat);
    }
  }
}

}  // namespace

bool ExecuterEtapeConversionC(TContexteApplication& contexte, std::int32_t numeroBase, TEtapeConversion etape,
                              const TOptionsEtapeConversion& options) {
  const TServicesConversion& services = ServicesConversion(contexte, numeroBase);
  switch (etape) {
    case EC::VerifierConseils:
    case EC::VerifierIndisponibilitesConseils:
    case EC::RelierElevesAuxClassesDeConseil:
    case EC::CorrigerRencontres:
    case EC::DeplacerRencontresHorsSeance: return etapesCConseils(services.Conseils, etape, numeroBase, options);
    case EC::DossierArchivage: {
      // The default folder of version 12, left as the setting, becomes the current default.
      IArchivageConversion* archivage = services.Archivage;
      if (archivage == nullptr) return false;
      // Without version 12 installed there is no such default to recognise.
      const std::string ancien = archivage->DossierArchivageParDefautVersion12();
      if (!ancien.empty() && archivage->DossierArchivage() == ancien)
        archivage->ModifierDossierArchivage(archivage->DossierArchivageParDefaut());
      return true;
    }
    case EC::ActualiserAnnulationsCours: {
      // For a base read, when the daily management is off.
      IAbsencesConversion* absences = services.Absences;
      TNetBase* base = contexte.BaseExistante(numeroBase);
      if (absences == nullptr || base == nullptr) return false;
      if (!base->AvecEtat(EB_Creation) && !absences->GestionQuotidienneActive()) absences->ActualiserAnnulationsCours();
      return true;
    }
    case EC::ConvertirAbsences: {
      // When the daily management is on, and whenever older absences wait: they are kept
      // apart from the absences until converted, and a base saved without them would lose them.
      IAbsencesConversion* absences = services.Absences;
      if (absences == nullptr) return false;
      if (absences->GestionQuotidienneActive() || absences->AbsencesAConvertir()) absences->ConvertirAbsences();
      return true;
    }
    case EC::ReporterRessourcesSubstituees:
      if (services.RessourcesSubstituees == nullptr) return false;
      services.RessourcesSubstituees->ReappliquerSubstitutionsRessources();
      etapesCSallesDesFilsAuPere(contexte, numeroBase);
      return true;
    case EC::DeplacerReglagesAffichage:
      if (services.Affichages == nullptr) return false;
      services.Affichages->DeplacerReglagesAffichage();
      return true;
    case EC::OptionAffichage:
      // Turned on unless the user set it.
      if (services.Affichages == nullptr) return false;
      if (!services.Affichages->OptionAffichageFixeeParUtilisateur()) services.Affichages->ActiverOptionAffichage();
      return true;
    case EC::TraduireColonnes: {
      // For the main base, or a base read for a merge.
      IAffichagesConversion* affichages = services.Affichages;
      if (affichages == nullptr) return false;
      if (numeroBase == 0 || affichages->FusionEnCours()) {
        affichages->TraduireColonnes();
        affichages->RafraichirLibellesColonnes();
        affichages->ActualiserAffichages();
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace brevanor

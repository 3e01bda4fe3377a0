#include "ui/displays/CoursDeRessourcePonderation.h"

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/CoursFractionne.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/courses/GardeSemainesPeriodeActive.h"

namespace brevanor {

namespace {

constexpr std::uint8_t cdrpBoutonsOuiNon = 1 | 2, cdrpGenreQuestion = 1;
constexpr std::int32_t cdrpOui = 6;

// One course's change in a base transaction of its own, committed only when every step passed.
bool cdrpChangerCours(TNetBaseZoK* base, TEmploiDuTemps& facade, std::uint32_t cours, std::uint32_t professeur,
                      std::uint32_t ponderation) {
  return EssayerDansTransaction(base, [&] {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    if (TRelationCoursRessource::NombreRessourcesDuCoursDeGenre(base, cours, GenreProfesseur, annee) < 2) {
      const TypeDomaineHebdomadaire semaines =
          SemainesOuvertesPeriodeActive(*base->Contexte(), base->GetNumero(), TCours::RangCalendrier(base, cours));
      return ModifierPonderationUnCours(facade, cours, ponderation, semaines) == 0;
    }
    return AppliquerPonderationProfesseur(base, facade, cours, professeur, ponderation);
  });
}

}  // namespace

bool AppliquerPonderationProfesseur(TNetBase* base, TEmploiDuTemps& facade, std::uint32_t cours,
                                    std::uint32_t professeur, std::uint32_t ponderation) {
  const TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(base, cours);
  if (SeraitFractionne(base, cours, semaines) && FractionnerCours(facade, cours, semaines) != 0) return false;
  if (TRelationCoursRessource::AllerANiemeRelation(base, GenreProfesseur, professeur, cours,
                                                   TypeDomaineHebdomadaire::AnneeEntiere(), 1) &&
      !ModifierPrecisionRelationCoursRessource(base->Contexte(), base->GetNumero(), TRelationCoursRessource::Courante(base),
                                               MPPonderation, "", ponderation, 0, 0))
    return false;
  const std::uint32_t liste[] = {cours};
  facade.CompacterCours(liste);
  if (TRessourcesARafraichir* r = RessourcesAMettreAJour(*base->Contexte(), base->GetNumero()))
    r->AjouterRessource(GenreProfesseur, professeur);
  return true;
}

std::uint32_t ModifierPonderationCoursDeRessource(std::uint32_t professeur, std::uint32_t ponderation,
                                                  const TTraductionCoursDeRessource& traduire) {
  TContexteFichesCours* k = ContexteFichesCours();
  auto* base = k != nullptr ? dynamic_cast<TNetBaseZoK*>(k->Base) : nullptr;
  if (base == nullptr || base->Contexte() == nullptr || k->FicheGlobale == nullptr) return 0;
  TContexteApplication& contexte = *base->Contexte();
  TTableauIndices cours;
  cours.Assigner(k->FicheGlobale->Cours);
  k->GetAffichages().MasquerFicheCours();

  TEtatPonderationCoursDeRessource etat;
  etat.NombreCours = static_cast<std::uint32_t>(cours.GetNombreElements());
  etat.CoursDansPeriodesCloturees = NombreCoursDansPeriodesCloturees(base, cours);
  TTableauIndices periodes;
  PeriodesClotureesDesCours(base, cours, periodes);
  etat.NombrePeriodesCloturees = static_cast<std::uint32_t>(periodes.GetNombreElements());
  etat.NomsPeriodesCloturees = NomsPeriodesCloturees(base, cours);
  etat.AnneeEntiere = CalendriersCoursOuvertsToutLAnnee(base, cours);
  TDomaineAffiche& affiche = DomaineAffiche(contexte, base->GetNumero());
  etat.NomPeriodeActive = TPeriode::GetNom(base, affiche.PeriodeCourante);
  etat.AfficherConfirmations = k->AfficherConfirmations;

  // The year less the closed weeks of each calendar, for the time of the change.
  const TGardeSemainesPeriodeActive garde(base);
  for (std::size_t r = 0; r < affiche.ParCalendrier.size(); ++r)
    affiche.ParCalendrier[r] = TypeDomaineHebdomadaire::AnneeEntiere() - affiche.Cloturees[r];

  const TQuestionPonderationCoursDeRessource q = QuestionPonderationCoursDeRessource(etat, traduire);
  std::int32_t reponse = cdrpOui;
  if (q.Demander)
    reponse = AfficherMessageDonnees(&contexte, q.Texte, q.OuiNon ? cdrpGenreQuestion : GenreMessageInformation,
                                     q.OuiNon ? cdrpBoutonsOuiNon : BoutonsMessageOk, q.Titre);
  std::uint32_t changes = 0;
  TEmploiDuTemps* facade = k->Facade != nullptr ? k->Facade : TEmploiDuTemps::Instance(contexte, base->GetNumero());
  if (q.Modifier && (!q.OuiNon || reponse == cdrpOui) && facade != nullptr) {
    const TPositionGardee position(TCours::Table(base));
    for (std::int32_t i = 1; i <= cours.GetNombreElements(); ++i)
      if (cdrpChangerCours(base, *facade, cours.Element(i), professeur, ponderation)) ++changes;
  }
  k->GetAffichages().ActualiserFicheCours(true);
  return changes;
}

void ChoisirPonderationCoursDeRessource(std::uint32_t professeur, const TTraductionCoursDeRessource& traduire) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr) return;
  std::uint32_t ponderation = 0;
  if (k->GetAffichages().ChoisirPonderation(ponderation) && k->FicheGlobale != nullptr &&
      k->FicheGlobale->Cours.GetNombreElements() > 0) {
    k->ValeurChoisie = ponderation;
    ModifierPonderationCoursDeRessource(professeur, ponderation, traduire);
    return;
  }
  k->GetAffichages().ActualiserFicheCours(true);
}

}  // namespace brevanor

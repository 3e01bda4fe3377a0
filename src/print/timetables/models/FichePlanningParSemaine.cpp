/*
 * Drives the print dialog for timetables with one band per week, apart from its window.
 * RemplirAnneeFicheEmploi loads the school year into the shared timetable model; the creation,
 * default and display methods then fill the options, and the event methods keep control states and
 * options in step. For a run, PreparerOptionsImpression puts the options into the run's form and
 * EnregistrerOptions brings the user's back, with sauve_ marking that a run's form is in force.
 * The methods that write to the options first check that the frame has some.
 */
#include "print/timetables/models/FichePlanningParSemaine.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/models/CadreDispositionGrille.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

// Refills the model's periods, weeks and date text, and returns what the model has no place for:
// the year's bounds and the fortnights. The periods are cleared first, so a second call does not
// double them.
TAnneeFicheEmploi RemplirAnneeFicheEmploi(TNetBase* base, TModeleFicheImpressionEmploi& modele) {
  modele.Periodes.clear();
  for (const auto& [numero, article] : TPeriode::Periodes(base, 2))
    modele.Periodes.push_back({TPeriode::GetNom(base, numero), TPeriode::GetDomaine(base, numero)});
  modele.SemainesAnnee = SemainesAnnee(base);
  const TGrilleSemaine g = GrilleDeBase(base);
  // From the first worked day of the first week to the last worked day of the last one.
  std::int32_t premier = -1, dernier = -1;
  for (std::int32_t j = 0; j < 7; ++j)
    if (g.JourOuvre(static_cast<std::uint32_t>(j))) {
      if (premier < 0) premier = j;
      dernier = j;
    }
  // With no worked day at all the dates span the whole week, 0 to 6, so the lambda below is never
  // given -1.
  if (premier < 0) premier = 0, dernier = 6;
  // The start of the year and the two days are captured by value because the function outlives the
  // local grid.
  modele.TexteDates = [debut = g.DebutAnnee, premier, dernier](const TypeDomaineHebdomadaire& w) -> std::string {
    if (w.EstVide()) return {};
    return TMethodesDomaine::PeriodeEnTexte(w, premier, debut, dernier, "duau ddmmmmyyyy");
  };
  TAnneeFicheEmploi annee{g.DebutAnnee, g.FinAnnee, {}};
  // Entry 1 of the frequency domains gives the A weeks and entry 2 the B weeks.
  annee.Quinzaines.SemainesA = g.DomainesFrequences[1];
  annee.Quinzaines.SemainesB = g.DomainesFrequences[2];
  return annee;
}

TModeleFichePlanningParSemaine::TModeleFichePlanningParSemaine() { Emploi.ParSemaine = true; }

std::vector<std::string> TModeleFichePlanningParSemaine::ElementsSemainesParGrille() {
  std::vector<std::string> r;
  for (std::int32_t i = 1; i <= SemainesParGrilleMax; ++i) r.push_back(std::to_string(i));
  return r;
}

// Without options the hours count as not being in rows, which gives the key for lines.
std::string TModeleFichePlanningParSemaine::CleMaximiserTranche() const {
  const bool horairesEnLignes = Cadre().Options != nullptr && Cadre().Options->RenduGrille->HorairesEnLignes;
  return horairesEnLignes ? "FicImpressionPlanningMaximiserTailleColonnes" : "FicImpressionPlanningMaximiserTailleLignes";
}

std::string TModeleFichePlanningParSemaine::TitreFenetre() const {
  std::string t;
  switch (Emploi.Genre) {
    case 3: t = "Impression du planning par semaine des classes"; break;
    case 6: t = "Impression du planning par semaine des salles"; break;
    default: t = "Impression du planning par semaine des professeurs"; break;
  }
  t += " à la semaine";
  const TypeDomaineHebdomadaire& w = Emploi.Semaines;
  // Dates are added for an unbroken run of weeks alone: weeks 3 to 5 get them, weeks 3 and 5 do
  // not, since a "from, to" text would wrongly take in week 4. TexteDates is tested because it
  // stays unset until the year has been loaded.
  if (!w.EstVide() && TMethodesDomaine::EstIntervalle(w) && Emploi.TexteDates) t += " - " + Emploi.TexteDates(w);
  return t;
}

std::vector<std::string> TModeleFichePlanningParSemaine::LibellesTranchesApercu() const {
  std::vector<std::string> r;
  for (std::int32_t i = 1; i <= SemainesParGrille; ++i) r.push_back("S " + std::to_string(i));
  return r;
}

void TModeleFichePlanningParSemaine::OptionsCreation(const TypeDomaineHebdomadaire& semaines, std::uint32_t periode) {
  Emploi.ParSemaine = true;
  Emploi.Semaines = semaines;
  // The dialog's model has its weeks by now, so they are kept even when there are no options to
  // fill.
  if (Cadre().Options == nullptr) return;
  TOptionsImprimableEmploi& o = *Cadre().Options;
  o.Semaines = semaines;
  o.Periode = periode;
  o.ParSemaine = true;
  o.SemainesEnTranches = true;
  o.PublicationHTML = false;
  o.NombreGrilleXOption = o.NombreGrilleYOption = 1;
}

void TModeleFichePlanningParSemaine::ValeursParDefaut() {
  Emploi.Cible = CibleGrilleImprimante;
  if (Cadre().OptionsRapport != nullptr) Cadre().OptionsRapport->TitreRapport = TraduireOuCle("WinMenusDonnees");
  if (Cadre().Options == nullptr) return;
  TOptionsImprimableEmploi& o = *Cadre().Options;
  o.NombreGrilleXOption = o.NombreGrilleYOption = 1;
  // The element naming the printed resource itself is switched off in the renderer, for instance
  // the teacher on teachers' grids.
  switch (Emploi.GenreImp()) {
    case GenreImpProfesseur: o.Rendu().Professeur.Actif = false; break;
    case GenreImpSalle: o.Rendu().Salle.Actif = false; break;
    case GenreImpEleve: o.Rendu().ClasseGroupePartie.Actif = false; break;
    default: break;
  }
}

void TModeleFichePlanningParSemaine::AfficherOptions() {
  Cadre().GenreImp = Emploi.GenreImp();
  // An empty list of periods counts as one. The kind and this number are set before the frame
  // adapts and shows itself.
  Cadre().NombrePeriodes = static_cast<std::uint32_t>(std::max<std::size_t>(1, Emploi.Periodes.size()));
  Cadre().AdapterAuGenre();
  Cadre().AfficherOptions();
  Cadre().AfficherAgencement();
  if (Cadre().Options == nullptr) return;
  TOptionsImprimableEmploi& o = *Cadre().Options;
  // A stored number out of range is corrected in the options too, not just on screen: 0 becomes 1
  // and 60 becomes 49.
  o.NbTranchesParGrille = std::clamp(o.NbTranchesParGrille, 1, SemainesParGrilleMax);
  SemainesParGrille = o.NbTranchesParGrille;
  SemainesSansCours.Coche = o.RenduGrille->SeulementTranchesUtiles;
  MaximiserTranche.Coche = o.OptimiserNbLignesParPage;
  MaximiserTranche.Actif = SemainesParGrille > 1;
}

// A number out of range is ignored, not clamped, unlike in AfficherOptions. The maximise box is
// disabled at one week per grid but keeps its tick, and the preview is told even when there are no
// options.
void TModeleFichePlanningParSemaine::ChoisirSemainesParGrille(std::int32_t n) {
  if (n < 1 || n > SemainesParGrilleMax) return;
  SemainesParGrille = n;
  MaximiserTranche.Actif = n > 1;
  if (Cadre().Options != nullptr) Cadre().Options->NbTranchesParGrille = n;
  if (Cadre().SurApercu) Cadre().SurApercu();
}

void TModeleFichePlanningParSemaine::CocherSemainesSansCours(bool v) {
  SemainesSansCours.Coche = v;
  if (Cadre().Options != nullptr) Cadre().Options->RenduGrille->SeulementTranchesUtiles = v;
}

void TModeleFichePlanningParSemaine::CocherMaximiserTranche(bool v) {
  if (!MaximiserTranche.Actif) return;
  MaximiserTranche.Coche = v;
  if (Cadre().Options != nullptr) Cadre().Options->OptimiserNbLignesParPage = v;
}

void TModeleFichePlanningParSemaine::ModifierSemaines(const TypeDomaineHebdomadaire& semaines) {
  Emploi.Semaines = semaines;
  if (Cadre().Options != nullptr) Cadre().Options->Semaines = semaines;
}

// Does nothing when sauve_ is already set: a second pass would record the run's values as the
// user's, and EnregistrerOptions would then restore the wrong ones.
void TModeleFichePlanningParSemaine::PreparerOptionsImpression() {
  if (Cadre().Options == nullptr || sauve_) return;
  TCadreOptionsEmploi& c = Cadre();
  TOptionsImprimableEmploi& o = *c.Options;
  TOptionsRapport* r = c.OptionsRapport;
  // Must come before the first change below. The course filter, footnotes, title content and
  // useful hours are not saved here, because EnregistrerOptions takes them again from the frame's
  // working values.
  sauve_ = TSauveRun{o.GrilleAImprimer, o.NbGrillesMaxParPage, o.NbTranchesMin, r != nullptr ? r->CopiesParFeuille : 1,
                     o.AutoriserSautPageAnticipe};
  if (!Cadre().AnneeEntiere()) {
    o.FiltreCours = static_cast<std::uint8_t>(o.FiltreCours & ~BitImp(impQueCoursDuDomaine));
    o.GrilleAImprimer = 0;
  }
  if (r != nullptr) r->CopiesParFeuille = 1;
  o.GestionRenvois = Cadre().Travail.Renvois;
  // The page holds the grids across times the grids down, so 2 by 3 allows 6.
  o.NbGrillesMaxParPage = Cadre().X() * Cadre().Y();
  o.AutoriserSautPageAnticipe = true;
  o.ContenuTitre = Cadre().Travail.ContenuTitre;
  // Grids of fewer weeks keep the height of a full grid's bands unless the bands are maximised.
  o.NbTranchesMin = o.OptimiserNbLignesParPage ? 0 : o.NbTranchesParGrille;
  o.RenduGrille->SeulementHorairesUtiles = Cadre().Travail.PlagesUtiles;
  const TCadreCibleGrille* cible = Cadre().Cible;
  // With one PDF document per resource, footnotes asked for at the end go after each page instead.
  // The change is made in the options and not in Cadre().Travail, so the user's choice survives
  // the run.
  if (Cadre().CibleCourante() == CibleGrillePDF && cible != nullptr && cible->OptionsPDF() != nullptr &&
      cible->OptionsPDF()->UnDocumentParRessource && o.GestionRenvois == RenvoisALaFin)
    o.GestionRenvois = RenvoisApresPage;
  if (Cadre().Contenu != nullptr) Cadre().Contenu->AppliquerArbre(true);
  Cadre().AppliquerArbreInfos(true);
  if (Cadre().Disposition != nullptr) Cadre().Disposition->DecalerSequences(true);
}

// Also works with no run before it: sauve_ is then empty, nothing is restored, and just the
// working values are taken into the options. The layout's shift is undone first, as it was applied
// last.
void TModeleFichePlanningParSemaine::EnregistrerOptions() {
  if (Cadre().Options == nullptr) return;
  TOptionsImprimableEmploi& o = *Cadre().Options;
  if (Cadre().Disposition != nullptr) Cadre().Disposition->DecalerSequences(false);
  if (Cadre().Contenu != nullptr) Cadre().Contenu->AppliquerArbre(false);
  Cadre().AppliquerArbreInfos(false);
  if (sauve_) {
    const TSauveRun& s = *sauve_;
    o.GrilleAImprimer = s.GrilleAImprimer;
    o.NbGrillesMaxParPage = s.NbGrillesMaxParPage;
    o.NbTranchesMin = s.NbTranchesMin;
    o.AutoriserSautPageAnticipe = s.AutoriserSautPageAnticipe;
    if (Cadre().OptionsRapport != nullptr) Cadre().OptionsRapport->CopiesParFeuille = s.CopiesParFeuille;
    // Emptied so that the next PreparerOptionsImpression saves afresh instead of returning at
    // once.
    sauve_.reset();
  }
  o.FiltreCours = Cadre().LireFiltreCours();
  o.GestionRenvois = Cadre().Travail.Renvois;
  o.ContenuTitre = Cadre().Travail.ContenuTitre;
  o.RenduGrille->SeulementHorairesUtiles = Cadre().Travail.PlagesUtiles;
}

TIssueRunFicheEmploi TModeleFichePlanningParSemaine::Lancer(bool apercu, TActionsRunFicheEmploi a) {
  // The run's form from the listing on, kept until this returns or throws.
  std::optional<TPorteeRunPlanningParSemaine> portee;
  // The caller's action is moved out before its slot is replaced, so that the new action can call
  // it. The replacement refers to locals of this call and must not be kept after it returns.
  const std::function<void()> lister = std::move(a.ListerRessources);
  a.ListerRessources = [&] {
    // Set before the caller's listing runs, so that the resources are listed with the run's
    // options. If the listing is never reached, the options are never changed.
    portee.emplace(*this);
    if (lister) lister();
  };
  a.Memoriser = nullptr;
  return Emploi.Lancer(nullptr, apercu, a);
}

}  // namespace brevanor

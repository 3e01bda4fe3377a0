/*
 * Backs the daily study-hall print dialog, over a planning printable owned by the report. Preparer
 * sets the defaults, Lire puts the saved options over them and bounds them, then
 * AppliquerAffichage takes the week, the period and the day boxes from the display and the
 * school's grid. The handlers write straight into the printable's options, and those that change
 * the layout, the days or the colouring also ask for a new preview. Lancer goes through the shared
 * grid launch, which gets Executer as the wrapper that forces options for the length of a run.
 */
#include "print/timetables/models/ImpressionPermanenceJournaliere.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/reference/JoursOuvres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/models/FichesImpressionGrille.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_NomJobPermanenceJournaliere{"FicheImpZOK_PermanenceJournaliere_RS_NomJobPlanning", "Permanence journalière"};

}  // namespace

TModeleImpressionPermanenceJournaliere::TModeleImpressionPermanenceJournaliere(
    TRapport& rapport, TListeCibleRapport& cibles, TNetBase* base, const IAffichagePermanenceJournaliere* affichage,
    const TJeuxCouleurs& couleurs, const TReglagesGrilleEcole& reglages)
    : Rapport(rapport), Cibles(cibles), base_(base), affichage_(affichage) {
  imprimable_ = Creer<TImprimablePlanning>(rapport, CreerPossede<TPermanencesGrilles>(base, affichage, couleurs), reglages);
  const TGrilleSemaine g = GrilleDeBase(base_);
  // Names are asked for by position from the school's first day of the week, so index j means the
  // same day here as in JoursActifs and JoursCoches.
  for (std::uint32_t j = 0; j < 7; ++j)
    NomsJours[j] = platform::MajusculeInitiale(TJoursOuvres::NomJourSelonPremierJour(g.PremierJourSemaine, j, true));
}

// Only the absence of a display refuses; one that is present but has nothing to show is not
// refused here.
std::string TModeleImpressionPermanenceJournaliere::TexteRefus() const {
  return affichage_ == nullptr ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}

// Has to run before Lire, as it would overwrite the saved sizes, counts and colouring with the
// defaults.
void TModeleImpressionPermanenceJournaliere::Preparer() {
  TOptionsImprimablePlanning& o = Options();
  o.Police.TailleSouhaitee = 6, o.Police.TailleMin = 1;
  o.RenduTitre.Police.TailleSouhaitee = 12, o.RenduTitre.Police.TailleMin = 5;
  o.PoliceCommentaire.TailleSouhaitee = 6;
  Rapport.Options().PolicePied.TailleSouhaitee = 6;
  o.PoliceTranches.TailleSouhaitee = 6, o.PoliceTranches.TailleMin = 1;
  o.LargeurMaxTranche = 2.0;
  o.FiltreCours = 0;
  o.NbGrillesMaxParPage = 1;
  o.NbTranchesParGrille = 12;
  o.AutoriserSautPageAnticipe = o.AutoriserRepetitionGrilles = o.IgnorerGrillesVides = false;
  o.EstPlanningParPeriode = false;
  o.CouleurCours = impCouleurFondUni;
  o.RenduGrille->HorairesEnLignes = false;
  Rapport.Options().TitreRapport = TexteRessource(RS_NomJobPermanenceJournaliere);
  Cible = CibleGrilleImprimante;
}

void TModeleImpressionPermanenceJournaliere::Lire(TProprietes& sac) {
  // Starts from the present tab and target, so whatever the reading leaves alone comes back
  // unchanged two lines below.
  TEtatFicheGrille etat{NumeroOnglet, 0, Cible};
  (void)LireFicheGrille(sac, Rapport, Imprimable(), Cibles, etat, false);
  NumeroOnglet = etat.NumeroOnglet, Cible = etat.Cible;
  TOptionsImprimablePlanning& o = Options();
  // Bounded here whatever the bag held: a count of grids per page the layout knows, no course
  // colouring but none or a plain background, no period planning.
  if (const std::int32_t n = o.NbGrillesMaxParPage; n != 1 && n != 2 && n != 3 && n != 4 && n != 6)
    o.NbGrillesMaxParPage = 1;
  if (o.CouleurCours != impCouleurSans) o.CouleurCours = impCouleurFondUni;
  o.EstPlanningParPeriode = false;
}

void TModeleImpressionPermanenceJournaliere::Ecrire(TProprietes& sac) {
  // Passes the same fixed 0 and false as Lire; the two calls are to be kept in step.
  EcrireFicheGrille(sac, Rapport, Cibles, {NumeroOnglet, 0, Cible}, false);
}

// Comes after Lire, because the boxes are derived from the JoursPlanning it may have read.
void TModeleImpressionPermanenceJournaliere::AppliquerAffichage() {
  TOptionsImprimablePlanning& o = Options();
  // The week shown by the display and the current period; neither is kept.
  const std::int32_t semaine = affichage_ != nullptr ? std::clamp(affichage_->Semaine(), 1, 52) : 1;
  // A single week, bounded to 1 to 52: a display on week 0 prints week 1, one on 53 prints week
  // 52, and no display gives week 1.
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(semaine, semaine);
  o.Periode = TGlobalesAffichage::GetPeriode(base_);
  const TGrilleSemaine g = GrilleDeBase(base_);
  for (std::uint32_t j = 0; j < 7; ++j) {
    JoursActifs[j] = g.JourOuvre(j);
    // A saved day that is now closed shows unchecked, yet it stays in JoursPlanning until
    // CocherJour replaces the list.
    JoursCoches[j] = JoursActifs[j] && std::ranges::find(o.JoursPlanning, j) != o.JoursPlanning.end();
  }
}

TEtatsFichePermanenceJournaliere TModeleImpressionPermanenceJournaliere::Etats() const {
  const TOptionsImprimablePlanning& o = Options();
  // Kind 1 with one grid per page gives true, false, false; with two grids the last becomes true.
  // Kind 0 enables the single-grid controls alone, whatever the count.
  return {o.GrilleAImprimer == 1, o.GrilleAImprimer == 0, o.GrilleAImprimer == 1 && o.NbGrillesMaxParPage > 1};
}

std::string TModeleImpressionPermanenceJournaliere::CleMaximiserTranche() const {
  return CleMaximiserTranchePlanning(Options());
}

void TModeleImpressionPermanenceJournaliere::CocherJour(std::int32_t position, bool v) {
  std::optional<TypeJoursPlanning> jours = CocherJourPlanning(JoursCoches, JoursActifs, position, v);
  // Without a list in return, the printed days stay as they are and no preview is asked for.
  if (!jours) return;
  Options().JoursPlanning = std::move(*jours);
  Apercu();
}

void TModeleImpressionPermanenceJournaliere::CocherTitreDate(bool v) {
  std::uint8_t& t = Options().ContenuTitre;
  const auto bit = BitImp(impTitreDatesPlanning);
  // Touches the date bit alone: with a mask of 4, a content of 5 becomes 1 when unticked. The
  // casts are needed because the bit operators widen to int.
  t = v ? static_cast<std::uint8_t>(t | bit) : static_cast<std::uint8_t>(t & ~bit);
}

void TModeleImpressionPermanenceJournaliere::ChoisirGrilleAImprimer(std::uint8_t g) {
  // Any value other than 1 falls back to 0, so Etats and Executer meet just these two kinds from
  // this handler.
  Options().GrilleAImprimer = g == 1 ? 1 : 0;
  Apercu();
}

void TModeleImpressionPermanenceJournaliere::ChoisirSansEnchainement(bool v) {
  Options().SansEnchainementDesJours = v;
  Apercu();
}

void TModeleImpressionPermanenceJournaliere::ChoisirNombreGrillesParPage(std::int32_t n) {
  // An unknown count such as 5 leaves the present one in place, whereas Lire replaces it with 1.
  if (n != 1 && n != 2 && n != 3 && n != 4 && n != 6) return;
  Options().NbGrillesMaxParPage = n;
  Apercu();
}

void TModeleImpressionPermanenceJournaliere::SaisirNombreParGrille(std::int32_t n) {
  Options().NbTranchesParGrille = std::clamp(n, 1, 999);
  Apercu();
}

void TModeleImpressionPermanenceJournaliere::SaisirPied(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t\r\n");
  const auto fin = texte.find_last_not_of(" \t\r\n");
  // The blank-only case is tested first because the length is meaningless when both searches
  // return npos; " ab " gives 1 and 2, so two characters.
  Options().PiedGrilles = debut == std::string::npos ? std::string() : texte.substr(debut, fin - debut + 1);
}

void TModeleImpressionPermanenceJournaliere::SaisirCommentaire(const std::string& texte) {
  Options().CommentaireTitre = texte;
}

void TModeleImpressionPermanenceJournaliere::ChoisirCouleurFond(bool fond) {
  Options().CouleurCours = fond ? impCouleurFondUni : impCouleurSans;
  Apercu();
}

bool TModeleImpressionPermanenceJournaliere::Executer(const std::function<bool()>& run) {
  TOptionsImprimablePlanning& o = Options();
  TRenduGrille& g = *o.RenduGrille;
  // What the run forces, put back whatever ends it.
  struct TGarde {
    TOptionsImprimablePlanning& O;
    TRenduGrille& G;
    // Copied when garde is built, before the first forced value. O and G must stay declared above,
    // as these initialisers read them and members are initialised in declaration order.
    const std::int32_t NbGrilles = O.NbGrillesMaxParPage, NbTranchesMin = O.NbTranchesMin;
    const bool Optimiser = O.OptimiserNbGrillesParPage, SansEnchainement = O.SansEnchainementDesJours,
               Encadrer = G.EncadrerHoraires;
    ~TGarde() {
      O.NbGrillesMaxParPage = NbGrilles, O.NbTranchesMin = NbTranchesMin;
      O.OptimiserNbGrillesParPage = Optimiser, O.SansEnchainementDesJours = SansEnchainement;
      G.EncadrerHoraires = Encadrer;
    }
  } garde{o, g};
  // The floor of 1 covers a count that came from the saved options without passing through
  // SaisirNombreParGrille: 12 stays 12, 0 becomes 1.
  o.NbTranchesMin = o.OptimiserNbLignesParPage ? 0 : std::max(o.NbTranchesParGrille, 1);
  if (o.GrilleAImprimer == 0) {
    o.OptimiserNbGrillesParPage = false;
    // Decided before the next two statements, which both depend on the forced value and not on the
    // user's choice.
    if (Rapport.Options().Orientation == 0) o.SansEnchainementDesJours = true;
    // Unchained days get one grid each: five printed days give 5, a count the user could not pick,
    // and an empty list still gives 1. Chained days share a single grid.
    o.NbGrillesMaxParPage =
        o.SansEnchainementDesJours ? std::max<std::int32_t>(static_cast<std::int32_t>(o.JoursPlanning.size()), 1) : 1;
    if (!o.SansEnchainementDesJours) g.EncadrerHoraires = false;
  }
  // An empty run counts as a failure. The result is computed before garde is destroyed, so the run
  // sees the forced options to its end.
  return run ? run() : false;
}

bool TModeleImpressionPermanenceJournaliere::Lancer(bool apercu, IServicesRapportListe& services) {
  return LancerRapportGrille(Rapport, Cibles, Cible, apercu, services, AfficherMessage,
                             [this](const std::function<bool()>& run) { return Executer(run); });
}

}  // namespace brevanor

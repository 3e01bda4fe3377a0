/*
 * Turns the choices of the planning print dialog into options of the report's first printable,
 * works out which controls are usable, and runs the print. Options live in that printable and are
 * reached through Options(), while ticks, target and data choice stay in the model. Preparer sets
 * the defaults, Lire overlays the stored ones, and AppliquerAffichage then brings the ticks in
 * line with the result. Lancer hands the run to LancerRapportGrille, which is given Executer as a
 * wrapper: it changes options for the run through TPreparationRun, fills the resource table and
 * calls the run. The changed options go back when TPreparationRun is destroyed.
 */
#include "print/timetables/models/ModeleImpressionPlanning.h"

#include <algorithm>
#include <cctype>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/RapportListe.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/models/CadreDispositionGrille.h"
#include "print/timetables/models/FichesImpressionGrille.h"
#include "print/timetables/ImprimablePlanning.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_NomJobPlanning{"FicImpressionPlanning_RS_NomJobPlanning", "Planning"};

std::string capitaliser(std::string t) {
  // Works on one byte. The cast to unsigned char is needed because toupper is undefined for a
  // negative char.
  if (!t.empty()) t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  return t;
}

std::string traduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

// The third value is the starting resource index: 0, 1 or 2 for a planning of one kind, -1 for the
// general ones, where the user picks it. An unknown kind gets an empty title key with the teacher
// settings.
TGenreFichePlanning GenreFichePlanning(std::uint8_t genre) {
  switch (genre) {
    case AffichagePlanningMatieres:
      return {"FicImpressionPlanningTitreFenetreMatiere", PlanningGeneral, -1, "WinConstProfesseur",
              "WinImpressionTaillePoliceMatieres"};
    case AffichagePlanningProfesseurs:
      return {"FicImpressionPlanningTitreFenetreEnseignants", PlanningProfesseurs, 0, "WinConstProfesseur",
              "WinImpressionTaillePoliceProfs"};
    case AffichagePlanningClasses:
      return {"FicImpressionPlanningTitreFenetreClasses", PlanningClasses, 1, "WinConstClasse",
              "WinImpressionTaillePoliceClasses"};
    case AffichagePlanningSalles:
      return {"FicImpressionPlanningTitreFenetreSalles", PlanningSalles, 2, "WinConstSalle",
              "WinImpressionTaillePoliceSalles"};
    case AffichagePlanningCours:
      return {"FicImpressionPlanningTitreFenetreGeneral", PlanningGeneral, -1, "WinConstProfesseur",
              "WinImpressionTaillePoliceProfs"};
    default:
      return {"", PlanningProfesseurs, 0, "WinConstProfesseur", "WinImpressionTaillePoliceProfs"};
  }
}

// One resource flag is set according to the index, and an index other than 1 or 2 counts as
// teachers. A general planning with index 2 gives the memory, course display and room flags
// together.
std::uint8_t DrapeauxContenuPlanning(std::uint8_t genre, std::int32_t index) {
  std::uint8_t d = ContenuAvecMemoires;
  if (EstFichePlanningGenerale(genre)) d |= ContenuAffichageCours;
  d |= index == 1 ? ContenuClassesGrille : index == 2 ? ContenuSallesGrille : ContenuProfesseursGrille;
  return d;
}

bool EstFichePlanningGenerale(std::uint8_t genre) {
  return genre == AffichagePlanningMatieres || genre == AffichagePlanningCours;
}

// The planning kind is the row number, so the rows must stay in that order; 3 and above share the
// last, neutral row. The table is static, which keeps the returned reference valid.
const TTextesGenrePlanning& TextesGenrePlanning(std::uint8_t genrePlanning) {
  static constexpr TTextesGenrePlanning textes[] = {
      {"FicImpressionPlanningNombreProfesseursParGrille", "FicImpressionPlanningIgnorerProfesseursSansCours",
       "FicImpressionPlanningSautPagesChaqueProfesseur", "FicImpressionPlanningCadrerProfesseurs"},
      {"FicImpressionPlanningNombreClassesParGrille", "FicImpressionPlanningIgnorerClassesSansCours",
       "FicImpressionPlanningSautPagesChaqueClasse", "FicImpressionPlanningCadrerClasses"},
      {"FicImpressionPlanningNombreSallesParGrille", "FicImpressionPlanningIgnorerSallesSansCours",
       "FicImpressionPlanningSautPagesChaqueSalle", "FicImpressionPlanningCadrerSalles"},
      {"FicImpressionPlanningNombreRessourcesParGrille", "FicImpressionPlanningIgnorerRessourcesSansCours",
       "FicImpressionPlanningSautPagesChaqueRessource", "FicImpressionPlanningCadrerRessources"},
  };
  return textes[std::min<std::uint8_t>(genrePlanning, 3)];
}

// An empty string means that printing may go on; otherwise the text is the reason to show. General
// plannings are let through without a count.
std::string RefusImpressionPlanning(ISourcesRessourcesImp& sources, std::uint8_t genre, bool avecSousRessources) {
  if (EstFichePlanningGenerale(genre)) return {};
  TNombresParChoix nombres{};
  TListeRessourcesImp::CompterRessources(sources, genre, avecSousRessources, nombres);
  return TotalRessources(nombres[0]) == 0 ? traduit("WinImpressionAucuneDonneeAImprimer") : std::string();
}

TModeleImpressionPlanning::TModeleImpressionPlanning(TRapport& rapport, TListeCibleRapport& cibles, TNetBase* base,
                                                     std::uint8_t genre,
                                                     const TypeDomaineHebdomadaire& semainesAffichage,
                                                     std::uint32_t periodeAffichage)
    : Rapport(rapport),
      Cibles(cibles),
      Genre(genre),
      Description(GenreFichePlanning(genre)),
      base_(base),
      semainesAffichage_(semainesAffichage),
      periodeAffichage_(periodeAffichage),
      nombrePeriodes_(base != nullptr ? TPeriode::Nombre(base) : 1) {
  // The -1 of a general planning becomes 0, so it starts on the first resource kind.
  IndexGenre = std::max(Description.IndexGenre, 0);
  // The second value is the position of the parent row, or -1: the civility and first name depend
  // on row 1, the initial on row 3. Inserting or moving a row means renumbering these.
  LibellesProfesseurs = {{impLigneAbreviation, -1, "FicImpressionEmploi_RS_Abreviation"},
                         {impLigneNom, -1, "FicImpressionEmploi_RS_Nom"},
                         {impLigneCivilite, 1, "FicImpressionEmploi_RS_Civilite"},
                         {impLignePrenom, 1, "FicImpressionEmploi_RS_Prenom"},
                         {impLigneInitialePrenom, 3, "FicImpressionEmploi_RS_QueInitiale"}};
  const TGrilleSemaine g = GrilleDeBase(base_);
  // Names follow the week's own first day, so position 0 is that day and not necessarily Monday.
  // The ticks and JoursPlanning use the same positions.
  for (std::uint32_t j = 0; j < 7; ++j) NomsJours[j] = capitaliser(TJoursOuvres::NomJourSelonPremierJour(g.PremierJourSemaine, j, true));
  // Options() goes through the report's printable and throws if it is of another type, so the
  // report must hold its planning before this model is built.
  TOptionsImprimablePlanning& o = Options();
  o.Semaines = semainesAffichage_;
  o.Periode = periodeAffichage_;
  o.EstPlanningMatieres = genre == AffichagePlanningMatieres;
}

TImprimablePlanning& TModeleImpressionPlanning::Imprimable() const {
  // Asked again at each access, so no pointer is kept that a change of printable could leave
  // stale. A missing printable fails the same way as one of another type.
  auto* i = dynamic_cast<TImprimablePlanning*>(Rapport.GetImprimable(0));
  if (i == nullptr) throw platform::EConversionInvalide();
  return *i;
}

TOptionsImprimablePlanning& TModeleImpressionPlanning::Options() const { return Imprimable().OptionsPlanning(); }

std::uint8_t TModeleImpressionPlanning::GenreContenu() const {
  // A general planning takes its content from the index picked by the user; the others have it
  // fixed by their own kind.
  return Description.GenrePlanning == PlanningGeneral ? static_cast<std::uint8_t>(std::clamp(IndexGenre, 0, 2))
                                                      : Description.GenrePlanning;
}

// ---- Teacher labels

bool TModeleImpressionPlanning::LibelleActif(std::size_t i) const {
  const std::int32_t p = LibellesProfesseurs.at(i).Parent;
  if (p < 0) return true;
  const auto parent = static_cast<std::size_t>(p);
  // A label is usable when its whole chain of parents is ticked: the initial at 4 needs 3 ticked,
  // and 3 needs 1. The recursion ends because a parent stands before its children.
  return LibelleActif(parent) && LibellesProfesseurs[parent].Coche;
}

void TModeleImpressionPlanning::CocherLibelle(std::size_t i, bool v) {
  LibellesProfesseurs.at(i).Coche = v;
  // The ticks are kept as the user left them; a run counts only the usable ones.
  std::uint8_t r = 0;
  // The mask is rebuilt from the raw ticks, including those under an unticked parent, so ticking
  // the parent again brings the children back.
  for (const TItemLibelleProfesseur& item : LibellesProfesseurs)
    if (item.Coche) r |= BitImp(item.Bit);
  Options().RenduRessourceTitre = r;
}

std::uint8_t TModeleImpressionPlanning::RenduLibelles() const {
  std::uint8_t r = 0;
  // Differs from the stored mask by the LibelleActif test. With the name unticked but the first
  // name ticked, the first name is left out here while the stored options keep it.
  for (std::size_t i = 0; i < LibellesProfesseurs.size(); ++i)
    if (LibelleActif(i) && LibellesProfesseurs[i].Coche) r |= BitImp(LibellesProfesseurs[i].Bit);
  return r;
}

// ---- Defaults, persistence and the rules shown

void TModeleImpressionPlanning::Preparer() {
  // Must run before Lire, which leaves these values standing where nothing is stored.
  TOptionsImprimablePlanning& o = Options();
  o.Police.TailleSouhaitee = 6, o.Police.TailleMin = 1;
  o.RenduTitre.Police.TailleSouhaitee = 12, o.RenduTitre.Police.TailleMin = 5;
  o.PoliceCommentaire.TailleSouhaitee = 6;
  Rapport.Options().PolicePied.TailleSouhaitee = 6;
  o.PoliceTranches.TailleSouhaitee = 6, o.PoliceTranches.TailleMin = 1;
  o.LargeurMaxTranche = 2.0;
  o.NbGrillesMaxParPage = 1;
  o.NbTranchesParGrille = 12;
  Rapport.Options().TitreRapport = TexteRessource(RS_NomJobPlanning);
  Cible = CibleGrilleImprimante;
  // A line names its own resource: the element is not repeated in its courses.
  if (TRenduCoursZOK* r = o.GetRenduCours(RenduPlanningProfesseur)) r->Professeur.Actif = false;
  if (TRenduCoursZOK* r = o.GetRenduCours(RenduPlanningClasse)) r->ClasseGroupePartie.Actif = false;
  if (TRenduCoursZOK* r = o.GetRenduCours(RenduPlanningSalle)) r->Salle.Actif = false;
}

void TModeleImpressionPlanning::Lire(TProprietes& sac) {
  // Nothing stored yet: the defaults stand.
  TEtatFicheGrille etat{NumeroOnglet, ChoixDonnees, Cible};
  (void)LireFicheGrille(sac, Rapport, Imprimable(), Cibles, etat, Variante.ChoixDonnees);
  // The day and label ticks are not refreshed here; AppliquerAffichage derives them from the
  // options and has to follow.
  NumeroOnglet = etat.NumeroOnglet, ChoixDonnees = etat.ChoixDonnees, Cible = etat.Cible;
}

void TModeleImpressionPlanning::Ecrire(TProprietes& sac) {
  EcrireFicheGrille(sac, Rapport, Cibles, {NumeroOnglet, ChoixDonnees, Cible}, Variante.ChoixDonnees);
}

void TModeleImpressionPlanning::AppliquerAffichage() {
  TOptionsImprimablePlanning& o = Options();
  // With a single period, a planning by period and its title line make no sense, so both are
  // switched off even if stored. A display on a later period forces it on; otherwise the stored
  // choice stays.
  if (nombrePeriodes_ == 1) {
    o.EstPlanningParPeriode = false;
    o.ContenuTitre &= static_cast<std::uint8_t>(~BitImp(impTitrePeriodePlanning));
  } else if (periodeAffichage_ > 1) {
    o.EstPlanningParPeriode = true;
  }
  const TGrilleSemaine g = GrilleDeBase(base_);
  for (std::uint32_t j = 0; j < 7; ++j) {
    JoursActifs[j] = g.JoursOuvres[j];
    // A stored day that is not a working day is shown unticked. It stays in JoursPlanning until
    // CocherJour rebuilds that list.
    JoursCoches[j] = JoursActifs[j] && std::ranges::find(o.JoursPlanning, j) != o.JoursPlanning.end();
  }
  for (TItemLibelleProfesseur& item : LibellesProfesseurs) item.Coche = (o.RenduRessourceTitre & BitImp(item.Bit)) != 0;
  // Stored note settings can contradict each other, so they are reconciled before Etats reads
  // them.
  ActualiserRenvois();
}

// Computed afresh from the options at each call and changes nothing, so the window has to ask
// again after an entry.
TEtatsFichePlanning TModeleImpressionPlanning::Etats() const {
  const TOptionsImprimablePlanning& o = Options();
  TEtatsFichePlanning e;
  e.NombreGrillesActif = o.GrilleAImprimer == 1;
  e.GrilleUniqueActif = o.GrilleAImprimer == 0;
  e.MaximiserGrilleActif = o.GrilleAImprimer == 1 && o.NbGrillesMaxParPage > 1;
  e.LargeurMaxTrancheActive = !o.RenduGrille->HorairesEnLignes;
  e.CadreHorairesVisible = o.GrilleAImprimer == 1 || o.SansEnchainementDesJours;
  // A display on no period (0) shows the whole year as period 1 does.
  e.PeriodesVisibles = nombrePeriodes_ >= 2 && periodeAffichage_ <= 1 &&
                       semainesAffichage_ == TypeDomaineHebdomadaire::AnneeEntiere();
  e.CoursActifs = !o.EstPlanningParPeriode;
  e.RenvoisGrilleActif = o.NbGrillesMaxParPage < 3;
  // With one grid per page the limit shown is 3 lines, with any other number 2.
  e.InfoRenvois = "(" + traduit("FicImpressionEmploiMax") + " " + (o.NbGrillesMaxParPage == 1 ? "3" : "2") + " " +
                  traduit("FicImpressionEmploiLignes") + ")";
  // Notes by block need more than one grid: either separate days with at least two chosen, or
  // several grids per page.
  const bool plusieurs = (o.GrilleAImprimer == 0 && o.SansEnchainementDesJours && o.JoursPlanning.size() > 1) ||
                         (o.GrilleAImprimer == 1 && o.NbGrillesMaxParPage > 1);
  e.RenvoisParBlocActif = o.GestionRenvois != 0 && plusieurs;
  e.RenvoisCumulesActif = !o.EstRenvoisParBloc;
  // A stored mode above 3 has no button and shows as 0; the option itself is not touched.
  e.BoutonRenvois = o.GestionRenvois <= 3 ? o.GestionRenvois : 0;
  return e;
}

void TModeleImpressionPlanning::ActualiserRenvois() {
  TOptionsImprimablePlanning& o = Options();
  // Mode 1 gives way to 2 from three grids per page on, and mode 3 gives way to 2 when notes go by
  // block. Both rules end on 2, which neither of them changes, so their order does not matter.
  if (o.NbGrillesMaxParPage >= 3 && o.GestionRenvois == 1) o.GestionRenvois = 2;
  if (o.EstRenvoisParBloc && o.GestionRenvois == 3) o.GestionRenvois = 2;
}

TApercuFichePlanning ValeursApercuPlanning(const TRapport& rapport, const TOptionsImprimablePlanning& o,
                                           TNetBase* base) {
  TApercuFichePlanning a;
  PageApercuFicheGrille(rapport, a.Paysage, a.LargeurPage, a.HauteurPage);
  a.NombreRessources = o.NbTranchesParGrille;
  // One letter per resource, stopping at z: 30 resources give NombreRessources 30 but 26 labels.
  for (std::int32_t i = 0; i < std::min(o.NbTranchesParGrille, 26); ++i)
    a.LibellesTranches.emplace_back(1, static_cast<char>('a' + i));
  a.HorairesEncadres = o.RenduGrille->EncadrerHoraires || o.EstJoursEnchaines();
  // Chained days form one joined block labelled by day: 5 days give 5 columns by 1 row, or 1
  // column by 5 rows when the hours run in rows. Separate grids carry hour labels instead.
  if (o.EstJoursEnchaines()) {
    const TGrilleSemaine g = GrilleDeBase(base);
    for (std::uint32_t j = 0; j < 7; ++j)
      if (std::ranges::find(o.JoursPlanning, j) != o.JoursPlanning.end())
        a.LibellesHoraires.push_back(capitaliser(TJoursOuvres::NomJourSelonPremierJour(g.PremierJourSemaine, j, false)));
    const auto d = static_cast<std::int32_t>(a.LibellesHoraires.size());
    a.GrillesJointes = true;
    a.Colonnes = o.RenduGrille->HorairesEnLignes ? 1 : d;
    a.Lignes = o.RenduGrille->HorairesEnLignes ? d : 1;
  } else {
    // Labels run 8h, 9h, 10 and so on to 18; the letter is left off from 10.
    for (int h = 8; h <= 18; ++h) a.LibellesHoraires.push_back(std::to_string(h) + (h < 10 ? "h" : ""));
    // When GrilleAImprimer is 0 there is one grid per chosen day, otherwise the number set per
    // page. The report then lays out at least one, even with no day chosen.
    const std::int32_t n = o.GrilleAImprimer == 0 ? static_cast<std::int32_t>(o.JoursPlanning.size())
                                                  : o.NbGrillesMaxParPage;
    const TTailleImp d = rapport.CalculerDisposition(std::max(n, 1), a.Paysage);
    a.Colonnes = d.Largeur, a.Lignes = d.Hauteur;
  }
  return a;
}

TApercuFichePlanning TModeleImpressionPlanning::ValeursApercu() const { return ValeursApercuPlanning(Rapport, Options(), base_); }

void TModeleImpressionPlanning::ChoisirIndexGenre(std::int32_t index) {
  // A planning of one kind has its content fixed, so the choice is ignored.
  if (Description.GenrePlanning != PlanningGeneral) return;
  IndexGenre = std::clamp(index, 0, 2);
}

// Updates the ticks and returns the matching day list; no value means the position was refused and
// the ticks are unchanged.
std::optional<TypeJoursPlanning> CocherJourPlanning(std::array<bool, 7>& coches, const std::array<bool, 7>& actifs,
                                                    std::int32_t position, bool v) {
  if (position < 0 || position >= 7 || !actifs[static_cast<std::size_t>(position)]) return std::nullopt;
  coches[static_cast<std::size_t>(position)] = v;
  TypeJoursPlanning jours;
  for (std::uint32_t j = 0; j < 7; ++j)
    if (coches[j]) jours.push_back(j);
  // At least one day stays chosen. If only day 2 was ticked and is cleared while day 0 is active,
  // day 0 is ticked instead. The position passed the active test above, so the loop is sure to
  // find a day.
  if (jours.empty())
    for (std::uint32_t j = 0; j < 7; ++j)
      if (actifs[j]) {
        coches[j] = true;
        jours.push_back(j);
        break;
      }
  return jours;
}

std::string CleMaximiserTranchePlanning(const TOptionsImprimablePlanning& options) {
  // With the hours in rows the resources are the columns, so the text speaks of columns, and the
  // other way round.
  return options.RenduGrille->HorairesEnLignes ? "FicImpressionPlanningMaximiserTailleColonnes"
                                               : "FicImpressionPlanningMaximiserTailleLignes";
}

std::string TModeleImpressionPlanning::CleMaximiserTranche() const {
  return CleMaximiserTranchePlanning(Options());
}

// ---- Events

void TModeleImpressionPlanning::CocherJour(std::int32_t position, bool v) {
  std::optional<TypeJoursPlanning> jours = CocherJourPlanning(JoursCoches, JoursActifs, position, v);
  // A refused position leaves the options alone and causes no redraw.
  if (!jours) return;
  Options().JoursPlanning = std::move(*jours);
  Apercu();
}

void TModeleImpressionPlanning::CocherTitre(std::uint8_t bit, bool v) {
  std::uint8_t& t = Options().ContenuTitre;
  // The casts are needed because ~ and | work on int, wider than the stored byte.
  t = v ? static_cast<std::uint8_t>(t | BitImp(bit)) : static_cast<std::uint8_t>(t & ~BitImp(bit));
}

void TModeleImpressionPlanning::SetFiltreCours(bool annuel, const std::array<bool, 4>& cases) {
  // The filter is rebuilt from zero, so earlier bits do not linger. The four boxes map to
  // consecutive bits from impAvecClassePourClasse: boxes 0 and 2 set that bit and the one two
  // above it.
  std::uint8_t f = annuel ? BitImp(impQueCoursDuDomaine) : 0;
  for (std::uint8_t i = 0; i < 4; ++i)
    if (cases[i]) f |= BitImp(static_cast<std::uint8_t>(impAvecClassePourClasse + i));
  Options().FiltreCours = f;
}

void TModeleImpressionPlanning::ChoisirGrillePeriode(bool parPeriode) {
  Options().EstPlanningParPeriode = parPeriode;
  Apercu();
}

void TModeleImpressionPlanning::ChoisirGrilleAImprimer(std::uint8_t g) {
  // Any value other than 1 counts as 0, so the tests on 0 and 1 elsewhere cover every case set
  // here.
  Options().GrilleAImprimer = g == 1 ? 1 : 0;
  ActualiserRenvois();
  Apercu();
}

void TModeleImpressionPlanning::ChoisirSansEnchainement(bool v) {
  Options().SansEnchainementDesJours = v;
  ActualiserRenvois();
  Apercu();
}

void TModeleImpressionPlanning::ChoisirNombreGrillesParPage(std::int32_t n) {
  TOptionsImprimablePlanning& o = Options();
  // The number per page has meaning only when GrilleAImprimer is 1, so it is otherwise left as it
  // is.
  if (o.GrilleAImprimer != 1 || n < 1) return;
  // Compares the old number with the new one, so it has to come before the assignment. It also
  // reads note mode 1 before ActualiserRenvois replaces it with 2.
  if (o.NbGrillesMaxParPage <= 3 && n >= 4 && o.GestionRenvois == 1 && AfficherMessage)
    TMessageGrille::AfficherOptionsIncompatibles(BitImp(0), AfficherMessage);
  o.NbGrillesMaxParPage = n;
  Apercu();
  ActualiserRenvois();
}

void TModeleImpressionPlanning::SaisirNombreParGrille(std::int32_t n) {
  Options().NbTranchesParGrille = std::clamp(n, 1, 999);
  Apercu();
}

void TModeleImpressionPlanning::SaisirPied(const std::string& texte) {
  // Blanks are trimmed at both ends, and a text of blanks alone becomes empty; without that test
  // substr would throw. The comment set below is kept as typed.
  const auto debut = texte.find_first_not_of(" \t\r\n");
  const auto fin = texte.find_last_not_of(" \t\r\n");
  Options().PiedGrilles = debut == std::string::npos ? std::string() : texte.substr(debut, fin - debut + 1);
}

void TModeleImpressionPlanning::SaisirCommentaire(const std::string& texte) { Options().CommentaireTitre = texte; }

void TModeleImpressionPlanning::ChoisirRenvois(std::uint8_t g) {
  // Values above 3 are cut to 3, which ActualiserRenvois turns into 2 when notes go by block.
  Options().GestionRenvois = std::min<std::uint8_t>(g, 3);
  ActualiserRenvois();
}

void TModeleImpressionPlanning::CocherRenvoisParBloc(bool v) {
  Options().EstRenvoisParBloc = v;
  ActualiserRenvois();
}

// ---- The run

// What a run changes, set at its making and put back at its end whatever ended it.
class TModeleImpressionPlanning::TPreparationRun {
 public:
  // Saves first, then changes. An option newly changed here also needs its place in TSauve and its
  // line in the destructor.
  TPreparationRun(TModeleImpressionPlanning& m, TCadreContenuGrille* contenu, TCadreDispositionGrille* disposition)
      : m_(m), o_(m.Options()), contenu_(contenu), disposition_(disposition) {
    TRenduGrille& g = *o_.RenduGrille;
    general_ = o_.GenrePlanning == PlanningGeneral;
    rendu2_ = o_.GetRenduCours(general_ ? RenduPlanningSalle : RenduDeIndexGenre(m.GenreContenu()));
    // The fallback keeps rendu2_ non-null, since its style is read just below and written again in
    // the destructor.
    if (rendu2_ == nullptr) rendu2_ = &o_.Rendu();
    // Filled by position, so the values must follow the order of the members of TSauve. It is
    // taken before the first change, or the altered values would be put back.
    sauve_ = {o_.NbGrillesMaxParPage, o_.NbTranchesParGrille, o_.AutoriserSautPageAnticipe,
              o_.OptimiserNbGrillesParPage, o_.ContenuTitre, o_.GestionRenvois, o_.EstRenvoisParBloc,
              o_.SansEnchainementDesJours, g.EncadrerHoraires, rendu2_->ClasseGroupePartie.Style,
              m.Rapport.Options().CopiesParFeuille, o_.AutoriserRepetitionGrilles, o_.IgnorerGrillesVides,
              o_.NbTranchesMin, g.SansHoraireSiAucunCours, g.EpaisseurJours, o_.RenduRessourceTitre};
    m.Rapport.Options().CopiesParFeuille = 1;
    if (general_ || o_.GenrePlanning == PlanningSalles) {
      if (TRenduCoursZOK* r = o_.GetRenduCours(RenduPlanningSalle)) r->ClasseGroupePartie.Style = StyleItalique;
    }
    o_.AutoriserRepetitionGrilles = false;
    o_.IgnorerGrillesVides = false;
    o_.NbTranchesParGrille = std::max(o_.NbTranchesParGrille, 1);
    // Comes after the floor of 1 above: 12 resources per grid give a minimum of 12, or 0 when the
    // lines per page are optimised.
    o_.NbTranchesMin = o_.OptimiserNbLignesParPage ? 0 : o_.NbTranchesParGrille;
    g.SansHoraireSiAucunCours = true;
    // This variant prints separate days in portrait whatever the user chose. It must precede the
    // block below, which reads the flag.
    if (o_.GrilleAImprimer == 0 && m.Variante.JoursSeparesEnPortrait && m.Rapport.Options().Orientation == 0)
      o_.SansEnchainementDesJours = true;
    if (o_.GrilleAImprimer == 0) {
      o_.OptimiserNbGrillesParPage = false;
      // Separate days get one grid each on the page, so 5 days make 5, with at least 1; chained
      // days make a single grid.
      o_.NbGrillesMaxParPage =
          o_.SansEnchainementDesJours ? std::max<std::int32_t>(static_cast<std::int32_t>(o_.JoursPlanning.size()), 1) : 1;
      if (!o_.SansEnchainementDesJours) g.EncadrerHoraires = false;
    }
    // Placed after the chaining is final, because the thickness depends on it.
    if (m.Variante.EpaisseurJours) g.EpaisseurJours = o_.EstJoursEnchaines() ? 0.3 : 0.0;
    AppliquerContenu(true);
    // The run gets the effective labels, not the raw ticks stored by CocherLibelle; the destructor
    // puts the raw mask back.
    o_.RenduRessourceTitre = m.RenduLibelles();
    if (disposition_ != nullptr) disposition_->DecalerSequences(true);
  }
  ~TPreparationRun() {
    // Undone in the reverse order of the constructor. The content frame works on the renderers
    // before the saved style is written, so the saved style has the last word.
    if (disposition_ != nullptr) disposition_->DecalerSequences(false);
    AppliquerContenu(false);
    TRenduGrille& g = *o_.RenduGrille;
    o_.NbGrillesMaxParPage = sauve_.NbGrillesMaxParPage;
    o_.NbTranchesParGrille = sauve_.NbTranchesParGrille;
    o_.AutoriserSautPageAnticipe = sauve_.AutoriserSautPageAnticipe;
    o_.OptimiserNbGrillesParPage = sauve_.OptimiserNbGrillesParPage;
    o_.ContenuTitre = sauve_.ContenuTitre;
    o_.GestionRenvois = sauve_.GestionRenvois;
    o_.EstRenvoisParBloc = sauve_.EstRenvoisParBloc;
    o_.SansEnchainementDesJours = sauve_.SansEnchainementDesJours;
    g.EncadrerHoraires = sauve_.EncadrerHoraires;
    rendu2_->ClasseGroupePartie.Style = sauve_.Style;
    m_.Rapport.Options().CopiesParFeuille = sauve_.CopiesParFeuille;
    o_.AutoriserRepetitionGrilles = sauve_.AutoriserRepetitionGrilles;
    o_.IgnorerGrillesVides = sauve_.IgnorerGrillesVides;
    o_.NbTranchesMin = sauve_.NbTranchesMin;
    g.SansHoraireSiAucunCours = sauve_.SansHoraireSiAucunCours;
    g.EpaisseurJours = sauve_.EpaisseurJours;
    o_.RenduRessourceTitre = sauve_.RenduRessourceTitre;
  }
  // A copy would put the saved values back a second time, when it is destroyed.
  TPreparationRun(const TPreparationRun&) = delete;
  TPreparationRun& operator=(const TPreparationRun&) = delete;

 private:
  // Each renderer concerned takes the content frame's memory of its kind: effective for the
  // run, as ticked after it; the frame is bound to the current kind again.
  void AppliquerContenu(bool run) {
    if (contenu_ == nullptr) return;
    // The frame is borrowed for the other renderers, so its renderer and flags are noted here and
    // given back at the end.
    TRenduCoursZOK* courant = contenu_->RenduCours;
    const std::uint8_t drapeaux = contenu_->Drapeaux;
    if (general_) {
      for (std::uint8_t i = 0; i < 3; ++i) {
        TRenduCoursZOK* r = o_.GetRenduCours(i);
        // The current renderer is skipped because AppliquerArbre handles it after the loop.
        if (r == nullptr || r == courant) continue;
        contenu_->SetRenduCours(*r);
        contenu_->SetDrapeaux(DrapeauxContenuPlanning(m_.Genre, i));
        // Memorised at the start of the run only; doing it again at the end would record the run's
        // values over those to be restored.
        if (run) contenu_->MemoriserRendu();
        contenu_->RestaurerMemoire(i, run ? 1 : 0);
      }
    }
    contenu_->SetDrapeaux(drapeaux);
    if (courant != nullptr) {
      contenu_->SetRenduCours(*courant);
      contenu_->AppliquerArbre(run);
    }
  }

  // The member order is tied to the list in the constructor; a swap of two members of the same
  // type would compile and restore the wrong values.
  struct TSauve {
    std::int32_t NbGrillesMaxParPage, NbTranchesParGrille;
    bool AutoriserSautPageAnticipe, OptimiserNbGrillesParPage;
    std::uint8_t ContenuTitre, GestionRenvois;
    bool EstRenvoisParBloc, SansEnchainementDesJours, EncadrerHoraires;
    std::uint8_t Style;
    std::int32_t CopiesParFeuille;
    bool AutoriserRepetitionGrilles, IgnorerGrillesVides;
    std::int32_t NbTranchesMin;
    bool SansHoraireSiAucunCours;
    double EpaisseurJours;
    std::uint8_t RenduRessourceTitre;
  };
  TModeleImpressionPlanning& m_;
  TOptionsImprimablePlanning& o_;
  // This frame and the next are not owned and may be null, in which case their part of the
  // preparation is skipped.
  TCadreContenuGrille* contenu_;
  TCadreDispositionGrille* disposition_;
  bool general_ = false;
  TRenduCoursZOK* rendu2_ = nullptr;
  TSauve sauve_{};
};

void TModeleImpressionPlanning::RemplirRessources(ISourcesRessourcesImp& sources, TTableRessourcesImp& table) {
  TListeRessourcesImp::RemplirTable(sources, Genre, ChoixDonnees, &table);
}

bool TModeleImpressionPlanning::Executer(ISourcesRessourcesImp& sources, const std::function<bool()>& run,
                                         TCadreContenuGrille* contenu, TCadreDispositionGrille* disposition) {
  // Declared first and so destroyed last: the settings go back after the run has returned and the
  // table is gone, and also when an exception passes through.
  TPreparationRun preparation(*this, contenu, disposition);
  TTableRessourcesImp table;
  // The table is filled and handed to the printable before the run, which prints from it.
  RemplirRessources(sources, table);
  Imprimable().Jours().SetRessources(table);
  // With no run given the result is false, and the settings still go back.
  return run ? run() : false;
}

bool TModeleImpressionPlanning::Lancer(bool apercu, IServicesRapportListe& services, ISourcesRessourcesImp& sources,
                                       TCadreContenuGrille* contenu, TCadreDispositionGrille* disposition) {
  // The lambda holds references to the arguments of this call, so it is valid only until
  // LancerRapportGrille returns.
  return LancerRapportGrille(Rapport, Cibles, Cible, apercu, services, AfficherMessage,
                             [&](const std::function<bool()>& run) { return Executer(sources, run, contenu, disposition); });
}

}  // namespace brevanor

/*
 * Runs the logic of the optimisation window for teachers and classes, of its advanced parameters
 * and of a preference frame. Each kind holds an order of three criteria; a change of rank is
 * applied to that order, turned into weights and stored through IDonneesOptimisation, which the
 * window and the frame share. Lancer prepares the window, calls the optimiser and blocks until it
 * returns, while a progress object forwards the engine's notices and the timer adds points to the
 * curves. Objects destroyed at the end of Lancer undo its preparations whatever the way out.
 */
#include "engine/models/ModeleOptimisation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/objects/Traduction.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/NiveauxResolution.h"
#include "engine/search/Optimiseur.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

// These captions pair a translation key with a French text. RS_Aucun and RS_Supprimer name the
// same choice, CritereAucun, seen from two sides; LibelleCritere picks between them.
constexpr TChaineDeRessource RS_DemiJourneesLibres{"FicOptim_RS_NomDemiJourneesLibres", "1/2 journées libres"};
constexpr TChaineDeRessource RS_DureeTrous{"FicOptim_RS_NomDureeCumuleeTrous", "Durée cumulée des trous"};
constexpr TChaineDeRessource RS_CoursIsoles{"FicOptim_RS_NomCoursIsoles", "Cours isolés"};
constexpr TChaineDeRessource RS_Aucun{"FicOptim_RS_NomAucun", "Aucun"};
constexpr TChaineDeRessource RS_Supprimer{"FicOptim_RS_NomSupprimer", "<supprimer>"};
constexpr TChaineDeRessource RS_Critere1{"FicOptim_RS_Critere1", "Critère 1 :"};
constexpr TChaineDeRessource RS_Critere2{"FicOptim_RS_Critere2", "Critère 2 :"};
constexpr TChaineDeRessource RS_Critere3{"FicOptim_RS_Critere3", "Critère 3 :"};
constexpr TChaineDeRessource RS_OptimProfs{"FicOptim_RS_OptimProfs", "Optimisation de l'emploi du temps des professeurs"};
constexpr TChaineDeRessource RS_OptimClasses{"FicOptim_RS_OptimClasses", "Optimisation de l'emploi du temps des classes"};
constexpr TChaineDeRessource RS_PerteClasses{"FicOptim_RS_PerteClasses", "Perte de qualité tolérée pour les classes :"};
constexpr TChaineDeRessource RS_PerteProfs{"FicOptim_RS_PerteProfs", "Perte de qualité tolérée pour les professeurs :"};
constexpr TChaineDeRessource RS_PrioritesClasses{"FicParametreOptimisationZOK_RS_PourClasses",
                                                 "Priorités pour l'optimisation de l'emploi du temps des classes"};
constexpr TChaineDeRessource RS_Rang1{"FicParametreOptimisationZOK_RS_Rang1", "1 "};
constexpr TChaineDeRessource RS_Rang2{"FicParametreOptimisationZOK_RS_Rang2", "2 "};
constexpr TChaineDeRessource RS_Rang3{"FicParametreOptimisationZOK_RS_Rang3", "3 "};

// The question box: the kit's confirmation kind, Yes and No; 6 answers Yes.
constexpr std::uint8_t optimGenreQuestion = 1, optimOuiNon = 1 | 2, optimGenreErreur = 2;
constexpr std::int32_t optimOui = 6;
// The records of the kinds in the parameters.
constexpr std::size_t optimRecordProfs = 0, optimRecordClasses = 2, optimRecordParties = 3;

std::string optimTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

std::string optimFormat(std::string_view cle, std::initializer_list<TArgFormat> args) {
  std::string t;
  TraduireFormat(cle, args, t);
  return t;
}

bool optimQuestion(TContexteApplication& contexte, const std::string& texte, const std::string& titre = {}) {
  // An answer other than Yes counts as a refusal, so the callers need only one test.
  return AfficherMessageDonnees(&contexte, texte, optimGenreQuestion, optimOuiNon, titre) == optimOui;
}

// A signed integer with spaces around it; false for any other text.
bool optimEntier(const std::string& texte, std::int32_t& valeur) {
  std::size_t debut = texte.find_first_not_of(' ');
  std::size_t fin = texte.find_last_not_of(' ');
  // An empty text or one made of spaces ends here, before the positions are used as offsets.
  if (debut == std::string::npos) return false;
  const char* d = texte.data() + debut;
  const char* f = texte.data() + fin + 1;
  // from_chars refuses a leading plus, so it is skipped; a lone "+" then leaves nothing to read
  // and fails.
  if (*d == '+') ++d;
  auto [p, ec] = std::from_chars(d, f, valeur);
  // The number must reach the last character: " 12 " gives 12, while "12a" or a value beyond 32
  // bits is refused.
  return ec == std::errc{} && p == f;
}

// Row r joins the caption and the box of rank r + 1. The window and the preference frame differ
// only by the captions they pass.
std::array<TLignePriorite, 3> optimLignes(const TOrdreCriteres& ordre, const std::array<std::string, 3>& libelles) {
  std::array<TBoitePriorite, 3> boites = RemplirCombosPriorites(ordre);
  std::array<TLignePriorite, 3> lignes;
  for (std::size_t r = 0; r < 3; ++r) lignes[r] = {libelles[r], std::move(boites[r])};
  return lignes;
}

// The kind (0 teachers, 1 classes) changes its priority: its weights stored, the display refreshed.
bool optimChangerPrioriteDe(IDonneesOptimisation& donnees, std::uint8_t genreBoite, std::uint32_t rang,
                            std::uint8_t critere) {
  // The kind indexes the priorities below, so it is checked before any access.
  if (genreBoite > 1) return false;
  // Taken by reference: ChangerPriorite edits the stored order in place, and only the weights need
  // writing back.
  TOrdreCriteres& ordre = donnees.Priorites()[genreBoite];
  // A choice not offered, or already held by the rank, stops here with nothing written and no
  // refresh.
  if (!ChangerPriorite(ordre, rang, critere)) return false;
  TParametresOptimisation parametres = donnees.LireParametres();
  // The weights are recomputed from the whole order, because one change may swap two ranks or
  // shift several. Only the record of the kind concerned is altered.
  PoidsSelonPriorites(parametres[genreBoite == 0 ? optimRecordProfs : optimRecordClasses], ordre);
  donnees.EcrireParametres(parametres);
  donnees.RafraichirAffichageCourant();
  return true;
}

}  // namespace

BV_DEFINIR_CLASSE(TProgressionFenetreOptim, TObjetInterfacable, IProgressionOptimiseur, IInterruptible)

std::string LibelleCritere(std::uint8_t critere, bool choixDuRang) {
  // CritereAucun falls in the default branch. It reads as "none" when it is what the rank holds,
  // and as "delete" when it is an offer that would empty the rank.
  switch (critere) {
    case 0: return TexteRessource(RS_DemiJourneesLibres);
    case 1: return TexteRessource(RS_DureeTrous);
    case 2: return TexteRessource(RS_CoursIsoles);
    default: return TexteRessource(choixDuRang ? RS_Aucun : RS_Supprimer);
  }
}

namespace {

// The criteria offered at rank r (1 to 3), as a set of bits 0 to 3.
std::uint8_t optimOffre(const TOrdreCriteres& ordre, std::uint32_t rang) {
  // Ranks are filled from the top without gaps. With the order {1, none, none}, rank 3 follows an
  // empty rank, so "none" is all it can take.
  for (std::uint32_t avant = 1; avant < rang; ++avant)
    if (ordre[avant - 1] == CritereAucun) return 1u << CritereAucun;  // after a rank holding none
  std::uint8_t offre = 0b0111;
  // Rank 1 may be emptied only if rank 2 holds a criterion to move up into its place. With {0,
  // none, none} the removal is not offered, so the order keeps at least one criterion.
  if (rang == 1 ? ordre[1] != CritereAucun : true) offre |= 1u << CritereAucun;
  // A filled rank offers all three criteria, since taking one held elsewhere is a swap. An empty
  // rank leaves out those of the ranks above: a swap would send "none" upwards and open a gap.
  // With {1, none, none}, rank 2 offers 0, 2 and none.
  if (ordre[rang - 1] == CritereAucun)
    for (std::uint32_t avant = 1; avant < rang; ++avant) offre &= static_cast<std::uint8_t>(~(1u << ordre[avant - 1]));
  return offre;
}

}  // namespace

bool CritereOffert(const TOrdreCriteres& ordre, std::uint32_t rang, std::uint8_t critere) {
  // The range tests come first because optimOffre indexes the order with rang - 1. The shift binds
  // tighter than the mask, so the last term reads bit number critere of the offer.
  return rang >= 1 && rang <= 3 && critere <= CritereAucun && (optimOffre(ordre, rang) >> critere & 1) != 0;
}

std::array<TBoitePriorite, 3> RemplirCombosPriorites(const TOrdreCriteres& ordre) {
  std::array<TBoitePriorite, 3> boites;
  for (std::uint32_t rang = 1; rang <= 3; ++rang) {
    const std::uint8_t offre = optimOffre(ordre, rang);
    TBoitePriorite& b = boites[rang - 1];
    for (std::uint8_t c = 0; c <= CritereAucun; ++c) {
      if ((offre >> c & 1) == 0) continue;
      const bool choix = ordre[rang - 1] == c;
      // Selection is a position in the box's list and not a criterion number. With {1, none,
      // none}, rank 2 lists 0, 2 and none, so "none" is selected at position 2. It must be taken
      // before the push, while the size still equals the position to come.
      if (choix) b.Selection = static_cast<std::int32_t>(b.Choix.size());
      b.Choix.push_back({c, " " + LibelleCritere(c, choix)});
    }
  }
  return boites;
}

bool ChangerPriorite(TOrdreCriteres& ordre, std::uint32_t rang, std::uint8_t critere) {
  if (!CritereOffert(ordre, rang, critere) || ordre[rang - 1] == critere) return false;
  if (critere == CritereAucun) {
    // Emptying a rank moves the later ones up and leaves "none" at the end: {0, 1, 2} with rank 1
    // removed becomes {1, 2, none}.
    for (std::size_t i = rang - 1; i + 1 < ordre.size(); ++i) ordre[i] = ordre[i + 1];
    ordre.back() = CritereAucun;
    return true;
  }
  // The rank that held the chosen criterion receives the old one in exchange: in {0, 1, 2}, giving
  // 2 to rank 1 makes {2, 1, 0}. If no rank held it, the loop changes nothing.
  const std::uint8_t ancien = ordre[rang - 1];
  for (std::uint8_t& c : ordre)
    if (c == critere) c = ancien;
  // Written after the loop, which would otherwise find the new value here and replace it with the
  // old one.
  ordre[rang - 1] = critere;
  return true;
}

void AppliquerPrioritesAuxParametres(TParametresOptimisation& parametres, const TPrioritesCriteres& priorites) {
  // The inner call sets the weights from the first order and the outer one applies the second
  // order to that result, so both changes end up in the same parameters.
  parametres = FixerPoidsCriteres(true, FixerPoidsCriteres(false, parametres, priorites[0]), priorites[1]);
}

// Fills in weights only when both kinds have none. A single non-zero weight in either record
// counts as an existing setting, and the parameters are then returned untouched.
bool InstallerPoidsInitiaux(TParametresOptimisation& parametres, const TPrioritesCriteres& priorites) {
  for (const std::size_t r : {optimRecordProfs, optimRecordClasses}) {
    const TCriteresOptimisation& c = parametres[r];
    if (c.PoidsDemiJourneesLibres != 0 || c.PoidsTrous != 0 || c.PoidsCoursIsoles != 0) return false;
  }
  AppliquerPrioritesAuxParametres(parametres, priorites);
  return true;
}

namespace {
// Only the address of this constant matters: it is the key of the extension in the context, and
// being local to this unit it cannot match another key. The cast in EtatOptimisationProgramme
// relies on that.
const char optimCleEtatProgramme = 0;
struct TExtensionOptimisation : TContexteApplication::IExtension {
  TEtatOptimisationProgramme Etat;
};
}  // namespace

// The state is created at the first call and handed to the context, so later calls with the same
// context find the same object as long as the extension stays in place.
TEtatOptimisationProgramme& EtatOptimisationProgramme(TContexteApplication& contexte) {
  auto* e = static_cast<TExtensionOptimisation*>(contexte.Extension(&optimCleEtatProgramme));
  if (e == nullptr) {
    auto nouvelle = std::make_unique<TExtensionOptimisation>();
    // The plain pointer is taken before the move, after which nouvelle is empty.
    e = nouvelle.get();
    contexte.DefinirExtension(&optimCleEtatProgramme, std::move(nouvelle));
  }
  return e->Etat;
}

// A ranked criterion takes the row of its rank, and the unused ones fill the free rows from the
// bottom. With {1, none, none}, criterion 1 goes to row 1, criterion 0 to row 3 and criterion 2 to
// row 2.
TPlacementCourbes PlacerGraphes(const TOrdreCriteres& ordre) {
  TPlacementCourbes p;
  std::array<bool, 3> rangeeOccupee{};
  for (std::size_t r = 0; r < ordre.size(); ++r)
    if (ordre[r] < CritereAucun) {
      p.Rangee[ordre[r]] = static_cast<std::uint32_t>(r + 1);
      p.Utilisee[ordre[r]] = true;
      rangeeOccupee[r] = true;
    }
  std::size_t libre = 3;
  for (std::uint8_t c = 0; c < 3; ++c) {
    if (p.Utilisee[c]) continue;
    while (libre > 0 && rangeeOccupee[libre - 1]) --libre;
    // Reached only when the rows run out before the criteria, as with an order that repeats a
    // criterion; the remaining curves then keep their default row.
    if (libre == 0) break;
    p.Rangee[c] = static_cast<std::uint32_t>(libre);
    rangeeOccupee[libre - 1] = true;
  }
  return p;
}

TPointCourbe FormaterPoint(const TFractionCritere& fraction) {
  TPointCourbe point;
  // Without a denominator there is no ratio to compute: the caption says so and Valeur keeps its
  // default.
  if (fraction.Denominateur == 0) {
    point.Libelle = "Inf.";
    return point;
  }
  point.Valeur = static_cast<double>(fraction.Numerateur) / static_cast<double>(fraction.Denominateur);
  const double grandeur = std::fabs(point.Valeur);
  // d is the power of ten of the value. Values up to 1 take 0, which also keeps log10 away from
  // zero.
  const int d = grandeur > 1 ? static_cast<int>(std::floor(std::log10(grandeur))) : 0;
  // Counts significant digits: three below 100, then one more for each power of ten, which keeps
  // one decimal. So 0.04567 gives 0.0457, 12.3456 gives 12.3 and 123.456 gives 123.5. The
  // precision stays above the exponent, so large values are not written in scientific form.
  const int precision = d == 0 ? 3 : d + 2;
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*g", precision, point.Valeur);
  point.Libelle = tampon;
  return point;
}

// ---- Progress --------------------------------------------------------------------------------

void TProgressionFenetreOptim::AfficherEtape(const std::string& texte) {
  // The listener is optional: without one the notice is dropped and the engine carries on.
  if (Ecoute != nullptr) Ecoute->Etape(texte);
}
void TProgressionFenetreOptim::PositionnerJauge(std::int32_t valeur) {
  // The first argument tells what changes: 0 the value, 1 the minimum, 2 the maximum, 3 an
  // advance. TJaugeFenetre::Appliquer decodes the same numbers, so the two must change together.
  if (Ecoute != nullptr) Ecoute->ModifierJauge(0, valeur);
}
void TProgressionFenetreOptim::FixerMinimumJauge(std::int32_t valeur) {
  if (Ecoute != nullptr) Ecoute->ModifierJauge(1, valeur);
}
void TProgressionFenetreOptim::FixerMaximumJauge(std::int32_t valeur) {
  if (Ecoute != nullptr) Ecoute->ModifierJauge(2, valeur);
}
void TProgressionFenetreOptim::AvancerJauge(std::int32_t pas) {
  if (Ecoute != nullptr) Ecoute->ModifierJauge(3, pas);
}
void TProgressionFenetreOptim::SignalerAmelioration() {
  if (Ecoute != nullptr) Ecoute->Amelioration();
}

void TJaugeFenetre::Appliquer(std::uint8_t quoi, std::int32_t valeur) {
  switch (quoi) {
    case 0: Valeur = valeur; break;
    case 1: Minimum = valeur; break;
    case 2: Maximum = valeur; break;
    // The other codes add to the current value instead of replacing it; AvancerJauge sends 3 for
    // this.
    default: Valeur += valeur; break;
  }
}

// ---- Advanced parameters -----------------------------------------------------------------------

void TModelePreferencesOptim::Montrer() {
  // Index 0 is the teachers and 1 the classes, but their records are not neighbours in the
  // parameters, hence the choice of record. Valider goes the other way with the same mapping.
  for (std::size_t k = 0; k < 2; ++k) {
    const TCriteresOptimisation& c = Copie[k == 0 ? optimRecordProfs : optimRecordClasses];
    CurseurDJ[k] = c.PoidsDemiJourneesLibres;
    CurseurTrous[k] = c.PoidsTrous;
    CurseurIsoles[k] = c.PoidsCoursIsoles;
    IgnorerEquite[k] = c.IgnorerEquite;
    MinimiserDJ[k] = c.MinimiserDemiJourneesLibres;
  }
  UnJourMax = Copie[optimRecordProfs].UnJourLibreMax;
}

void TModelePreferencesOptim::Valider() {
  for (std::size_t k = 0; k < 2; ++k) {
    TCriteresOptimisation& c = Copie[k == 0 ? optimRecordProfs : optimRecordClasses];
    // The sliders run from 0 to 10.
    c.PoidsDemiJourneesLibres = std::clamp(CurseurDJ[k], 0, 10);
    // The cursor fields can be set to any integer, so each is brought back into the range before
    // it becomes a weight: 14 is stored as 10 and -2 as 0.
    c.PoidsTrous = std::clamp(CurseurTrous[k], 0, 10);
    c.PoidsCoursIsoles = std::clamp(CurseurIsoles[k], 0, 10);
    c.IgnorerEquite = IgnorerEquite[k];
    c.MinimiserDemiJourneesLibres = MinimiserDJ[k];
  }
  Copie[optimRecordProfs].UnJourLibreMax = UnJourMax;
  // This setting belongs to the teachers alone, so validating turns it off for the classes
  // whatever the copy held.
  Copie[optimRecordClasses].UnJourLibreMax = false;
  Resultat = true;
}

// ---- Arrangements question --------------------------------------------------------------------

bool ConfirmerSuppressionAmenagements(TContexteApplication& contexte, bool existent,
                                      const TypeDomaineHebdomadaire& semaines, bool& supprimer) {
  // Set at once so that a refusal also leaves it false. The return value says whether to go on,
  // and supprimer whether there is something to delete first: with no arrangements the answer is
  // true and false, without a question.
  supprimer = false;
  if (!existent) return true;
  // The question names the active period only when it is not the whole year. The space is part of
  // the insert, so the sentence has no stray blank when the insert is empty.
  const std::string periode =
      semaines == TypeDomaineHebdomadaire::AnneeEntiere() ? std::string() : " " + optimTraduire("FicCalcuPeriodeActive");
  if (!optimQuestion(contexte, optimFormat("WinConstSuppressionAmenagements", {periode}),
                     optimTraduire("FicMinOpConfirmSuppressionAmenagements")))
    return false;
  supprimer = true;
  return true;
}

// ---- The window ------------------------------------------------------------------------------

TModeleOptimisation::TModeleOptimisation(TContexteApplication& contexte, IDonneesOptimisation& donnees,
                                         TNiveauDeResolutionOptimisation& niveaux, const TFabriqueOptimiseur& fabrique,
                                         std::uint8_t genre)
    : Contexte(contexte),
      Donnees(donnees),
      Niveaux(niveaux),
      ProgressionFenetre(CreerPossede<TProgressionFenetreOptim>(static_cast<IEcouteOptimisation*>(this))),
      Genre(genre == GenreOptimiseClasses ? GenreOptimiseClasses : GenreOptimiseProfesseurs) {
  const TOptionsFenetreOptimisation options = Donnees.Options();
  // The button to the advanced parameters appears only in advanced mode.
  ButtonParams.Visible = options.ModeAvance;
  Titre = optimTraduire("FicOptimTitre");
  LabelPasse = optimTraduire("FicOptim1Passe");
  LibelleTemps = optimTraduire("FicOptimTpsEcoule");
  LabelInfosGenerales = Donnees.DescriptionSauvegardeAuto();
  BtnLancer.Texte = optimTraduire("FicOptimLancerOptim");
  BtnFermer.Texte = optimTraduire("FicOptimFermer");
  BtnInterrompre.Texte = optimTraduire("FicOptimInterrompre");
  BtnInterrompre.Active = false;
  RBtProf.Texte = TexteRessource(RS_OptimProfs);
  RBtClasse.Texte = TexteRessource(RS_OptimClasses);
  for (auto& l : LabelPourcent) l.Texte = optimTraduire("FicOptimPourcentage");
  CheckInit.Texte = optimTraduire("FicOptimReinitialiser");
  CheckBoxEtalerCours.Texte = optimTraduire("FicOptimEtalerCours");
  CheckBoxDeplacerCoursFixe.Texte = optimTraduire("FicPlaceAutoriserChangement");
  constexpr std::array<const char*, 3> legendes{"FicOptimDemiJ", "FicOptimTrou", "FicOptimCrsIsoles"};
  constexpr std::array<const char*, 3> entetes{"FicOptimEnTeteDJ", "FicOptimDureeCumuleeTrous", "FicOptimEnTeteIsoles"};
  for (auto& courbes : Courbes)
    for (std::size_t c = 0; c < 3; ++c) {
      courbes[c].Legende = optimTraduire(legendes[c]);
      courbes[c].EnTete = optimTraduire(entetes[c]);
    }
  // The factory may be empty or give nothing. The window still works for its settings, and the
  // code that needs the optimiser tests it first.
  if (fabrique) Optimiseur = fabrique(*ProgressionFenetre);
  if (Optimiseur) Optimiseur->DefinirParametres(Donnees.LireParametres());
  // The boxes and the places of the curves both derive from the priorities, so they are built
  // together here and again after each change of rank.
  for (std::uint8_t k = 0; k < 2; ++k) {
    RemplirCombos(k);
    Placer(k);
  }
}

TModeleOptimisation::~TModeleOptimisation() = default;

void TModeleOptimisation::RemplirCombos(std::uint8_t genreBoite) {
  LignesPriorites[genreBoite] = optimLignes(
      Donnees.Priorites()[genreBoite],
      {TexteRessource(RS_Critere1), TexteRessource(RS_Critere2), TexteRessource(RS_Critere3)});
}

void TModeleOptimisation::Placer(std::uint8_t genreBoite) {
  const TPlacementCourbes p = PlacerGraphes(Donnees.Priorites()[genreBoite]);
  for (std::size_t c = 0; c < 3; ++c) {
    Courbes[genreBoite][c].Rangee = p.Rangee[c];
    Courbes[genreBoite][c].Utilisee = p.Utilisee[c];
  }
}

void TModeleOptimisation::Montrer() {
  EnCours = false;
  RBtProf.Active = RBtClasse.Active = true;
  CocheEtalerCours = Donnees.EtalerCours();
  // Moving fixed lessons is offered only when the year has several periods and the active one is
  // not the whole year. Lancer tests this visibility again before it passes the option to the
  // engine.
  CheckBoxDeplacerCoursFixe.Visible =
      Donnees.NombrePeriodes() > 1 && !(Donnees.SemainesPeriodeActive() == TypeDomaineHebdomadaire::AnneeEntiere());
  CocheDeplacerCoursFixe = Donnees.AutoriserDeplacementCoursFixes();
  // Tolerated losses do not survive from one showing to the next. They are zeroed and stored
  // before InitialiserAffichage, which reads the parameters again to fill the boxes.
  TParametresOptimisation parametres = Donnees.LireParametres();
  parametres[optimRecordProfs].PerteQualiteToleree = 0;
  parametres[optimRecordClasses].PerteQualiteToleree = 0;
  parametres[optimRecordParties].PerteQualiteToleree = 0;
  Donnees.EcrireParametres(parametres);
  InitialiserAffichage();
}

void TModeleOptimisation::ActiverGraphes() {
  // Genre is one above the index of the kind, so the curves of the optimised kind are active and
  // the others are not.
  for (std::size_t k = 0; k < 2; ++k)
    for (auto& courbe : Courbes[k]) courbe.Active = k + 1 == Genre;
}

void TModeleOptimisation::AjouterPointsGraphes() {
  if (!Optimiseur) return;
  // Each call adds one point to all six curves, so they keep the same number of points and stay
  // comparable over time.
  for (std::uint8_t k = 0; k < 2; ++k)
    for (std::uint8_t c = 0; c < 3; ++c) Courbes[k][c].Points.push_back(FormaterPoint(Optimiseur->ValeurCritere(c, k)));
}

void TModeleOptimisation::InitialiserAffichage() {
  if (Optimiseur) (void)Optimiseur->PreparerOptimisation();  // its answer only matters to the engine
  ActiverGraphes();
  for (auto& courbes : Courbes)
    for (auto& courbe : courbes) courbe.Points.clear();
  // Once the curves are emptied, this first point records the state before the optimisation,
  // against which later ones are read.
  AjouterPointsGraphes();
  LibelleTemps.clear();
  LabelTemps.clear();
  Jauge = {0, static_cast<std::int32_t>(Donnees.NombreCours()), 0};
  LabelPerteQualite[0].Texte = TexteRessource(RS_PerteClasses);
  LabelPerteQualite[1].Texte = TexteRessource(RS_PerteProfs);
  const TParametresOptimisation parametres = Donnees.LireParametres();
  const bool profs = Genre == GenreOptimiseProfesseurs;
  BoutonRadioProf = profs;
  // The tolerated loss concerns the kind that is not optimised: while teachers are optimised, the
  // classes' box shows the stored loss and the teachers' box shows 0.
  PerteQualite[0].Texte = profs ? std::to_string(parametres[optimRecordClasses].PerteQualiteToleree) : "0";
  PerteQualite[1].Texte = profs ? "0" : std::to_string(parametres[optimRecordProfs].PerteQualiteToleree);
  for (std::size_t k = 0; k < 2; ++k) {
    // Box 0 is the classes' and box 1 the teachers'. With teachers optimised, box 0 is active;
    // with classes optimised, box 1 is.
    const bool autre = (k == 0) == profs;
    PerteQualite[k].Active = LabelPerteQualite[k].Active = LabelPourcent[k].Active = autre;
  }
  ActualiserBoutonReprendre();
}

void TModeleOptimisation::ActualiserBoutonReprendre() {
  BtnReprendre.Active = Niveaux.NiveauConserve(Genre);
  // The caption shows the number of the pass to come: with two levels above the base, it says 3.
  BtnReprendre.Texte = optimFormat("FicOptimReprendreOptimisation",
                                   {static_cast<std::int32_t>(Niveaux.NiveauxAuDessusDeBase(Genre) + 1)});
}

void TModeleOptimisation::ChoisirGenre(std::uint8_t genre) {
  // The kind cannot change under a running optimisation, and an unknown value is ignored. An
  // accepted change starts the curves over, since InitialiserAffichage clears them.
  if (EnCours || (genre != GenreOptimiseProfesseurs && genre != GenreOptimiseClasses)) return;
  Genre = genre;
  InitialiserAffichage();
}

void TModeleOptimisation::ComboChangePrio(std::uint8_t genreBoite, std::uint32_t rang, std::uint8_t critere) {
  if (genreBoite > 1) return;
  (void)optimChangerPrioriteDe(Donnees, genreBoite, rang, critere);  // unchanged: the boxes are filled again anyway
  // All three boxes of the kind are rebuilt, because a swap or a removal changes the other ranks
  // and what they offer. The curves then move to their new rows.
  RemplirCombos(genreBoite);
  Placer(genreBoite);
}

bool TModeleOptimisation::EditerPerteQualite(const std::string& texte) {
  std::int32_t valeur = 0;
  if (!optimEntier(texte, valeur)) {
    (void)AfficherMessageDonnees(&Contexte, optimTraduire("FicOptimErreurSaisieNumerique"), optimGenreErreur);
    return false;  // the box keeps the focus and the old value
  }
  if (valeur < 0) valeur = 0;
  const bool profs = Genre == GenreOptimiseProfesseurs;
  TParametresOptimisation parametres = Donnees.LireParametres();
  // Stored in the record of the other kind, the one InitialiserAffichage reads back for the active
  // box.
  parametres[profs ? optimRecordClasses : optimRecordProfs].PerteQualiteToleree = valeur;
  Donnees.EcrireParametres(parametres);
  // The box is rewritten from the stored number, so " +7 " becomes "7" and "-5" becomes "0".
  PerteQualite[profs ? 0 : 1].Texte = std::to_string(valeur);
  return true;
}

void TModeleOptimisation::CocherEtalerCours(bool valeur) {
  CocheEtalerCours = valeur;
  Donnees.DefinirEtalerCours(valeur);
  ActiverGraphes();
}

void TModeleOptimisation::CocherDeplacerCoursFixes(bool valeur) {
  CocheDeplacerCoursFixe = valeur;
  Donnees.DefinirAutoriserDeplacementCoursFixes(valeur);
}

void TModeleOptimisation::Amelioration() {
  // The session is opened before the display is refreshed; the engine triggers this through the
  // progress object during a run.
  Donnees.OuvrirSessionTravail();
  Donnees.RafraichirAffichageCourant();
}

void TModeleOptimisation::Lancer(bool reprendre) {
  if (EnCours) return;
  bool supprimer = false;
  // Asked before exclusive use is requested and before anything is altered, so a refusal leaves
  // nothing to undo.
  if (!ConfirmerSuppressionAmenagements(Contexte, Donnees.ExisteSubstitutsSurDomaine(), Donnees.SemainesPeriodeActive(),
                                        supprimer))
    return;
  if (!Donnees.DemandeExclusivite()) return;
  Donnees.SuspendreTachesAutomatiques(true);
  // From here every path ends the run: the window's state, the cancellations and the tasks.
  TALaSortie fin([this] { FinDeLancement(); });
  // Deletions and cleared flags come before InitialiserAffichage, so the first point of the curves
  // is taken from the timetable the run really starts with.
  if (supprimer) Donnees.SupprimerSubstitutsSurDomaine();
  if (CocheInit) Donnees.EffacerDrapeauxDeplacement();
  InitialiserAffichage();
  EnCours = true;
  BtnInterrompre.Active = true;
  for (TControleFenetre* c : {&BtnLancer, &BtnReprendre, &BtnFermer, &CheckInit, &CheckBoxEtalerCours,
                              &CheckBoxDeplacerCoursFixe, &PanelProfs, &PanelClasses})
    c->Active = false;
  LibelleTemps = optimTraduire("FicOptimTempsEcoule");
  LabelTemps = optimTraduire("FicOptim0mn");
  Secondes = 0;
  MinuterieActive = true;
  // A new run drops the levels kept for this kind; resuming keeps them.
  if (!reprendre) Niveaux.Reinitialiser(Genre);
  Donnees.DebuterLotPublication();
  // Declared after fin and so destroyed first: the publication batch is closed before
  // FinDeLancement creates the cancellations and restarts the automatic tasks.
  TALaSortie lot([this] { Donnees.TerminerLotPublication(); });
  // Clears a request left by an earlier run, which would otherwise still be pending for this one.
  DemandeInterruption = false;
  // Without an optimiser the run ends here, and both exit objects still put the window back in
  // order.
  if (!Optimiseur) return;
  // The parameters are read again because weights and losses may have changed since the
  // constructor gave them to the engine.
  Optimiseur->DefinirParametres(Donnees.LireParametres());
  // The global criteria are the priorities of the kind that is not optimised.
  Optimiseur->DefinirCriteres(Donnees.Priorites()[Genre == GenreOptimiseProfesseurs ? 1 : 0]);
  (void)Optimiseur->Optimiser(Donnees.SemainesPeriodeActive(), Genre, 0,  // always true
                              CheckBoxDeplacerCoursFixe.Visible && Donnees.AutoriserDeplacementCoursFixes());
}

void TModeleOptimisation::FinDeLancement() {
  MinuterieActive = false;
  BtnInterrompre.Active = false;
  EnCours = false;
  BtnLancer.Active = true;
  // The resume button is not in the list below: whether it is active depends on the levels this
  // run kept, and its caption on their number.
  ActualiserBoutonReprendre();
  for (TControleFenetre* c :
       {&BtnFermer, &PanelProfs, &PanelClasses, &CheckInit, &CheckBoxEtalerCours, &CheckBoxDeplacerCoursFixe})
    c->Active = true;
  // Reinitialising applies to one run only, so the box is cleared for the next.
  CocheInit = false;
  Donnees.CreerAnnulationsManquantes();
  // Comes last, so the automatic tasks stay suspended while the cancellations are created.
  Donnees.SuspendreTachesAutomatiques(false);
}

void TModeleOptimisation::ActualiserSurTimer() {
  // Each tick counts for two seconds; the timer has to be set to that period for the times to be
  // right.
  Secondes += 2;
  const TOptionsFenetreOptimisation options = Donnees.Options();
  // A maximum of 0 means no time limit. At the limit only the request and the state change here;
  // the rest of the cleaning up is done by FinDeLancement when Lancer returns.
  if (options.DureeMaxOptimisation != 0 && Secondes >= options.DureeMaxOptimisation) {
    DemandeInterruption = true;
    EnCours = false;
  }
  // A period of 0 would divide by zero: the default minute stands for it.
  const std::uint32_t periode = options.PeriodeEvaluationOptimisation != 0 ? options.PeriodeEvaluationOptimisation : 60;
  // Time advances by two, so an odd period may be stepped over. A remainder under 2 catches the
  // first tick at or after each multiple: with a period of 45, points are added at 46 and at 90.
  if (Secondes % periode < 2) AjouterPointsGraphes();
  if (Secondes % 60 < 2) AfficherTemps();
}

void TModeleOptimisation::AfficherTemps() {
  // 3900 seconds give 1 hour and 5 minutes. The minutes are then padded to "05", which is done
  // only when hours are shown.
  const std::uint32_t heures = Secondes / 3600, minutes = Secondes % 3600 / 60;
  std::string t;
  if (heures > 0) {
    t = std::to_string(heures) + optimTraduire("FicoptimHeureMin");
    if (minutes < 10) t += "0";
  }
  LabelTemps = t + std::to_string(minutes) + optimTraduire("FicOptimMinuteMin");
}

void TModeleOptimisation::Interrompre() {
  // Without a Yes nothing changes and the run goes on.
  if (!optimQuestion(Contexte, optimTraduire("FicOptimVVInterrompreRecherche"))) return;
  PourcentNoirs = true;
  RBtProf.Active = RBtClasse.Active = true;
  if (CheckBoxEtalerCours.Visible) CheckBoxEtalerCours.Active = true;
  DemandeInterruption = true;
  EnCours = false;
  // Adds a last point between two evaluation periods, so the curves show the values at the moment
  // of the stop.
  AjouterPointsGraphes();
}

void TModeleOptimisation::Fermer() {
  // Releases the engine with the window closed; methods called afterwards find it null and skip
  // their use of it.
  Optimiseur.reset();
  Donnees.TrierListeCoursSurColonne7();
}

void TModeleOptimisation::OuvrirParametresAvances(const std::function<void(TModelePreferencesOptim&)>& montrer) {
  // The dialogue works on its own copy of the parameters, so the stored ones do not move while it
  // is open.
  TModelePreferencesOptim dialogue(Donnees.LireParametres());
  dialogue.OKPermis = !EnCours;
  dialogue.Montrer();
  if (montrer) montrer(dialogue);
  // Checked after the dialogue has closed: during a run the parameters can be looked at, but
  // nothing is written back.
  if (EnCours) return;
  // After Cancel the copy is as it came.
  Donnees.EcrireParametres(dialogue.Parametres());
  Donnees.RafraichirAffichageCourant();
}

// ---- The preference frame ------------------------------------------------------------------

TModeleParametreOptimZOK::TModeleParametreOptimZOK(IDonneesOptimisation& donnees, bool consultation)
    : Titre(optimTraduire("FicParametreOptimisationZOKTitre")),
      TitreProfs(optimTraduire("FicParametreOptimisationZOKPourProfs")),
      TitreClasses(TexteRessource(RS_PrioritesClasses)),
      GroupesActifs(!consultation),
      Donnees(donnees) {
  // Both kinds are filled at once, since the frame shows them side by side.
  Remplir(0);
  Remplir(1);
}

void TModeleParametreOptimZOK::Remplir(std::uint8_t genreBoite) {
  LignesPriorites[genreBoite] =
      optimLignes(Donnees.Priorites()[genreBoite],
                  {TexteRessource(RS_Rang1), TexteRessource(RS_Rang2), TexteRessource(RS_Rang3)});
}

void TModeleParametreOptimZOK::ComboChangePrio(std::uint8_t genreBoite, std::uint32_t rang, std::uint8_t critere) {
  // In consultation mode a change is ignored before it reaches the priorities, which the
  // optimisation window also uses.
  if (genreBoite > 1 || !GroupesActifs) return;
  (void)optimChangerPrioriteDe(Donnees, genreBoite, rang, critere);  // the boxes are filled again either way
  Remplir(genreBoite);
}

}  // namespace brevanor

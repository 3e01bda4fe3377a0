/*
 * Computes and edits the placement settings behind two pages: weights and boxes kept in the base's
 * settings for automatic placement, and options held by a session for manual placement. On the
 * automatic page a change runs as one transaction through Ecrire, which compares the settings
 * before and after, signals a real difference, then rereads everything through Actualiser. The
 * criteria descriptions must exist before that reread, since the rows and default flags are worked
 * out from them. The manual page edits a copy of the session's values, writes it back whole and
 * reads it again, so both pages show what was kept rather than what was asked.
 */
#include "ui/parameters/models/PagePlacement.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "core/objects/Duree.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The rows of the criteria table: index, label key (empty: no row), range, whether the
// default is the country's, whether the row shows the opposite.
struct pplLigneTable {
  std::uint32_t Indice;
  const char* Cle;
  std::int32_t Minimum, Maximum;
  bool DefautPays;
  bool Oppose;
};
// Indice is both the position in the criteria array and the number of the calculation option. Rows
// 4, 8 and 10 have no label, so they never appear in the grid, yet they still receive a default: 0
// for row 4, the country's value for 8 and 10.
constexpr pplLigneTable pplTable[] = {
    {1, "WinBouclFavoriserDemijourneeslibres", 0, 1000, true, false},
    {2, "WinBouclPenaliserLesTrousProfesseur", 0, 1000, true, true},
    {3, "WinBouclPenaliserLlesTrousClasse", 0, 500, true, true},
    {4, "", 0, 0, false, true},
    {5, "WinBouclFavoriserLesJourneesLibres", 0, 100, true, false},
    {6, "WinBouclFavoriserVoeuxRessource", 0, 500, true, false},
    {7, "WinBouclFavoriserVoeuxCours", 0, 100, true, false},
    {8, "", 0, 0, true, true},
    {9, "WinBouclCoursImpairSeq", 0, 500, true, true},
    {10, "", 0, 0, true, true},
};
// The criteria driven by boxes, and the option bits of the fortnights.
constexpr std::uint32_t pplCritereTrous = 4, pplCritereQuinzaine = 10, pplCritereHorsSequence = 9;
// The resource maximum covers two bits: they are written together, and the box reads as ticked
// when either one is present.
constexpr std::uint8_t pplRepartir = 1, pplMaxMatieres = 2, pplMaxRessources = 4 | 8;
constexpr std::uint8_t pplInclure = 0, pplExclure = 1, pplAffecter = 2;

bool pplOk(const TResultatReglage& r) { return ReglageReussi(r); }

// Accepts a whole decimal number with blanks around it. Text such as "12a", an empty text or a
// number too large for 32 bits gives false, and the caller must then ignore the value.
bool pplLireEntier(std::string_view texte, std::int32_t& valeur) {
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.front()))) texte.remove_prefix(1);
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.back()))) texte.remove_suffix(1);
  // from_chars does not accept a leading plus sign, so it is removed by hand.
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  if (texte.empty()) return false;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // The end test rejects trailing characters: from_chars alone would read "12a" as 12 and report
  // success.
  return erreur == std::errc() && fin == texte.data() + texte.size();
}

}  // namespace

// Durations are compared as fractions of a day, hence 1/24 for one hour. Without base information
// the answer is false, which selects the labels worded for sequences.
bool SequenceDUneHeure(TContexteApplication& contexte) {
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  return infos != nullptr && TDuree::Egal(TDuree(infos->DureeSequence()), 1.0 / 24);
}

// Builds the descriptions from the table, then adjusts criterion 9, whose label, visibility and
// default depend on the base.
TCriteresPlacement InitialiserCriteres(TContexteApplication& contexte) {
  const TValeursPays pays = InitialiserValeursParDefautPays();
  TCriteresPlacement criteres{};
  for (const pplLigneTable& l : pplTable) {
    TDescriptionCritere& c = criteres[l.Indice];
    c.Visible = *l.Cle != '\0';
    if (c.Visible) c.Libelle = TraduireOuCle(l.Cle);
    c.Minimum = l.Minimum;
    c.Maximum = l.Maximum;
    c.ValeurParDefaut = l.DefautPays ? pays.OptionsCalcul[l.Indice] : 0;
    c.AfficherOppose = l.Oppose;
  }
  if (SequenceDUneHeure(contexte)) criteres[pplCritereHorsSequence].Libelle = TraduireOuCle("WinBouclCoursImpair");
  // Must come after the loop, which would otherwise overwrite the visibility and default set here
  // with those of the table.
  ActualiserCritereHorsSequence(contexte, criteres);
  return criteres;
}

void ActualiserCritereHorsSequence(TContexteApplication& contexte, TCriteresPlacement& criteres) {
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  TDescriptionCritere& c = criteres[pplCritereHorsSequence];
  // The criterion has a row only when a sequence is divided into several steps.
  c.Visible = infos != nullptr && infos->PasParSequence() > 1;
  c.ValeurParDefaut = OptionCalculDefautSelonDurees(contexte);
}

// ---- The automatic page

TPreferencesPlacement::TPreferencesPlacement(TContexteApplication& contexte, IServicesPagePlacement& services,
                                             bool consultation)
    : Criteres(InitialiserCriteres(contexte)), Consultation(consultation), Contexte(contexte), Services(services) {
  Actualiser();
}

std::int32_t TPreferencesPlacement::Poids(std::uint32_t critere) const {
  const TypeInfosBase* infos = InfosBases(Contexte, -1);
  return infos != nullptr && critere < NombreCriteresPlacement ? OptionCalcul(*infos, critere) : 0;
}

// Penalties are stored negative and shown positive: a stored -300 for criterion 2 shows as 300,
// within its displayed range of 0 to 1000.
std::int32_t TPreferencesPlacement::PoidsAffiche(std::uint32_t critere) const {
  const std::int32_t p = Poids(critere);
  // The opposite of the lowest value is not a value: it shows as the highest.
  if (critere < NombreCriteresPlacement && Criteres[critere].AfficherOppose)
    return p == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -p;
  return p;
}

// Rows count from 1 and skip hidden criteria: with 1, 2, 3 and 5 visible, row 4 is criterion 5.
// Row 0 or a row past the end gives 0, which callers take as no criterion.
std::uint32_t TPreferencesPlacement::CritereDeLigne(std::size_t ligne) const {
  std::size_t vus = 0;
  for (std::uint32_t i = 1; i < NombreCriteresPlacement; ++i)
    if (Criteres[i].Visible && ++vus == ligne) return i;
  return 0;
}

void TPreferencesPlacement::Actualiser() {
  const bool uneHeure = SequenceDUneHeure(Contexte);
  CleLaisserTrous =
      uneHeure ? "FicPreferencesPlacementLaisserTrousDemiHeure" : "FicPreferencesPlacementLaisserTrousDemiSequence";
  CleMaxHoraireDeuxSemaines =
      uneHeure ? "FicPreferencesPlacementMaxHoraire_AB" : "FicPreferencesPlacementMaxHoraireSeq_AB";
  Lignes.clear();
  const TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return;
  const std::uint8_t options = infos->OptionsQuinzaine();
  // Only the sign matters for these two boxes: a negative weight is ticked, zero or more is
  // unticked.
  Choix.RegrouperCoursQuinzaine = Poids(pplCritereQuinzaine) < 0;
  Choix.LaisserTrousDemiHeure = Poids(pplCritereTrous) < 0;
  Choix.RegrouperMiJournee = infos->RegrouperMiJournee() != 0;
  Choix.RepartirMemeMatiere = (options & pplRepartir) != 0;
  // These two boxes are the inverse of the stored flags: ticked means the gaps are not counted.
  // Changer negates them again when writing.
  Choix.PourLesClasses = infos->CompterTrousDPClasses() == 0;
  Choix.PourLesProfs = infos->CompterTrousDPProfs() == 0;
  Choix.MaxHoraireMatieresSemaine = (options & pplMaxMatieres) != 0;
  Choix.MaxHoraireRessourcesSemaine = (options & pplMaxRessources) != 0;

  const TValeursPays pays = InitialiserValeursParDefautPays();
  // Each part must agree with what ReinitialiserPreferences writes, otherwise the page would not
  // report defaults after a reset.
  PreferencesParDefaut = Poids(pplCritereQuinzaine) == Criteres[pplCritereQuinzaine].ValeurParDefaut &&
                         Poids(pplCritereTrous) == Criteres[pplCritereTrous].ValeurParDefaut && options == 0 &&
                         (infos->RegrouperMiJournee() != 0) == pays.RegrouperMiJournee &&
                         (infos->CompterTrousDPClasses() != 0) == pays.CompterTrousDPClasses &&
                         (infos->CompterTrousDPProfs() != 0) == pays.CompterTrousDPProfs;
  CriteresParDefaut = true;
  const std::string separateur = TraduireOuCle("FicPreferencesPlacementSeparateur");
  for (std::uint32_t i = 1; i < NombreCriteresPlacement; ++i) {
    const TDescriptionCritere& c = Criteres[i];
    if (!c.Visible) continue;
    if (Poids(i) != c.ValeurParDefaut) CriteresParDefaut = false;
    // The range is printed in the displayed sign, like the weight beside it, and not in the stored
    // one.
    Lignes.push_back({i, c.Libelle, Formater("[%d %s %4d]", {c.Minimum, separateur, c.Maximum}), PoidsAffiche(i)});
  }
}

template <class F>
bool TPreferencesPlacement::Ecrire(F&& travail, bool statistiques) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return false;
  // Values kept from before the transaction, so that rewriting identical settings counts as no
  // change and signals nothing.
  const auto options = infos->OptionsCalculs;
  const auto booleens = infos->Booleens;
  const auto ensembles = infos->Ensembles;
  const bool fait = EssayerDansTransaction(Contexte.BaseCourante(), [&] { return travail(*infos); });
  const bool change =
      fait && (infos->OptionsCalculs != options || infos->Booleens != booleens || infos->Ensembles != ensembles);
  if (change) {
    Services.SignalerModification();
    if (statistiques) Services.ReinitialiserStatistiquesRessources();
  }
  // Runs after a refusal too, so the page drops the requested values and shows those of the base
  // again.
  Actualiser();
  return change;
}

// In consultation the refresh puts the boxes back to the stored state, since the form may already
// show the refused click.
bool TPreferencesPlacement::Changer(const TChoix& choix) {
  if (Consultation) {
    Actualiser();
    return false;
  }
  const TValeursPays pays = InitialiserValeursParDefautPays();
  return Ecrire(
      [&](TypeInfosBase& infos) {
        const auto bit = [&](std::uint8_t drapeaux, bool inclus) {
          return pplOk(ModifierOptionsQuinzaine(Contexte, infos, drapeaux, inclus ? pplInclure : pplExclure));
        };
        // The settings are chained with &&: the first refusal stops the later ones and makes the
        // whole work return false. An unticked box writes weight 0, a ticked one the country's
        // weight.
        return pplOk(SetOptionCalcul(Contexte, infos, pplCritereQuinzaine,
                                     choix.RegrouperCoursQuinzaine ? pays.OptionsCalcul[pplCritereQuinzaine] : 0)) &&
               pplOk(SetOptionCalcul(Contexte, infos, pplCritereTrous,
                                     choix.LaisserTrousDemiHeure ? pays.OptionsCalcul[pplCritereTrous] : 0)) &&
               pplOk(SetRegrouperMiJournee(Contexte, infos, choix.RegrouperMiJournee)) &&
               bit(pplRepartir, choix.RepartirMemeMatiere) && bit(pplMaxMatieres, choix.MaxHoraireMatieresSemaine) &&
               bit(pplMaxRessources, choix.MaxHoraireRessourcesSemaine) &&
               pplOk(SetCompterTrousDPClasses(Contexte, infos, !choix.PourLesClasses)) &&
               pplOk(SetCompterTrousDPProfs(Contexte, infos, !choix.PourLesProfs));
      },
      true);
}

bool TPreferencesPlacement::ReinitialiserPreferences() {
  if (Consultation) return false;
  const TValeursPays pays = InitialiserValeursParDefautPays();
  return Ecrire(
      [&](TypeInfosBase& infos) {
        // Assigning 0 replaces the fortnight options as a whole, instead of excluding them bit by
        // bit as Changer does.
        return pplOk(SetOptionCalcul(Contexte, infos, pplCritereQuinzaine,
                                     Criteres[pplCritereQuinzaine].ValeurParDefaut)) &&
               pplOk(SetOptionCalcul(Contexte, infos, pplCritereTrous, 0)) &&
               pplOk(ModifierOptionsQuinzaine(Contexte, infos, 0, pplAffecter)) &&
               pplOk(SetRegrouperMiJournee(Contexte, infos, pays.RegrouperMiJournee)) &&
               pplOk(SetCompterTrousDPClasses(Contexte, infos, pays.CompterTrousDPClasses)) &&
               pplOk(SetCompterTrousDPProfs(Contexte, infos, pays.CompterTrousDPProfs));
      },
      true);
}

bool TPreferencesPlacement::ReinitialiserCriteres() {
  // Criterion 9 is recomputed first because its visibility and default follow the base's sequence
  // settings, which may have changed since the page was built.
  ActualiserCritereHorsSequence(Contexte, Criteres);
  return Ecrire(
      [&](TypeInfosBase& infos) {
        // Hidden criteria are left alone, so 4 and 10, driven by boxes, keep their weights.
        for (std::uint32_t i = 1; i < NombreCriteresPlacement; ++i)
          if (Criteres[i].Visible && !pplOk(SetOptionCalcul(Contexte, infos, i, Criteres[i].ValeurParDefaut)))
            return false;
        return true;
      },
      false);
}

// The entry is in the displayed sign, so it is clamped before being negated: "700" for criterion 3
// becomes 500 and is stored as -500. Unreadable text or an unknown row returns false without
// writing.
bool TPreferencesPlacement::SaisirPoids(std::size_t ligne, std::string_view texte) {
  const std::uint32_t critere = CritereDeLigne(ligne);
  std::int32_t valeur = 0;
  if (critere == 0 || !pplLireEntier(texte, valeur)) return false;
  const TDescriptionCritere& c = Criteres[critere];
  valeur = std::clamp(valeur, c.Minimum, c.Maximum);
  return Ecrire(
      [&](TypeInfosBase& infos) {
        return pplOk(SetOptionCalcul(Contexte, infos, critere, c.AfficherOppose ? -valeur : valeur));
      },
      false);
}

void TPreferencesPlacement::DoubleClicGrille() {
  Services.SignalerModification();
  Actualiser();
}

// ---- The manual page

TPagePlacementManuel::TPagePlacementManuel(ISessionPlacementManuel* session, bool consultation)
    : Session(session), Consultation(consultation) {
  Actualiser();
}

// Without a session the page shows default values with its boxes inactive. The move box also needs
// the lock option ticked.
void TPagePlacementManuel::Actualiser() {
  CasesActives = Session != nullptr && !Consultation;
  Valeurs = Session != nullptr ? Session->Lire() : TValeursPlacementManuel{};
  EtatImpose = Valeurs.EtatCoursPosesALaMain == 1;
  EtatToujoursPose = Valeurs.EtatCoursPosesALaMain == 2;
  DeplacementActif = CasesActives && Valeurs.NePasDepositionnerCoursVerrouilles;
}

// Session is used without a test: callers must first check CasesActives, or DeplacementActif which
// implies it.
void TPagePlacementManuel::Ecrire() {
  Session->Ecrire(Valeurs);
  Actualiser();
}

void TPagePlacementManuel::CocherVerrouillage(bool coche) {
  if (!CasesActives) return;
  Valeurs.NePasDepositionnerCoursVerrouilles = coche;
  // Locked courses that may be unplaced may always be moved.
  if (!coche) Valeurs.DeplacerCoursVerrouilles = true;
  Ecrire();
}

void TPagePlacementManuel::CocherDeplacement(bool coche) {
  if (!DeplacementActif) return;
  Valeurs.DeplacerCoursVerrouilles = coche;
  Ecrire();
}

// The two boxes exclude each other, and both may be unticked, which is state 3. From state 2,
// ticking tag 1 clears the other box and gives 1; unticking tag 1 then gives 3.
void TPagePlacementManuel::CocherEtat(int tag, bool coche) {
  if (!CasesActives || (tag != 1 && tag != 2)) return;
  bool impose = EtatImpose, toujours = EtatToujoursPose;
  (tag == 1 ? impose : toujours) = coche;
  if (coche) (tag == 1 ? toujours : impose) = false;
  Valeurs.EtatCoursPosesALaMain = impose ? 1 : toujours ? 2 : 3;
  Ecrire();
}

void TPagePlacementManuel::CocherNePasAnnulerGenants(bool coche) {
  if (!CasesActives) return;
  Valeurs.NePasAnnulerCoursGenants = coche;
  Ecrire();
}

}  // namespace brevanor

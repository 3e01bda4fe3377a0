/*
 * Decides which columns of the teachers' and classes' lists are present, by setting or clearing a
 * bit in their catalogue rows. For a column number and a list, the code finds the row by
 * identifier, tests the number against a fixed statistics set and a normal set rebuilt from the
 * current settings, then writes the row back. A flag per genre says which of the two sets gains
 * its bit. The statistics toggle and the headcount update both run this pass over whole lists, for
 * the genre last given to SetGenreTravail.
 */
#include "ui/resources/models/ColonnesListes.h"

#include <bitset>

#include "ui/kit/models/CatalogueColonnes.h"

namespace brevanor {

// The position in the array is the column number used by the ranges in AppliquerColonneProfesseur,
// so inserting or moving an entry shifts what they cover: 10 to 16 runs from "ColProfTrouGlobal"
// to "ColProfDemiJour". The strings are also catalogue keys, so their spelling has to stay exactly
// as the catalogue has it.
const std::array<const char*, 60> ColonnesProfesseurs{
    "ColProfBidon", "ColProfCiv", "ColProfNom", "ColProfPrenom", "ColProfFamille", "ColProfDemiPension",
    "ColProfAbreviation", "ColProfApp", "ColProfQuotiteAnnuelle", "ColProfOcc", "ColProfTrouGlobal",
    "ColProfTrouCumul", "ColProfTrouDemiHeure", "ColProfTrou1h", "ColProfTrouNh", "ColProfCoursIsoles",
    "ColProfDemiJour", "ColProfPond", "ColProfAHE", "ColProfDecharge", "ColProfHSA", "ColProfDisci", "ColProfMh",
    "ColProfJEG", "ColProfPLG", "ColProfDJT", "ColProfTravDemi", "ColProfSta", "ColProfAbs", "ColProfCns",
    "ColInfosProf", "ColProfHSMax", "ColProfRempPotentiel", "ColProfHeuresP1", "ColProfClasses", "ColProfEmail",
    "ColProfCodeGrade", "ColProfDateGrade", "ColProfEchelonGrade", "ColProfDateEchelon", "ColProfModAffectatuin",
    "ColProfDateAffectation", "ColProfModService", "ColProfDateInspection", "ColProfFonction",
    "ColProfNatureSupport", "ColProfSupport", "ColProfCDS", "ColProfSalleRencontre", "ColProfCivPrenomNom",
    "ColProfNomEtPrenom", "ColProfNomProfesseurGEP", "ColProfPrenomProfesseurGEP", "ColProfTOP",
    "ColProfMatierePref", "ColProfTOPRencontre", "ColProfPublicationImp", "ColProfEvaluationZOK",
    "ColProfCritere1AvOptim", "ColProfCritere2AvOptim"};

// AppliquerColonnesEffectifs addresses entries 2, 3 and 4 by number.
const std::array<const char*, 11> ColonnesGroupes{
    "ColGroupeBidon", "ColGroupeNom", "ColGroupeEff", "ColGroupeEffSaisi", "ColGroupeEffCalcule", "ColGroupeNiv",
    "ColGroupeOcc", "ColGroupeCalendrier", "ColGroupeNomGroupeGEP", "ColGroupeContrat", "ColGroupePublicationImp"};

// Numbered like the teachers' array: 15 to 21, the run from "ColClasseTrouGlobal" to
// "ColClasseDemiJour", is what the statistics set of the classes relies on.
const std::array<const char*, 32> ColonnesClasses{
    "ColClasseBidon", "ColClasseNom", "ColClasseEff", "ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseNiv",
    "ColClasseFamille", "ColClasseDP", "ColClasseMEF", "ColClasseMh", "ColClasseJEG", "ColClasseOcc",
    "ColClasseCalendrier", "ColClasseProfPrincipal", "ColClasseHS", "ColClasseTrouGlobal", "ColClasseTrouCumul",
    "ColClasseTrouDemiHeure", "ColClasseTrou1h", "ColClasseTrouNh", "ColClasseCoursIsoles", "ColClasseDemiJour",
    "ColClasseInfos", "ColClasseTOP", "ColClasseDJT", "ColClasseTravDemi", "ColClasseNomDivisionGEP",
    "ColClasseEtablissement", "ColClassePublicationImp", "ColClasseEvaluationZOK", "ColClasseCritere1AvOptim",
    "ColClasseCritere2AvOptim"};

const std::array<const char*, 17> ColonnesResponsables{
    "ColResponsableBidon", "ColResponsableCivilite", "ColResponsableNom", "ColResponsablePrenom",
    "ColResponsableAdresse1", "ColResponsableAdresse2", "ColResponsableAdresse3", "ColResponsableAdresse4",
    "ColResponsableCodePostal", "ColResponsableVille", "ColResponsablePays", "ColResponsableTelephone",
    "ColResponsableTelPortable", "ColResponsableAutreTelephone", "ColResponsableEmail", "ColResponsableAvecSMS",
    "ColResponsableAdressePrivee"};

namespace {

using TJeuColonnes = std::bitset<64>;

// Both ends of a range are included, so {10, 16} sets seven bits and {6, 6} sets one. A number of
// 64 or more would make set throw std::out_of_range.
TJeuColonnes colonnesJeu(std::initializer_list<std::pair<int, int>> plages) {
  TJeuColonnes j;
  for (auto [debut, fin] : plages)
    for (int c = debut; c <= fin; ++c) j.set(static_cast<std::size_t>(c));
  return j;
}

// The bounds come first because bitset::test throws on a position outside the set.
bool colonnesDans(const TJeuColonnes& j, std::int32_t c) { return c >= 0 && c < 64 && j.test(static_cast<std::size_t>(c)); }

// The row of the list's column in the display mode of the lists; false when there is none.
bool colonnesTrouver(IContexteColonnesListes& contexte, std::uint8_t liste, const char* identifiant,
                     std::uint32_t& numero, TLigneCatalogueColonne& ligne) {
  TLigneCatalogueColonne cle;
  cle.Genre = contexte.ModeAffichageListes();
  cle.NumeroListe = liste;
  cle.Identifiant = identifiant;
  // Only an exact match on genre, list and identifier counts; otherwise ligne is left as it was
  // and the callers change nothing.
  if (contexte.Catalogue().Chercher(cle, numero) != TStatutCatalogue::Exact) return false;
  ligne = contexte.Catalogue().Lire(numero);
  return true;
}

// Touches bit 0 alone, so the row's other options survive: 0x07 becomes 0x06 when the column is
// absent. The cast brings the complement, which is an int, back to eight bits.
void colonnesBit(TLigneCatalogueColonne& ligne, bool presente) {
  if (presente)
    ligne.Options |= BitPresenceColonne;
  else
    ligne.Options &= static_cast<std::uint8_t>(~BitPresenceColonne);
}

// Whether a column of a set gains (true) or loses (false) its bit, or is left alone.
enum class TEffetColonne { Aucun, Gagne, Perd };
// The first two arguments say which set holds the column, the third whether statistics are on.
// Column 12 of the teachers, a statistics column, gains its bit with the mode on and loses it with
// the mode off; a normal column does the reverse.
TEffetColonne colonnesEffet(bool statistique, bool normale, bool mode) {
  if ((statistique && mode) || (normale && !mode)) return TEffetColonne::Gagne;
  if ((statistique && !mode) || (normale && mode)) return TEffetColonne::Perd;
  return TEffetColonne::Aucun;
}

}  // namespace

// A genre other than teachers or classes has no flag and reads as false.
bool TColonnesListes::ModeStatistiques(std::uint8_t genre) const {
  return genre == GenreListeProfesseurs ? Statistiques[0] : (genre == GenreListeClasses ? Statistiques[1] : false);
}

void TColonnesListes::AppliquerColonneProfesseur(std::int32_t c, std::uint8_t liste) {
  if (c < 0 || c >= static_cast<std::int32_t>(ColonnesProfesseurs.size())) return;
  std::uint32_t numero = 0;
  TLigneCatalogueColonne ligne;
  if (!colonnesTrouver(Contexte, liste, ColonnesProfesseurs[static_cast<std::size_t>(c)], numero, ligne)) return;
  static const TJeuColonnes statistiques = colonnesJeu({{10, 16}, {57, 59}});
  // Rebuilt on each call because the settings read below may have changed, while the statistics
  // set is fixed and built once. A column taken out here is in neither set, so its bit keeps the
  // value it already has instead of being cleared.
  TJeuColonnes normales = colonnesJeu({{6, 6}, {17, 31}, {34, 35}, {54, 54}});
  const std::int32_t modeBase = Contexte.ModeBase();
  if (liste != ListeProfesseursSecondaire && modeBase != 2) normales.set(56);
  const std::uint32_t ahe = Contexte.GestionAHE();
  if ((ahe & 1) == 0) normales.reset(19);
  if ((ahe & 2) == 0) normales.reset(18);

  switch (colonnesEffet(colonnesDans(statistiques, c), colonnesDans(normales, c), Statistiques[0])) {
    case TEffetColonne::Gagne:
      // In base mode 2 the e-mail column (35) follows DrapeauEmail; in other cases a column that
      // gains is simply marked present.
      colonnesBit(ligne, c == 35 && modeBase == 2 ? Contexte.DrapeauEmail() == 1 : true);
      // Has to run after the bit is set, since it overrides it: columns 57 to 59 stay absent
      // without the debug option, and on the secondary list even with it.
      if ((!Contexte.OptionDebug() || liste == ListeProfesseursSecondaire) && c >= 57 && c <= 59)
        colonnesBit(ligne, false);
      break;
    case TEffetColonne::Perd: colonnesBit(ligne, false); break;
    case TEffetColonne::Aucun: break;
  }
  Contexte.Catalogue().Ecrire(numero, ligne);
}

void TColonnesListes::AppliquerColonneClasse(std::int32_t c, std::uint8_t liste) {
  if (c < 0 || c >= static_cast<std::int32_t>(ColonnesClasses.size())) return;
  std::uint32_t numero = 0;
  TLigneCatalogueColonne ligne;
  if (!colonnesTrouver(Contexte, liste, ColonnesClasses[static_cast<std::size_t>(c)], numero, ligne)) return;
  static const TJeuColonnes statistiques = colonnesJeu({{15, 21}, {29, 31}});
  TJeuColonnes normales = colonnesJeu({{2, 10}, {13, 14}, {22, 22}});
  if (liste != ListeClassesSecondaire && Contexte.ModeBase() != 2) normales.set(28);
  if (Contexte.PlusieursEtablissements()) normales.set(27);
  if (!Contexte.GestionNiveauClasse()) normales.reset(5);
  if (!Contexte.GestionProfPrincipal()) normales.reset(13);
  if (!Contexte.PrevisionServices()) normales.reset(8);

  switch (colonnesEffet(colonnesDans(statistiques, c), colonnesDans(normales, c), Statistiques[1])) {
    case TEffetColonne::Gagne:
      colonnesBit(ligne, true);
      // The total headcount (2) excludes the pair 3 and 4: with pupils managed and school life on,
      // 2 is cleared and the pair stays; in every other case the pair is cleared and 2 stays.
      if (Contexte.GestionEleves() && Contexte.VieScolaire()) {
        if (c == 2) colonnesBit(ligne, false);
      } else if (c == 3 || c == 4) {
        colonnesBit(ligne, false);
      }
      if ((!Contexte.OptionDebug() || liste == ListeClassesSecondaire) && c >= 29 && c <= 31) colonnesBit(ligne, false);
      break;
    case TEffetColonne::Perd: colonnesBit(ligne, false); break;
    case TEffetColonne::Aucun: break;
  }
  Contexte.Catalogue().Ecrire(numero, ligne);
}

// With tous false and a genre that is neither teachers nor classes, nothing is written.
void TColonnesListes::AppliquerColonnesListes(bool tous) {
  if (tous || GenreTravail == GenreListeProfesseurs)
    for (std::uint8_t liste : {ListeProfesseurs, ListeProfesseursSecondaire})
      for (std::int32_t c = 0; c < static_cast<std::int32_t>(ColonnesProfesseurs.size()); ++c)
        AppliquerColonneProfesseur(c, liste);
  if (tous || GenreTravail == GenreListeClasses)
    for (std::uint8_t liste : {ListeClasses, ListeClassesSecondaire})
      for (std::int32_t c = 0; c < static_cast<std::int32_t>(ColonnesClasses.size()); ++c) AppliquerColonneClasse(c, liste);
}

// Sets one column directly, without the sets or the statistics flag; a column that has no row is
// skipped.
void TColonnesListes::Presence(std::uint8_t liste, const char* identifiant, bool presente) {
  std::uint32_t numero = 0;
  TLigneCatalogueColonne ligne;
  if (!colonnesTrouver(Contexte, liste, identifiant, numero, ligne)) return;
  colonnesBit(ligne, presente);
  Contexte.Catalogue().Ecrire(numero, ligne);
}

void TColonnesListes::AppliquerColonnesEffectifs() {
  AppliquerColonnesListes(false);
  const bool vieScolaire = Contexte.VieScolaire();
  Presence(ListeGroupes, ColonnesGroupes[3], vieScolaire);
  Presence(ListeGroupes, ColonnesGroupes[4], vieScolaire);
  Presence(ListeGroupes, ColonnesGroupes[2], !vieScolaire);
  for (std::string_view groupe : {"ZOK", "ZOKANNUEL"})
    if (Contexte.EstAffichageCourant(groupe, "GROUPE", "PARTIE") || Contexte.EstAffichageCourant(groupe, "CLA", "GROUPE")) {
      // Returning at the first match keeps the display from being activated twice.
      Contexte.ReactiverAffichageCourant();
      return;
    }
}

// The order matters: the flag flips first because the pass over the rows reads it, and the rows
// are written before the current list applies its columns and the display is laid out. For another
// genre no flag flips, but the last two steps still run.
void TColonnesListes::BasculerStatistiquesListe() {
  if (GenreTravail == GenreListeProfesseurs) Statistiques[0] = !Statistiques[0];
  if (GenreTravail == GenreListeClasses) Statistiques[1] = !Statistiques[1];
  AppliquerColonnesListes(false);
  Contexte.AppliquerColonnesListeCourante();
  Contexte.RedisposerAffichage();
}

}  // namespace brevanor

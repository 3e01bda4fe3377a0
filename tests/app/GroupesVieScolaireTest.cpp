// The tables of the school-life work groups ("ABS", "QUOTI", "CONS", "RENC", "SERV", "COUR")
// and the conditions of their rows over a table of contexts.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "app/OutilsAffichages.h"
#include "app/application/BaseApplication.h"
#include "app/application/GroupesDeTravail.h"
#include "app/application/GroupesVieQuotidienne.h"

namespace brevanor {
namespace {

// A context of the test's: the layout, the features, the consultation mode with its rights
// and a base whose student-management setting the test chooses.
using TContexteEssai = test::TContexteAffichagesEssai;

// One base per student-management setting, shared by the contexts.
const TBaseApplication* vieScolaireBase(std::uint8_t eleves) {
  // The two bases are static, so the pointers stored in contexts stay valid after this function
  // returns and contexts can be copied freely. The setting doubles as the index, so it must be 0
  // or 1.
  static TBaseApplication bases[2];
  // Written again on every call with the same value for a given slot, so contexts built earlier on
  // that base see no change.
  bases[eleves].Infos().InfosGestionEleves[0] = eleves;
  return &bases[eleves];
}

// Builders of the contexts the cases use.
TContexteEssai Contexte(bool quotidienne, std::initializer_list<const char*> fonctions) {
  // Builds the starting context of a case: the layout, the base with student management on, and
  // the listed features. Consultation rights and the base without students are added by wrapping
  // the result in the two helpers below.
  TContexteEssai c;
  c.Quotidienne = quotidienne;
  c.BaseApp = vieScolaireBase(1);
  for (const char* f : fonctions) c.Fonctionnalites.insert(f);
  return c;
}
// Takes the context by value, so the caller's one stays as it was and can serve for several
// variants. Each right is a pointer to a member of DroitsConsultation and is set to 1; rights the
// context already held are kept, since nothing is cleared here.
TContexteEssai EnConsultation(TContexteEssai c, std::initializer_list<std::uint8_t DroitsConsultation::*> droits) {
  c.Consultation = true;
  for (auto droit : droits) c.DroitsEssai.*droit = 1;
  return c;
}
// Repoints the copy at the other shared base instead of changing the setting in place, which would
// alter every context using that base. Since nothing else is touched, it can wrap a context
// already in consultation.
TContexteEssai SansEleves(TContexteEssai c) {
  c.BaseApp = vieScolaireBase(0);
  return c;
}

// Finds a row by its tab and display keys. An empty display matches the first row of the tab,
// which is the one that can carry the tab's declaration. The result points into the group's rows,
// and is null when no row matches.
const TLigneAffichage* Ligne(const TDeclarationGroupe& g, std::string_view onglet, std::string_view affichage) {
  for (const TLigneAffichage& l : g.Lignes)
    if (onglet == l.Onglet && (affichage.empty() || affichage == l.Affichage)) return &l;
  return nullptr;
}

// The condition of a work group (no tab), of a tab (no display) or of a display: nil is
// always true.
bool Present(std::string_view groupe, std::string_view onglet, std::string_view affichage, const TContexteEssai& c) {
  const TDeclarationGroupe* g = DeclarationGroupeDeTravail(groupe);
  // An unknown key throws rather than counting as absent; otherwise a misspelled group would
  // satisfy a case that expects false.
  if (g == nullptr) throw std::invalid_argument(std::string(groupe));
  const TConditionAffichage* condition = g->Condition;
  // Exactly one condition is evaluated, that of the deepest level named; those of the levels above
  // are not combined with it. A display can thus be true here while its group is not, as for
  // "RENC", "ELEVE", "FICHE" in consultation without AutoriserRencontres.
  if (!onglet.empty()) {
    const TLigneAffichage* l = Ligne(*g, onglet, affichage);
    if (l == nullptr) throw std::invalid_argument(std::string(onglet) + "." + std::string(affichage));
    // A tab whose first row has no declaration, or whose declaration has no condition, ends up
    // with a null condition and so counts as present.
    condition = affichage.empty() ? (l->OngletDeclare ? l->OngletDeclare->Condition : nullptr) : l->Condition;
  }
  return condition == nullptr || condition->Vraie(c);
}

// One expectation: the keys passed to Present, the context and the expected answer. A level that
// is not wanted is given as "", not as null, because the keys are turned into string views and
// tested for emptiness.
struct TCas {
  const char* Groupe;
  const char* Onglet;
  const char* Affichage;
  TContexteEssai Contexte;
  bool Attendu;
};

// Uses a non-fatal check, so one wrong answer does not hide the following cases. The message
// repeats the keys and both modes because a failure is reported at this one place, whichever table
// the case came from.
void Verifier(const std::vector<TCas>& cas) {
  for (const TCas& k : cas)
    EXPECT_EQ(Present(k.Groupe, k.Onglet, k.Affichage, k.Contexte), k.Attendu)
        << k.Groupe << "." << k.Onglet << "." << k.Affichage << " consultation " << k.Contexte.Consultation
        << " quotidienne " << k.Contexte.Quotidienne;
}

// Checks the identity of the six groups, then the shape of their rows, on which the lookup of a
// tab by its first row depends.
TEST(GroupesVieScolaire, ChaqueGroupeADeclareSaClasseSonTypeSesCouleursEtSesOngletsAvecLeurLibelleEnPremiereLigne) {
  const std::pair<const char*, std::pair<const char*, int>> attendus[] = {
      {"ABS", {"TGroupeDeTravailAbsence", 8}},  {"QUOTI", {"TGroupeDeTravailVieQuotidienne", 9}},
      {"CONS", {"TGroupeDeTravailConseil", 10}}, {"RENC", {"TGroupeDeTravailRencontre", 11}},
      {"SERV", {"TGroupeDeTravailService", 6}},  {"COUR", {"TGroupeDeTravailCourrier", 12}}};
  for (const auto& [cle, attendu] : attendus) {
    const TDeclarationGroupe* g = DeclarationGroupeDeTravail(cle);
    // Fatal, unlike the checks on the fields, because the pointer is dereferenced just after.
    ASSERT_NE(g, nullptr) << cle;
    EXPECT_STREQ(g->Classe, attendu.first);
    EXPECT_EQ(g->TypeAffichage, attendu.second) << cle;
    EXPECT_NE(g->Condition, nullptr) << cle;
    // Without this check an empty table would skip the loop below and pass.
    ASSERT_FALSE(g->Lignes.empty()) << cle;
    // Both sets start anew for each group, so the same tab key, such as "PROF", may appear in
    // several groups.
    std::set<std::string> onglets, cles;
    for (const TLigneAffichage& l : g->Lignes) {
      // The insertion succeeds only when the tab is met for the first time. For two rows of
      // "PROF", the first gives true and must have a caption; the second gives false and must have
      // none.
      const bool premiere = onglets.insert(l.Onglet).second;
      // A tab's caption stands in its first row only; keys are unique within the tab.
      EXPECT_EQ(l.LibelleOnglet.Vide(), !premiere) << cle << "." << l.Onglet << "." << l.Affichage;
      // A declaration on a later row would never be reached by a search for the tab, which stops
      // at the first row, so its condition would be ignored.
      if (!premiere) EXPECT_EQ(l.OngletDeclare, nullptr) << cle << "." << l.Onglet;
      // The tab is part of the key because a display key may recur from one tab to another: "CONS"
      // has a "LISTE" under both "ELEVE" and "CONS".
      EXPECT_TRUE(cles.insert(std::string(l.Onglet) + "." + l.Affichage).second) << cle << "." << l.Affichage;
      EXPECT_FALSE(l.Libelle.Vide()) << cle << "." << l.Onglet << "." << l.Affichage;
      EXPECT_NE(std::strlen(l.ClasseFiche), 0U) << cle << "." << l.Affichage;
    }
  }
  // Both layouts of the daily matter share one colour set; each other set is its own.
  EXPECT_EQ(GroupeDeTravailAbsence.Couleurs[0], 0x00FFF2FAU);
  EXPECT_EQ(GroupeDeTravailVieQuotidienne.Couleurs[6], 0x0080265DU);
  EXPECT_EQ(GroupeDeTravailConseil.Couleurs[3], 0x00A5D998U);
  EXPECT_EQ(GroupeDeTravailRencontre.Couleurs[6], 0x008C362AU);
  EXPECT_EQ(GroupeDeTravailService.Couleurs[0], 0x00FFFCF2U);
  EXPECT_EQ(GroupeDeTravailCourrier.Couleurs[4], 0x005555E7U);
}

// Every row's notes read; a few rows show what they give.
TEST(GroupesVieScolaire, LesNotesDeChaqueLigneSeLisent) {
  for (const char* cle : {"ABS", "QUOTI", "CONS", "RENC", "SERV", "COUR"})
    for (const TLigneAffichage& l : DeclarationGroupeDeTravail(cle)->Lignes) {
      // The result is discarded: what is checked is that the notes can be read without an
      // exception.
      EXPECT_NO_THROW((void)LireNotesAffichage(l.Notes)) << cle << "." << l.Onglet << "." << l.Affichage;
      if (l.OngletDeclare) EXPECT_NO_THROW((void)LireNotesOnglet(l.OngletDeclare->Notes)) << cle << "." << l.Onglet;
    }
  // The row is dereferenced directly, here and in the samples below, so these tab and display keys
  // must exist in their tables.
  const TNotesAffichage param = LireNotesAffichage(Ligne(GroupeDeTravailVieQuotidienne, "PROF", "PARAM")->Notes);
  EXPECT_EQ(param.Genre, 2);
  EXPECT_EQ(param.ClasseListe, "TFicheListeAbsenceProfesseurs");
  EXPECT_EQ(param.MenuContextuel, MenuContextuelM1);
  EXPECT_EQ(param.AvecPeriodes, 1);
  EXPECT_TRUE(param.AvecCourrier && param.AvecSMS);
  const TNotesAffichage eleve = LireNotesAffichage(Ligne(GroupeDeTravailConseil, "ELEVE", "LISTE")->Notes);
  EXPECT_EQ(eleve.Genre, 4);
  EXPECT_EQ(eleve.MenuContextuel, MenuContextuelM2);
  EXPECT_TRUE(eleve.LargeurNecessaire && eleve.AvecOnglets && eleve.ParDefaut);
  EXPECT_EQ(eleve.ParametreCourrier, 5);
  EXPECT_EQ(LireNotesAffichage(Ligne(GroupeDeTravailConseil, "CONS", "LISTE")->Notes).OptionsListe, 96);
  EXPECT_EQ(LireNotesAffichage(Ligne(GroupeDeTravailRencontre, "RENC", "ZOK")->Notes).OptionsListe, 20);
  // The empty display selects the first row of "SALLE", the one holding the tab's declaration and
  // its notes.
  EXPECT_EQ(LireNotesOnglet(Ligne(GroupeDeTravailVieQuotidienne, "SALLE", "")->OngletDeclare->Notes).GenreOnglet, 4);
  const TNotesOnglet prof = LireNotesOnglet(Ligne(GroupeDeTravailAbsence, "PROF", "")->OngletDeclare->Notes);
  EXPECT_EQ(prof.GenreOnglet, 0);
  EXPECT_TRUE(prof.ParDefaut);
}

// Handlers are held as names and compared by content, so renaming one means changing its table and
// this test together.
TEST(GroupesVieScolaire, LesHandlersNommesSontCeuxDeChaqueGroupe) {
  EXPECT_STREQ(GroupeDeTravailConseil.SurActivation, "ActiverGroupeConseil");
  EXPECT_STREQ(GroupeDeTravailRencontre.SurActivation, "ActiverRencontres");
  EXPECT_STREQ(GroupeDeTravailRencontre.SurDemandeActivation, "DemanderRencontres");
  EXPECT_STREQ(GroupeDeTravailVieQuotidienne.SurEtat, "EtatGroupeVieQuotidienne");
  EXPECT_STREQ(GroupeDeTravailService.SurEtat, "EtatGroupeServices");
  // These two groups share the same activation handler and have no state handler, which is a null
  // pointer rather than an empty string.
  for (const TDeclarationGroupe* g : {&GroupeDeTravailAbsence, &GroupeDeTravailCourrier}) {
    EXPECT_STREQ(g->SurActivation, "ActiverGroupeDeTravail");
    EXPECT_EQ(g->SurEtat, nullptr);
  }
}

// With the default layout (daily management) "SERV" and "ABS" are declared but absent;
// "QUOTI" and the classic groups swap with the layout.
TEST(GroupesVieScolaire, LaDispositionEtLesFonctionnalitesChoisissentLesGroupes) {
  // Deduced as a std::initializer_list, whose array lives as long as this local, so it can be
  // passed to several contexts. With all five features on, a false answer in the cases below can
  // only come from the layout.
  const auto tout = {"GestionAbsences", "GestionServices", "GestionConseils", "GestionRencontre", "GestionCourrier"};
  // For the groups tied to a feature, a case gives another feature instead of their own, such as
  // "CONS" with "GestionAbsences", and expects absence. "QUOTI" is expected even with no feature
  // at all.
  Verifier({
      {"ABS", "", "", Contexte(true, tout), false},
      {"SERV", "", "", Contexte(true, tout), false},
      {"QUOTI", "", "", Contexte(true, tout), true},
      {"QUOTI", "", "", Contexte(true, {}), true},
      {"ABS", "", "", Contexte(false, tout), true},
      {"ABS", "", "", Contexte(false, {"GestionServices"}), false},
      {"SERV", "", "", Contexte(false, tout), true},
      {"SERV", "", "", Contexte(false, {"GestionAbsences"}), false},
      {"QUOTI", "", "", Contexte(false, tout), false},
      {"CONS", "", "", Contexte(true, tout), true},
      {"CONS", "", "", Contexte(false, {"GestionAbsences"}), false},
      {"RENC", "", "", Contexte(false, tout), true},
      {"RENC", "", "", Contexte(true, {"GestionConseils"}), false},
      {"COUR", "", "", Contexte(true, tout), true},
      {"COUR", "", "", Contexte(true, {"GestionSMS"}), false},
  });
}

// Apart from "QUOTI", first tried with no right, each group is refused while a different right is
// granted, then accepted with its own. A condition satisfied by just any right would fail: "CONS"
// must be false with AutoriserRencontres and true with AutoriserConseils.
TEST(GroupesVieScolaire, EnConsultationChaqueGroupeSuitSonDroit) {
  const auto tout = {"GestionAbsences", "GestionServices", "GestionConseils", "GestionRencontre", "GestionCourrier"};
  using D = DroitsConsultation;
  Verifier({
      {"QUOTI", "", "", EnConsultation(Contexte(true, tout), {}), false},
      {"QUOTI", "", "", EnConsultation(Contexte(true, tout), {&D::AutoriserAbsences}), true},
      {"ABS", "", "", EnConsultation(Contexte(false, tout), {&D::AutoriserServices}), false},
      {"ABS", "", "", EnConsultation(Contexte(false, tout), {&D::AutoriserAbsences}), true},
      {"SERV", "", "", EnConsultation(Contexte(false, tout), {&D::AutoriserAbsences}), false},
      {"SERV", "", "", EnConsultation(Contexte(false, tout), {&D::AutoriserServices}), true},
      {"CONS", "", "", EnConsultation(Contexte(true, tout), {&D::AutoriserRencontres}), false},
      {"CONS", "", "", EnConsultation(Contexte(true, tout), {&D::AutoriserConseils}), true},
      {"RENC", "", "", EnConsultation(Contexte(true, tout), {&D::AutoriserConseils}), false},
      {"RENC", "", "", EnConsultation(Contexte(true, tout), {&D::AutoriserRencontres}), true},
      {"COUR", "", "", EnConsultation(Contexte(true, tout), {&D::AutoriserImpression}), false},
      {"COUR", "", "", EnConsultation(Contexte(true, tout), {&D::AutoriserCourrierSMS}), true},
  });
}

// Without "GestionAbsences" only the hour counts, the week-by-week timetables and plannings,
// the modified courses and the study-hall displays stay in "QUOTI", captioned "Gestion par
// semaine".
TEST(GroupesVieScolaire, SansGestionDesAbsencesLaVieQuotidienneDevientLaGestionParSemaine) {
  // The study-hall feature is on so that the displays depending on it can stay; the absence
  // feature is the one left out.
  const TContexteEssai sans = Contexte(true, {"GestionPermanence", "GestionDEP"});
  const std::set<std::string> restent = {
      "MAT.BILANZOK",           "PROF.ZOKACTUALISE", "PROF.PLANNINGSEMAINE",  "PROF.COURSMODIFIES",
      "PROF.BILANZOK",          "CLA.ZOKACTUALISE",  "CLA.PLANNINGSEMAINE",   "CLA.COURSMODIFIES",
      "CLA.PERMANENCE",         "CLA.PLANNING",      "CLA.BILANZOK",          "GROUPE.ZOKACTUALISE",
      "ELEVE.ZOKACTUALISE",     "ELEVE.PERMANENCE",  "SALLE.ZOKACTUALISE",    "SALLE.PLANNINGSEMAINE",
      "SALLE.COURSMODIFIES",    "COURS.COURSMODIFIES"};
  // Goes through the real rows, so displays that must vanish are checked as well as those that
  // stay: "PROF.PARAM" is not in the set and must be absent, "MAT.BILANZOK" is and must be
  // present. A new row of this group has to be added to the set if it does not depend on the
  // absences.
  for (const TLigneAffichage& l : GroupeDeTravailVieQuotidienne.Lignes) {
    const std::string cle = std::string(l.Onglet) + "." + l.Affichage;
    EXPECT_EQ(Present("QUOTI", l.Onglet, l.Affichage, sans), restent.contains(cle)) << cle;
  }
  // The second argument selects the short caption. Without the absences both forms give the same
  // text; with them, the two keys below differ by their "Court" ending.
  EXPECT_STREQ(LibelleGroupeVieQuotidienne(sans, false).Ressource->Texte, "Gestion par semaine");
  EXPECT_STREQ(LibelleGroupeVieQuotidienne(sans, true).Ressource->Texte, "Gestion par semaine");
  const TContexteEssai avec = Contexte(true, {"GestionAbsences"});
  EXPECT_STREQ(LibelleGroupeVieQuotidienne(avec, false).Cle, "GroupeDeTravailZOK_VieQuotidienneVieQuotidienne");
  EXPECT_STREQ(LibelleGroupeVieQuotidienne(avec, true).Cle, "GroupeDeTravailZOK_VieQuotidienneVieQuotidienneCourt");
}

// In consultation with the absences but not by teacher, the teacher tab of "QUOTI" keeps the
// week-by-week displays and loses the absence entry and the replacement ones; "ABS" loses its
// whole teacher tab.
TEST(GroupesVieScolaire, EnConsultationSansAbsencesParProfLOngletProfesseurPerdLaSaisie) {
  using D = DroitsConsultation;
  // AbsencesParProf is the right deliberately left out; the others are granted so that a loss in
  // the teacher tab can be put down to it.
  const TContexteEssai c =
      EnConsultation(Contexte(true, {"GestionAbsences"}), {&D::AutoriserAbsences, &D::MotifAbsence, &D::VolumesHoraires});
  // Lists the losses, not what remains: any other display of the teacher tab is expected to be
  // present, so a new one that needs the absences by teacher must be added here.
  const std::set<std::string> perdus = {"GRILLE", "LISTE", "PARAM", "REMP", "MOTIFSABSENCE"};
  for (const TLigneAffichage& l : GroupeDeTravailVieQuotidienne.Lignes)
    if (std::string_view(l.Onglet) == "PROF")
      EXPECT_EQ(Present("QUOTI", "PROF", l.Affichage, c), !perdus.contains(l.Affichage)) << l.Affichage;
  // Same features and rights, with only the layout switched, so that the tabs of "ABS" are tried
  // in the layout where that group exists.
  TContexteEssai classique = c;
  classique.Quotidienne = false;
  // "MOTIFSABSENCE" needs two rights at once: it is true with MotifAbsence and AbsencesParProf,
  // false here without the first, and false in the loop above without the second. "TAB" follows
  // "GestionDEP": in "ABS" that feature alone is enough, while "GestionAbsences" alone is not.
  Verifier({
      {"ABS", "PROF", "", classique, false},
      {"ABS", "CLA", "", classique, true},
      {"QUOTI", "PROF", "MOTIFSABSENCE",
       EnConsultation(Contexte(true, {"GestionAbsences"}), {&D::AutoriserAbsences, &D::MotifAbsence, &D::AbsencesParProf}),
       true},
      {"QUOTI", "PROF", "MOTIFSABSENCE",
       EnConsultation(Contexte(true, {"GestionAbsences"}), {&D::AutoriserAbsences, &D::AbsencesParProf}), false},
      {"QUOTI", "MAT", "", EnConsultation(Contexte(true, {}), {}), false},
      {"QUOTI", "MAT", "", EnConsultation(Contexte(true, {}), {&D::VolumesHoraires}), true},
      {"QUOTI", "STAT", "", EnConsultation(Contexte(true, {}), {&D::AutoriserAbsences}), true},
      {"QUOTI", "STAT", "", EnConsultation(Contexte(true, {}), {&D::AutoriserConseils}), false},
      {"QUOTI", "STAT", "TAB", Contexte(true, {"GestionAbsences"}), false},
      {"QUOTI", "STAT", "TAB", Contexte(true, {"GestionAbsences", "GestionDEP"}), true},
      {"ABS", "STAT", "TAB", Contexte(false, {"GestionDEP"}), true},
      {"ABS", "STAT", "TAB", Contexte(false, {"GestionAbsences"}), false},
  });
}

// The "GROUPE" case is the control: it stays present without student management, so the setting
// acts on the student tab and not on the whole group.
TEST(GroupesVieScolaire, LOngletEleveDeLaVieQuotidienneSuitLaGestionDesEleves) {
  Verifier({
      {"QUOTI", "ELEVE", "", Contexte(true, {}), true},
      {"QUOTI", "ELEVE", "", SansEleves(Contexte(true, {})), false},
      {"QUOTI", "GROUPE", "", SansEleves(Contexte(true, {})), true},
  });
}

// Only the tab "CONS" outside the daily-management layout; the student card follows the
// student management, both student cards and the guardian card the students' personal data,
// the teacher card the teachers' own.
TEST(GroupesVieScolaire, LesParticipantsDesConseilsSuiventLaDispositionLesElevesEtLesDonneesPersonnelles) {
  using D = DroitsConsultation;
  const TContexteEssai normal = Contexte(true, {"GestionConseils"});
  // The two consultation contexts differ by a single right, the teachers' or the students'
  // personal data, so the cards that swap between them show which right each one follows.
  const TContexteEssai consultProf = EnConsultation(normal, {&D::AutoriserConseils, &D::AutoriserDonneesPersoProf});
  const TContexteEssai consultEleve = EnConsultation(normal, {&D::AutoriserConseils, &D::AutoriserDonneesPersoEleve});
  // The two student cards exclude each other: "LISTE" shows with student management and
  // "LISTEDELEGUE" without it. Lacking the students' personal data right, each is refused even on
  // the base that would favour it, whereas "INDISPO" stays.
  Verifier({
      {"CONS", "CONS", "", Contexte(false, {}), true},
      {"CONS", "PROF", "", Contexte(false, {}), false},
      {"CONS", "PERSONNEL", "", Contexte(false, {}), false},
      {"CONS", "ELEVE", "", Contexte(false, {}), false},
      {"CONS", "RESP", "", Contexte(false, {}), false},
      {"CONS", "RESP", "", normal, true},
      {"CONS", "ELEVE", "LISTE", normal, true},
      {"CONS", "ELEVE", "LISTEDELEGUE", normal, false},
      {"CONS", "ELEVE", "LISTE", SansEleves(normal), false},
      {"CONS", "ELEVE", "LISTEDELEGUE", SansEleves(normal), true},
      {"CONS", "ELEVE", "LISTE", consultProf, false},
      {"CONS", "ELEVE", "LISTEDELEGUE", SansEleves(consultProf), false},
      {"CONS", "RESP", "LISTE", consultProf, false},
      {"CONS", "PROF", "LISTE", consultProf, true},
      {"CONS", "ELEVE", "INDISPO", consultProf, true},
      {"CONS", "ELEVE", "LISTE", consultEleve, true},
      {"CONS", "RESP", "LISTE", consultEleve, true},
      {"CONS", "PROF", "LISTE", consultEleve, false},
  });
}

TEST(GroupesVieScolaire, LesRencontresOntSesOngletsParDispositionEtLaFicheProfesseurQuotidienne) {
  using D = DroitsConsultation;
  const TContexteEssai classique = Contexte(false, {"GestionRencontre"});
  const TContexteEssai quotidien = Contexte(true, {"GestionRencontre"});
  const TContexteEssai consult = EnConsultation(quotidien, {&D::AutoriserRencontres, &D::AutoriserDonneesPersoProf});
  // Each layout is paired with the full set of its tabs. The six keys are tried against both, so
  // unwanted tabs are caught too: "PARELE" belongs to the classic layout, and "RESP" and "ELEVE"
  // take its place in the daily one.
  for (const auto& [contexte, onglets] :
       {std::pair{classique, std::set<std::string>{"SESS", "PARELE", "PROF", "RENC"}},
        std::pair{quotidien, std::set<std::string>{"SESS", "RESP", "ELEVE", "PROF", "RENC"}}}) {
    for (const char* onglet : {"SESS", "PARELE", "RESP", "ELEVE", "PROF", "RENC"})
      EXPECT_EQ(Present("RENC", onglet, "", contexte), onglets.contains(onglet)) << onglet << contexte.Quotidienne;
  }
  // The teacher card needs the daily layout and, in consultation, the teachers' personal data
  // right. That right does not open the guardian card, and "INDISPO" stays with no right at all.
  Verifier({
      {"RENC", "PROF", "FICHE", classique, false},
      {"RENC", "PROF", "FICHE", quotidien, true},
      {"RENC", "PROF", "FICHE", consult, true},
      {"RENC", "PROF", "FICHE", EnConsultation(quotidien, {&D::AutoriserRencontres}), false},
      {"RENC", "RESP", "FICHE", consult, false},
      {"RENC", "ELEVE", "FICHE", EnConsultation(quotidien, {&D::AutoriserDonneesPersoEleve}), true},
      {"RENC", "PARELE", "FICHE", EnConsultation(classique, {}), false},
      {"RENC", "PARELE", "INDISPO", EnConsultation(classique, {}), true},
  });
}

TEST(GroupesVieScolaire, LesServicesParProfesseurDemandentLesVSDesProfesseurs) {
  using D = DroitsConsultation;
  // The tab needs the feature and, in consultation, AutoriserVSProf besides the right to the
  // group. The cases remove one of these at a time, and "CLA" shows that the class tab does
  // without the feature.
  const TContexteEssai vs = Contexte(false, {"GestionServices", "GestionVSDesProfesseur"});
  Verifier({
      {"SERV", "PROF", "", Contexte(false, {"GestionServices"}), false},
      {"SERV", "PROF", "", vs, true},
      {"SERV", "PROF", "", EnConsultation(vs, {&D::AutoriserServices}), false},
      {"SERV", "PROF", "", EnConsultation(vs, {&D::AutoriserServices, &D::AutoriserVSProf}), true},
      {"SERV", "CLA", "", Contexte(false, {"GestionServices"}), true},
  });
}

TEST(GroupesVieScolaire, SansSMSLeCourrierGardeSesLettres) {
  // The two contexts differ by "GestionSMS" alone. "LETSMSTYPE" mixes both kinds, so it is checked
  // by display: its "SMS" row goes while its "LET" row stays.
  const TContexteEssai lettres = Contexte(true, {"GestionCourrier"});
  const TContexteEssai sms = Contexte(true, {"GestionCourrier", "GestionSMS"});
  Verifier({
      {"COUR", "SMS", "", lettres, false},
      {"COUR", "LETSMSTYPE", "SMS", lettres, false},
      {"COUR", "LETSMSTYPE", "LET", lettres, true},
      {"COUR", "LET", "", lettres, true},
      {"COUR", "SMS", "", sms, true},
      {"COUR", "LETSMSTYPE", "SMS", sms, true},
  });
  // No display of the mail work group has a resource list.
  for (const TLigneAffichage& l : GroupeDeTravailCourrier.Lignes) {
    // The notes are searched as raw text, not read into fields, so any word ending in G or L and
    // followed by a space would also fail the check.
    const std::string_view notes = l.Notes;
    EXPECT_EQ(notes.find("G "), std::string_view::npos) << l.Onglet << "." << l.Affichage;
    EXPECT_EQ(notes.find("L "), std::string_view::npos) << l.Onglet << "." << l.Affichage;
  }
}

}  // namespace
}  // namespace brevanor

/*
 * Checks how the text notes attached to displays and tabs are parsed, how dotted display keys are
 * split, and how a work group's key and type change with the layout. The note parsers take a
 * semicolon-separated string and either fill a struct or throw std::invalid_argument. The key and
 * type functions read the daily-layout flag and the enabled features from a context object, so
 * those tests set the context before calling them. The expected values are written out as literals
 * or named masks, so changing a table entry means changing the matching row here.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/application/ClesAffichages.h"
#include "app/application/TablesAffichages.h"
#include "app/OutilsAffichages.h"

namespace brevanor {
namespace {

// One string carries the codes together, so this also shows that they don't disturb each other.
// The uneven spaces and the final semicolon are deliberate: notes are trimmed, and an empty last
// note is ignored.
TEST(NotesAffichage, ChaqueCodeDonneSonAttribut) {
  const TNotesAffichage n =
      LireNotesAffichage(" G 4; L TFicheListeEleves ;M1;M3; F 264; P2; W; C 3; S 7; default; Tabs;");
  EXPECT_EQ(n.Genre, 4);
  EXPECT_EQ(n.ClasseListe, "TFicheListeEleves");
  // M notes accumulate by OR, unlike G or P, where a second note is refused.
  EXPECT_EQ(n.MenuContextuel, MenuContextuelM1 | MenuContextuelM3);
  EXPECT_EQ(n.OptionsListe, 264);
  EXPECT_EQ(n.AvecPeriodes, 2);
  EXPECT_TRUE(n.LargeurNecessaire);
  EXPECT_TRUE(n.AvecCourrier);
  EXPECT_EQ(n.ParametreCourrier, 3);
  EXPECT_TRUE(n.AvecSMS);
  EXPECT_EQ(n.ParametreSMS, 7);
  EXPECT_TRUE(n.ParDefaut);
  EXPECT_TRUE(n.AvecOnglets);
}

TEST(NotesAffichage, SansNoteLesValeursParDefaut) {
  // Text with nothing between its separators must give the same result as no text at all, not an
  // error.
  for (const char* notes : {"", " ", ";", " ; ;"}) {
    const TNotesAffichage n = LireNotesAffichage(notes);
    EXPECT_EQ(n.Genre, 0) << notes;
    EXPECT_TRUE(n.ClasseListe.empty());
    EXPECT_EQ(n.MenuContextuel, 0u);
    EXPECT_EQ(n.AvecPeriodes, 0);
    EXPECT_FALSE(n.AvecCourrier || n.AvecSMS || n.ParDefaut || n.AvecOnglets || n.LargeurNecessaire);
  }
  EXPECT_EQ(LireNotesAffichage("M2").MenuContextuel, 524866u);
  EXPECT_EQ(LireNotesAffichage("P1").AvecPeriodes, 1);
  // The mail-merge source is the one text field with a non-empty default; a source note replaces
  // it.
  EXPECT_EQ(LireNotesAffichage("").ClasseSourcePublipostage, "TInfosPublipostageFromAffichageListe");
}

// Each number in M{...} is a bit position, so M{0,1,6,21} gives 1 + 2 + 64 + 2097152 = 2097219.
TEST(NotesAffichage, MenuParSesBitsEtSourceDesParticipants) {
  struct TCas {
    const char* Notes;
    std::uint32_t Menu;
  };
  // Bit 31 is the highest accepted, which needs the unsigned 32-bit mask. M1 followed by
  // M{1,6,8,18} still equals M1 because those bits are already in it, while M{3} and M{4} add 8 +
  // 16 = 24 to M2.
  for (const TCas& c : {TCas{"M{0,1,6,21}", 2097219u}, TCas{"M{1, 2, 8, 20}", 1048838u},
                        TCas{" M{5,6,11,14} ; G 12", 18528u}, TCas{"M{31}", 0x80000000u}, TCas{"M{0}", 1u},
                        TCas{"M1; M{1,6,8,18}", MenuContextuelM1}, TCas{"M{3}; M2; M{4}", MenuContextuelM2 | 24u}})
    EXPECT_EQ(LireNotesAffichage(c.Notes).MenuContextuel, c.Menu) << c.Notes;
  const TNotesAffichage n = LireNotesAffichage("G 2; M2; C 2; source PS; default");
  EXPECT_EQ(n.ClasseSourcePublipostage, "TInfosPublipostageFromAffichageListeParticipantSession");
  EXPECT_TRUE(n.AvecCourrier);
  EXPECT_TRUE(n.ParDefaut);
}

// The message must quote the faulty note itself, not the whole string: "G 1; G 2" has to name "G
// 2", the second occurrence.
TEST(NotesAffichage, UneNoteInconnueOuMalFormeeEstRefuseeEnLaNommant) {
  struct TCas {
    const char* Notes;
    const char* Nommee;
  };
  // The rows cover missing, non-numeric and out-of-range values (65536 and 256 are one past 16 and
  // 8 bits), wrong case, unexpected trailing text, and repeats. P1 and P2 exclude each other, and
  // a source note is refused twice even with the same value. Inside braces, an empty list, a bit
  // above 31, a duplicate and a trailing comma are all refused.
  for (const TCas& c : {TCas{"G", "\"G\""}, TCas{"G x", "\"G x\""}, TCas{"G 19", "\"G 19\""}, TCas{"G -1", "\"G -1\""},
                        TCas{"F 65536", "\"F 65536\""}, TCas{"C 256", "\"C 256\""}, TCas{"S", "\"S\""},
                        TCas{"L", "\"L\""}, TCas{"L Deux Mots", "\"L Deux Mots\""}, TCas{"W 1", "\"W 1\""},
                        TCas{"default x", "\"default x\""}, TCas{"M4", "\"M4\""}, TCas{"G 1; g 1", "\"g 1\""},
                        TCas{"P1; P2", "\"P2\""}, TCas{"G 1; G 2", "\"G 2\""}, TCas{"Défaut", "\"Défaut\""},
                        TCas{"genre 2", "\"genre 2\""}, TCas{"M{}", "\"M{}\""}, TCas{"M{32}", "\"M{32}\""},
                        TCas{"M{1,1}", "\"M{1,1}\""}, TCas{"M{1,}", "\"M{1,}\""}, TCas{"M{1", "\"M{1\""},
                        TCas{"M{a}", "\"M{a}\""}, TCas{"M{1}x", "\"M{1}x\""}, TCas{"source", "\"source\""},
                        TCas{"source XY", "\"source XY\""}, TCas{"source PS; source PS", "\"source PS\""}}) {
    try {
      (void)LireNotesAffichage(c.Notes);
      // Reached only when the parser did not throw. An exception of another type is not caught
      // below, so GoogleTest reports it as a failure too.
      ADD_FAILURE() << c.Notes << " accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.Nommee), std::string::npos) << e.what();
    }
  }
}

TEST(NotesOnglet, GenreEtDefautLesAutresRefusees) {
  const TNotesOnglet n = LireNotesOnglet("genre 2; default");
  EXPECT_EQ(n.GenreOnglet, 2);
  EXPECT_TRUE(n.ParDefaut);
  const TNotesOnglet vide = LireNotesOnglet("");
  // 255 is what a tab without a genre note gets, and writing "genre 255" explicitly is refused
  // below.
  EXPECT_EQ(vide.GenreOnglet, 255);
  EXPECT_FALSE(vide.ParDefaut);
  // Display codes such as G and Tabs are not valid for a tab: the two parsers have separate
  // vocabularies.
  for (const char* notes : {"genre", "genre 255", "genre deux", "G 1", "default; default", "Tabs"})
    EXPECT_THROW((void)LireNotesOnglet(notes), std::invalid_argument) << notes;
}

TEST(TexteAffichage, CleTraduiteOuChaineDeRessource) {
  static constexpr TChaineDeRessource RS_Essai{"TablesAffichagesTest_RS_Essai", "Élèves (texte)"};
  EXPECT_EQ(TTexteAffichage(RS_Essai).Texte(), "Élèves (texte)");
  EXPECT_EQ(TTexteAffichage().Texte(), "");
  EXPECT_EQ(TTexteAffichage("").Texte(), "");
  // A key with no translation comes back unchanged rather than as an empty text.
  EXPECT_EQ(TTexteAffichage("CleAbsenteDuDictionnaire").Texte(), "CleAbsenteDuDictionnaire");
  EXPECT_TRUE(TTexteAffichage("").Vide());
  EXPECT_FALSE(TTexteAffichage(RS_Essai).Vide());
}

TEST(ClesAffichages, DecouperCleGardeTroisParties) {
  struct TCas {
    const char* Cle;
    TCleAffichage Attendu;
  };
  // Parts after the third are dropped, missing ones are empty, and an empty middle part keeps its
  // place, so "ZOK..LISTE" still puts LISTE third.
  for (const TCas& c : {TCas{"", {}}, TCas{"ZOKANNUEL", {"ZOKANNUEL", "", ""}},
                        TCas{"ZOKANNUEL.PROF", {"ZOKANNUEL", "PROF", ""}},
                        TCas{"ZOKANNUEL.PROF.LISTE", {"ZOKANNUEL", "PROF", "LISTE"}},
                        TCas{"ZOKANNUEL.PROF.LISTE.EN.TROP", {"ZOKANNUEL", "PROF", "LISTE"}},
                        TCas{"ZOK..LISTE", {"ZOK", "", "LISTE"}}}) {
    const TCleAffichage r = DecouperCleAffichage(c.Cle);
    EXPECT_EQ(r, c.Attendu) << c.Cle << " -> " << r.Groupe << "|" << r.Onglet << "|" << r.Affichage;
  }
}

// The key and the type are converted by two separate functions that must agree: where ZOK becomes
// QUOTI, type 4 becomes 9, and where it becomes ZOKANNUEL, 4 becomes 5.
TEST(ClesAffichages, CleEtTypeDeLAncienneDisposition) {
  struct TCas {
    bool Quotidienne, Absences;
    const char *Cle, *Onglet, *Affichage;
    const char* CleAttendue;
    std::uint8_t Type, TypeAttendu;
  };
  // Without the daily layout nothing changes. With it, ZOK goes to QUOTI only for certain tab and
  // display pairs, and CLASSESANSCOURS also needs the absences feature, otherwise it falls back to
  // ZOKANNUEL. BILANZOK under SERV reaches QUOTI without that feature, and GEP and COUR stay as
  // they are.
  const TCas cas[] = {
      {true, true, "ZOK", "CLA", "CLASSESANSCOURS", "QUOTI", 4, 9},
      {true, false, "ZOK", "CLA", "CLASSESANSCOURS", "ZOKANNUEL", 4, 5},
      {false, true, "ZOK", "CLA", "CLASSESANSCOURS", "ZOK", 4, 4},
      {true, true, "ZOK", "PROF", "ETATDEBUTCOURS", "QUOTI", 4, 9},
      {true, true, "ZOK", "ELEVE", "PERMANENCE", "QUOTI", 4, 9},
      {true, true, "ZOK", "MAT", "LISTE", "ZOKANNUEL", 4, 5},
      {true, true, "ZOK", "CLA", "PERMANENCE", "ZOKANNUEL", 4, 5},
      {true, false, "SERV", "BILANZOK", "LISTE", "QUOTI", 6, 9},
      {true, false, "SERV", "PROF", "LISTE", "ZOKANNUEL", 6, 5},
      {false, false, "SERV", "BILANZOK", "LISTE", "SERV", 6, 6},
      {true, false, "PREV", "", "", "PRER", 2, 1},
      {true, false, "PREP", "", "", "PRER", 3, 1},
      {false, false, "PREP", "", "", "PREP", 3, 3},
      {true, false, "ABS", "", "", "QUOTI", 8, 9},
      {true, false, "GEP", "", "", "GEP", 7, 7},
      {false, false, "GEP", "", "", "GEP", 7, 7},
      {true, false, "COUR", "", "", "COUR", 12, 12},
  };
  test::TContexteAffichagesEssai contexte;
  for (const TCas& c : cas) {
    contexte.Quotidienne = c.Quotidienne;
    // The context is shared by all the rows, so a feature left from the previous row would alter
    // this one.
    contexte.Fonctionnalites.clear();
    if (c.Absences) contexte.Fonctionnalites.insert("GestionAbsences");
    const std::string trace = std::string(c.Cle) + "." + c.Onglet + "." + c.Affichage +
                              (c.Quotidienne ? " quotidienne" : "") + (c.Absences ? " absences" : "");
    EXPECT_EQ(CleGroupeDeTravail(contexte, c.Cle, c.Onglet, c.Affichage), c.CleAttendue) << trace;
    EXPECT_EQ(TypeGroupeDeTravail(contexte, c.Type, c.Onglet, c.Affichage), c.TypeAttendu) << trace;
  }
}

// Here a type 5 display is sent to 6 for PROF with SERVS, but only in the daily layout; PROF with
// LISTE keeps 5.
TEST(ClesAffichages, TypeDeLAffichageServicesDuProfesseur) {
  test::TContexteAffichagesEssai contexte;
  EXPECT_EQ(TypeDeLAffichage(contexte, 5, "PROF", "SERVS"), 6);
  EXPECT_EQ(TypeDeLAffichage(contexte, 5, "PROF", "LISTE"), 5);
  EXPECT_EQ(TypeDeLAffichage(contexte, 8, "ABSENCES", "LISTE"), 9);
  contexte.Quotidienne = false;
  EXPECT_EQ(TypeDeLAffichage(contexte, 5, "PROF", "SERVS"), 5);
  EXPECT_EQ(TypeDeLAffichage(contexte, 8, "ABSENCES", "LISTE"), 8);
}

TEST(ClesAffichages, OrdreDeLaBarreSelonLaDisposition) {
  auto joindre = [](bool quotidienne) {
    std::string t;
    for (std::string_view c : OrdreGroupesDeTravail(quotidienne)) t += std::string(c) + " ";
    return t;
  };
  EXPECT_EQ(joindre(false), "PREV PREP PRER ZOK SERV ZOKANNUEL GEP ABS QUOTI CONS RENC COUR ");
  // The same twelve keys appear in both layouts; the daily one moves GEP to just before COUR and
  // swaps CONS and RENC.
  EXPECT_EQ(joindre(true), "PREV PREP PRER ZOK SERV ZOKANNUEL ABS QUOTI RENC CONS GEP COUR ");
}

TEST(ValeursAffichages, SuiventLesActivationsNotifiees) {
  TValeursAffichages v;
  // A notification whose flag is false must leave the current values at 0.
  v.GroupeActive(5, false);
  v.OngletActive(2, false);
  EXPECT_EQ(v.TypeAffichageCourant, 0);
  EXPECT_EQ(v.GenreOngletCourant, 0);
  v.GroupeActive(5, true);
  v.OngletActive(2, true);
  // Activating a tab that has no genre keeps the previous one, hence the 2 expected below.
  v.OngletActive(TValeursAffichages::SansGenreOnglet, true);
  EXPECT_EQ(v.TypeAffichageCourant, 5);
  EXPECT_EQ(v.GenreOngletCourant, 2);
  // The answer depends on group and tab together: RESP has labels under CONS but not under
  // ZOKANNUEL.
  EXPECT_TRUE(OngletAvecEtiquettes("CONS", "RESP"));
  EXPECT_FALSE(OngletAvecEtiquettes("ZOKANNUEL", "CLA"));
  EXPECT_FALSE(OngletAvecEtiquettes("ZOKANNUEL", "RESP"));
}

}  // namespace
}  // namespace brevanor

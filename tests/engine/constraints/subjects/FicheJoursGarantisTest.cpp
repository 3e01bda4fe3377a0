// The working-time window without its form: the lists of one or several teachers and classes,
// the keep-as-is entry, the day maximum capping the half-day lists, the texts and colours of
// the owner-drawn entries, the caption, the question before writing several resources and the
// order of the writes; then the same window over a real base, whose consultation mode refuses
// the writes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/constraints/subjects/FicheJoursGarantis.h"
#include "kernel/Traduire.h"
#include "model/GenresEssai.h"
#include "model/OutilsProfesseurs.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"

namespace brevanor::test {

namespace {

// The result of TraduireCle is dropped, so only the text left in t counts. Expected texts built
// this way follow the loaded language, whereas the literals "2 classes" and "Sans" further down
// hold only with the French texts.
std::string fjgTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Resources by (genre, number), a grid of 5 days of 8 places (4 in the morning), and every
// write and refresh noted in order.
class TFauxTempsTravail : public IRessourcesTempsTravail {
 public:
  // Keyed by (genre, number), so teacher 1 and class 1 are two separate entries. A default entry
  // stands for a resource without limits: its half-day maxima read 8, the value listed as no
  // maximum, and its other fields 0 or false.
  std::map<std::pair<std::uint8_t, std::uint32_t>, TTempsTravailRessource> Valeurs;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::string> Libelles;
  std::vector<std::string> Journal;

  // The morning is places 0 to 3 and the afternoon 4 to 7, with no gap between them. The expected
  // lists come from these numbers: 0 to 8 for the day, 0 to 4 for each half-day. Changing the grid
  // changes nearly every expected list.
  TGrilleSemaine Grille() override {
    TGrilleSemaine g;
    g.NombreJours = 5;
    g.PasParJour = 8;
    g.FinMatin = 4;
    g.DebutApresMidi = 4;
    return g;
  }
  // The text names both the edge and the place asked for, so a test sees exactly which call the
  // window made: "fin 7" is the end of the last place, "debut 7" its start.
  std::string HeurePlace(std::uint32_t bord, std::uint32_t pas) override {
    return (bord == 0 ? "debut " : "fin ") + std::to_string(pas);
  }
  std::string TexteNombreDePas(std::uint32_t pas) override { return std::to_string(pas) + " pas"; }
  // Only genres 0 and 2 can be read, even when a value is stored for another one; the room test
  // relies on this. On refusal v is left untouched.
  bool Lire(const TRessourceSelectionnee& r, TTempsTravailRessource& v) override {
    const auto it = Valeurs.find({r.Genre, r.Numero});
    if (it == Valeurs.end() || (r.Genre != 0 && r.Genre != 2)) return false;
    v = it->second;
    return true;
  }
  std::string Libelle(const TRessourceSelectionnee& r) override {
    const auto it = Libelles.find({r.Genre, r.Numero});
    return it != Libelles.end() ? it->second : std::string();
  }
  // Notes the order's name, the value, then the numbers, as in "...=3 1 2" for value 3 written to
  // resources 1 and 2. Valeurs is not changed, so a window opened after a write still reads the
  // old values.
  bool Ecrire(std::uint8_t genre, ChampTempsTravail champ, std::span<const std::uint32_t> numeros,
              std::uint32_t valeur) override {
    std::string e = std::string(OrdreTempsTravail(genre, champ)) + "=" + std::to_string(valeur);
    for (std::uint32_t n : numeros) e += " " + std::to_string(n);
    Journal.push_back(e);
    return true;
  }
  // Shares the journal with the writes, so a test comparing the whole journal also checks that
  // each refresh comes after its group. Only the count of resources is noted, not their numbers.
  void ApresEcritures(std::uint8_t genre, std::span<const std::uint32_t> numeros) override {
    Journal.push_back("apres " + std::to_string(genre) + " x" + std::to_string(numeros.size()));
  }
};

class FicheJoursGarantis : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler reads Reponse when the question is asked, not when it is installed, so a test
    // can answer no and then yes to the same window.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t genre,
                                                         std::uint8_t boutons) {
      Questions.push_back(texte);
      // Checked at every question, whichever test raises it: a change of icon or buttons fails
      // here and not in the test's own lines.
      EXPECT_EQ(genre, 1);
      EXPECT_EQ(boutons, 1 | 2);
      return Reponse;
    };
  }
  // Afficher runs before the window is returned, so Valeurs and Libelles must be filled before
  // this call.
  TFicheJoursGarantis Fiche(std::uint8_t genre, std::vector<TRessourceSelectionnee> selection) {
    TFicheJoursGarantis f(contexte, faux, genre, std::move(selection));
    f.Afficher();
    return f;
  }
  // Matches from the first character only, so the argument may stop early:
  // "TOrdreModifierJoursLibres" finds the order for teachers or classes with any value, which
  // makes the negative checks broad. A full entry such as "...=3 1 2" also pins the value and the
  // resources.
  bool JournalContient(const std::string& debut) const {
    for (const std::string& e : faux.Journal)
      if (e.rfind(debut, 0) == 0) return true;
    return false;
  }
  TContexteApplication contexte;
  TFauxTempsTravail faux;
  std::vector<std::string> Questions;
  // 6 is yes and 7 is no; tests that say nothing accept the question.
  std::int32_t Reponse = 6;
};

}  // namespace

TEST_F(FicheJoursGarantis, UnProfesseurSansMaximumDeMatinsLeMontreEtLeReecrit) {
  TTempsTravailRessource t;
  // 8 is the no-maximum value, not eight mornings. It stands first in the list, ahead of 0, so it
  // gives index 0 below and must be written back as 8.
  t.MaxMatinsTravailles = 8;
  t.MaxApresMidisTravailles = 2;
  t.MaxHeuresParJour = 6;
  t.JoursLibresGarantis = 1;
  faux.Valeurs[{0, 4}] = t;
  faux.Libelles[{0, 4}] = "M. Dupont";
  TFicheJoursGarantis f = Fiche(0, {{0, 4}});
  // One resource: no keep-as-is entry, index = value.
  EXPECT_EQ(f.Journee.Valeurs, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(f.Journee.Index, 6);
  EXPECT_EQ(f.MTravail.Valeurs, (std::vector<std::int32_t>{8, 0, 1, 2, 3, 4}));
  EXPECT_EQ(f.MTravail.Index, 0);
  EXPECT_EQ(f.AMTravail.Valeur(), 2);
  EXPECT_EQ(f.Caption, "M. Dupont");
  EXPECT_TRUE(f.PlagesVisibles());
  EXPECT_FALSE(f.CaseTroisEtats);

  // Nothing was edited since the window was shown, yet every field is written: with one resource
  // there is no keep-as-is entry that could leave a field out.
  ASSERT_TRUE(f.Valider());
  EXPECT_TRUE(Questions.empty());  // one resource: no question
  // Every field, in the window's order, each group followed by its re-evaluation.
  EXPECT_EQ(faux.Journal, (std::vector<std::string>{
                              "TOrdreModifierMaxHeuresParJourTableauProfesseurs=6 4",
                              "TOrdreModifierMaxHeuresMatinTableauProfesseurs=0 4",
                              "TOrdreModifierMaxHeuresApresMidiTableauProfesseurs=0 4",
                              "apres 0 x1",
                              "TOrdreModifierJoursEcourtesMatinTableauProfesseurs=0 4",
                              "TOrdreModifierHeuresEcourteesMatinTableauProfesseurs=0 4",
                              "TOrdreModifierJoursEcourtesApresMidiTableauProfesseurs=0 4",
                              "TOrdreModifierHeuresEcourteesApresMidiTableauProfesseurs=0 4",
                              "apres 0 x1",
                              "TOrdreModifierJoursLibresGarantisTableauProfesseurs=1 4",
                              "TOrdreModifierDemiJoursLibresGarantisTableauProfesseurs=0 4",
                              "TOrdreModifierMaxMatinsTravaillesTableauProfesseurs=8 4",
                              "TOrdreModifierMaxApresMidisTravaillesTableauProfesseurs=2 4",
                              "TOrdreModifierTravailEnDemiJourneeTableauProfesseurs=0 4",
                              "apres 0 x1",
                          }));
}

TEST_F(FicheJoursGarantis, DeuxProfesseursEnDesaccordGardentChacunLeurValeur) {
  // Only the free days and the half-day box differ between the two. The rest agree, so the test
  // covers kept and rewritten fields in a single validation.
  TTempsTravailRessource a, b;
  a.JoursLibresGarantis = 1;
  b.JoursLibresGarantis = 2;
  a.DemiJoursLibresGarantis = b.DemiJoursLibresGarantis = 3;
  a.TravailEnDemiJournee = true;
  faux.Valeurs[{0, 1}] = a;
  faux.Valeurs[{0, 2}] = b;
  TFicheJoursGarantis f = Fiche(0, {{0, 1}, {0, 2}});
  // Every list starts with keep as is; the agreeing values are one index higher.
  EXPECT_EQ(f.Journees.Valeurs, (std::vector<std::int32_t>{-1, 0, 1, 2, 3, 4}));
  EXPECT_EQ(f.Journees.Index, 0);
  // Both hold 3, which sits at index 4 because keep as is takes index 0.
  EXPECT_EQ(f.DemiJours.Index, 4);
  EXPECT_EQ(f.MTravail.Index, 1);  // both 8: the no-maximum entry after keep as is
  EXPECT_EQ(f.Case, EtatCaseTempsTravail::Grisee);
  EXPECT_TRUE(f.CaseTroisEtats);
  EXPECT_EQ(f.Caption, "2 " + fjgTraduit("FicJoursGarantisProfs"));

  ASSERT_TRUE(f.Valider());
  // One question covers the whole validation, however many fields are to be written.
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Questions[0], fjgTraduit("FicJoursGarantisConfirmerModif"));
  EXPECT_FALSE(JournalContient("TOrdreModifierJoursLibresGarantis"));
  EXPECT_FALSE(JournalContient("TOrdreModifierTravailEnDemiJournee"));  // grey: nothing
  EXPECT_TRUE(JournalContient("TOrdreModifierDemiJoursLibresGarantisTableauProfesseurs=3 1 2"));
  EXPECT_TRUE(JournalContient("TOrdreModifierMaxMatinsTravaillesTableauProfesseurs=8 1 2"));
}

TEST_F(FicheJoursGarantis, DeuxClassesDemandentOuiAvantDEcrire) {
  faux.Valeurs[{2, 5}] = {};
  faux.Valeurs[{2, 6}] = {};
  TFicheJoursGarantis f = Fiche(2, {{2, 5}, {2, 6}});
  EXPECT_EQ(f.Caption, "2 " + fjgTraduit("FicJoursGarantisClasses"));
  EXPECT_EQ(f.Caption, "2 classes");
  EXPECT_FALSE(f.PlagesVisibles());
  EXPECT_EQ(f.Case, EtatCaseTempsTravail::NonCochee);

  Reponse = 7;  // No
  // The empty journal shows that the question comes before the first write: a refusal leaves
  // nothing half done, and the same window can be validated again.
  EXPECT_FALSE(f.Valider());
  EXPECT_EQ(Questions.size(), 1u);
  EXPECT_TRUE(faux.Journal.empty());

  Reponse = 6;
  ASSERT_TRUE(f.Valider());
  EXPECT_TRUE(JournalContient("TOrdreModifierMaxHeuresParJourTableauClasses=0 5 6"));
  EXPECT_TRUE(JournalContient("TOrdreModifierMaxMatinsTravaillesTableauClasses=8 5 6"));
  EXPECT_TRUE(JournalContient("TOrdreModifierTravailEnDemiJourneeTableauClasses=0 5 6"));
  EXPECT_FALSE(JournalContient("TOrdreModifierJoursLibres"));  // a class has no free slots
  EXPECT_FALSE(JournalContient("TOrdreModifierDemiJoursLibres"));
  EXPECT_FALSE(JournalContient("apres 0"));
}

TEST_F(FicheJoursGarantis, UnMaximumDeTroisPlacesParJourPlafonneLesDemiJournees) {
  TTempsTravailRessource t;
  t.MaxHeuresMatin = 4;
  t.MaxHeuresApresMidi = 2;
  faux.Valeurs[{0, 1}] = t;
  TFicheJoursGarantis f = Fiche(0, {{0, 1}});
  EXPECT_EQ(f.Matin.Valeurs, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(f.Matin.Index, 4);
  // The argument is an index, equal to the value here because a single resource has no keep-as-is
  // entry. Each half-day list then stops at the smaller of its 4 places and the maximum of 3.
  f.ChoisirJournee(3);
  EXPECT_EQ(f.Matin.Valeurs, (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(f.Soir.Valeurs, (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(f.Matin.Index, 3);  // 4 no longer listed: the last entry
  EXPECT_EQ(f.Soir.Index, 2);   // 2 still listed: kept
  f.ChoisirJournee(0);          // no maximum: the whole half-days again
  EXPECT_EQ(f.Matin.Nombre(), 5);
  // Lifting the cap brings entry 4 back to the list but not the earlier choice: the index stays
  // where the cap had moved it.
  EXPECT_EQ(f.Matin.Index, 3);

  // With several resources the cap reads the value behind the index.
  faux.Valeurs[{0, 2}] = t;
  TFicheJoursGarantis g = Fiche(0, {{0, 1}, {0, 2}});
  g.ChoisirJournee(4);  // keep as is, none, 1, 2, 3: three places
  EXPECT_EQ(g.Matin.Valeurs, (std::vector<std::int32_t>{-1, 0, 1, 2, 3}));
  g.ChoisirJournee(0);  // keep as is caps nothing
  // Six entries: keep as is, then 0 to 4.
  EXPECT_EQ(g.Matin.Nombre(), 6);
}

TEST_F(FicheJoursGarantis, LesHeuresEcourteesSuiventLeNombreDeJours) {
  TTempsTravailRessource t;
  t.JoursEcourtesApresMidi = 2;
  t.HeuresEcourteesApresMidi = 3;
  t.HeuresEcourteesMatin = 12;  // beyond the list: the last entry
  faux.Valeurs[{0, 1}] = t;
  TFicheJoursGarantis f = Fiche(0, {{0, 1}});
  EXPECT_EQ(f.JoursEcourtesMatin.Valeurs, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  // The hours are active only while their number of days is not 0. The morning has 0 days, so its
  // list is inactive, though its index is still set from the stored hours.
  EXPECT_FALSE(f.HeuresEcourteesMatin.Active);
  EXPECT_TRUE(f.HeuresEcourteesApresMidi.Active);
  EXPECT_EQ(f.HeuresEcourteesMatin.Index, 7);
  EXPECT_EQ(f.HeuresEcourteesApresMidi.Index, 3);
  f.ChoisirJoursEcourtesMatin(1);
  EXPECT_TRUE(f.HeuresEcourteesMatin.Active);
  f.ChoisirJoursEcourtesApresMidi(0);
  EXPECT_FALSE(f.HeuresEcourteesApresMidi.Active);
  // Morning entry k starts at place k; afternoon entry k ends k places before the day's end.
  EXPECT_EQ(f.TextesHeuresMatin.front(), "debut 0");
  EXPECT_EQ(f.TextesHeuresMatin.back(), "debut 7");
  // Entry 0 is the only one to use the end edge. From entry 1 on, the text is the start of place 8
  // - k: 7 for k = 1, 1 for k = 7.
  EXPECT_EQ(f.TextesHeuresApresMidi[0], "fin 7");
  EXPECT_EQ(f.TextesHeuresApresMidi[1], "debut 7");
  EXPECT_EQ(f.TextesHeuresApresMidi[7], "debut 1");
}

TEST_F(FicheJoursGarantis, TextesEtCouleursDesMaximaHoraires) {
  faux.Valeurs[{0, 1}] = {};
  faux.Valeurs[{0, 2}] = {};
  TFicheJoursGarantis un = Fiche(0, {{0, 1}});
  TFicheJoursGarantis deux = Fiche(0, {{0, 1}, {0, 2}});
  // The same index reads differently in the two windows: index 3 is 3 places for one teacher, but
  // 2 for two, where keep as is and no maximum come first.
  struct {
    TFicheJoursGarantis* Fiche;
    std::int32_t Index;
    std::string Texte;
  } const cas[] = {
      {&un, 0, fjgTraduit("FicMaxHrSans")}, {&un, 3, "3 pas"},      {&deux, 0, fjgTraduit("FicMaxHrTelQuel")},
      {&deux, 1, fjgTraduit("FicMaxHrSans")}, {&deux, 3, "2 pas"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.Fiche->TexteMaxHeures(c.Index), c.Texte) << c.Index;
  EXPECT_EQ(fjgTraduit("FicMaxHrSans"), "Sans");
  // Inactive wins over selected.
  EXPECT_EQ(TFicheJoursGarantis::CouleurTexte(false, true), CouleurTexteInactif);
  EXPECT_EQ(TFicheJoursGarantis::CouleurTexte(true, true), CouleurTexteSelection);
  EXPECT_EQ(TFicheJoursGarantis::CouleurTexte(true, false), CouleurTexteNormal);
}

TEST_F(FicheJoursGarantis, LaCaseNePrendLeGrisQuEnDesaccord) {
  TTempsTravailRessource oui;
  oui.TravailEnDemiJournee = true;
  faux.Valeurs[{0, 1}] = oui;
  faux.Valeurs[{0, 2}] = oui;
  TFicheJoursGarantis f = Fiche(0, {{0, 1}, {0, 2}});
  EXPECT_EQ(f.Case, EtatCaseTempsTravail::Cochee);
  EXPECT_FALSE(f.CaseTroisEtats);
  // While the teachers agree the box has two states, so clicking can never bring back grey, which
  // would leave the field unwritten.
  f.BasculerCase();
  EXPECT_EQ(f.Case, EtatCaseTempsTravail::NonCochee);
  f.BasculerCase();
  EXPECT_EQ(f.Case, EtatCaseTempsTravail::Cochee);

  faux.Valeurs[{0, 2}] = {};
  TFicheJoursGarantis g = Fiche(0, {{0, 1}, {0, 2}});
  g.BasculerCase();  // grey, unchecked, checked, grey
  EXPECT_EQ(g.Case, EtatCaseTempsTravail::NonCochee);
  g.BasculerCase();
  g.BasculerCase();
  EXPECT_EQ(g.Case, EtatCaseTempsTravail::Grisee);
}

TEST_F(FicheJoursGarantis, SansProfesseurNiClasseToutEstInactif) {
  // The value is stored on purpose: what disables the window is the genre, not a missing entry.
  faux.Valeurs[{4, 3}] = {};  // a room
  TFicheJoursGarantis f = Fiche(0, {{4, 3}});
  for (const TListeTempsTravail* l : {&f.Journee, &f.Matin, &f.Soir, &f.JoursEcourtesMatin, &f.HeuresEcourteesMatin,
                                      &f.Journees, &f.DemiJours, &f.MTravail, &f.AMTravail})
    EXPECT_FALSE(l->Active);
  EXPECT_FALSE(f.CaseActive);
  EXPECT_EQ(f.Caption, TFicheJoursGarantis::CaptionConception);  // the resource is not found
  // With nothing to write, validating still succeeds.
  EXPECT_TRUE(f.Valider());
  EXPECT_TRUE(faux.Journal.empty());
}

// ---- Over a real base.

class FicheJoursGarantisBase : public BaseGenresEssai {
 protected:
  // Reads the base again at each call, so the checks see what was stored and not what the window
  // holds.
  TTempsTravailRessource Lu(std::uint8_t genre, std::uint32_t n) {
    TTempsTravailRessource v;
    EXPECT_TRUE(ressources.Lire({genre, n}, v));
    return v;
  }
  TRessourcesTempsTravailBase ressources{contexte, 0};
};

TEST_F(FicheJoursGarantisBase, LesEcrituresPassentParLesOrdresDeTableau) {
  const std::uint32_t a = AjouterProfesseurDans(base), b = AjouterProfesseurDans(base);
  std::uint32_t classe = 0;
  {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, "6A");
    classe = Ajouter(GenreTableClasse, &c);
  }
  // A teacher just added already reads as no maximum, the same 8 as in the lists.
  EXPECT_EQ(Lu(0, a).MaxMatinsTravailles, 8u);
  std::uint32_t rafraichissements = 0;
  ressources.RafraichirAffichages = [&] { ++rafraichissements; };
  DialoguesDonnees(contexte).AfficherMessage = [](const std::string&, std::uint8_t, std::uint8_t) { return 6; };

  TFicheJoursGarantis f(contexte, ressources, 0, {{0, a}, {0, b}});
  f.Afficher();
  // The index is set directly, without the window's choosing methods; Valider reads the lists as
  // they stand.
  f.Journees.Index = 3;  // keep as is, 0, 1, 2 free days
  f.MTravail.Index = 4;  // keep as is, none, 0, 1, 2 mornings
  f.Case = EtatCaseTempsTravail::Cochee;
  ASSERT_TRUE(f.Valider());
  // One refresh for each of the three groups of fields, not one for each order or teacher.
  EXPECT_EQ(rafraichissements, 3u);
  for (std::uint32_t n : {a, b}) {
    const TTempsTravailRessource v = Lu(0, n);
    EXPECT_EQ(v.JoursLibresGarantis, 2u);
    EXPECT_EQ(v.MaxMatinsTravailles, 2u);
    // Not touched in the window: both teachers agreed on 8, which is written back unchanged.
    EXPECT_EQ(v.MaxApresMidisTravailles, 8u);
    EXPECT_TRUE(v.TravailEnDemiJournee);
  }
  EXPECT_TRUE(ressources.Ecrire(2, ChampTempsTravail::MaxApresMidisTravailles, std::vector<std::uint32_t>{classe}, 3));
  EXPECT_EQ(Lu(2, classe).MaxApresMidisTravailles, 3u);
  // Free days exist for teachers only, so the write for a class is refused and reported by false.
  EXPECT_FALSE(ressources.Ecrire(2, ChampTempsTravail::JoursLibresGarantis, std::vector<std::uint32_t>{classe}, 1));
  EXPECT_EQ(ressources.Libelle({2, classe}), "6A");
  EXPECT_EQ(ressources.Libelle({2, 999}), "");

  // A base opened for consultation: the order path refuses every write.
  base->DefinirModeOuverture(GOF_LectureSeule);
  TFicheJoursGarantis g(contexte, ressources, 0, {{0, a}});
  g.Afficher();
  g.MTravail.Index = 0;  // none
  g.Journees.Index = 0;
  // Valider returns true even though the base takes nothing, so the refusal shows only in the
  // values read back: still the 2 and 2 written earlier.
  ASSERT_TRUE(g.Valider());
  EXPECT_EQ(Lu(0, a).MaxMatinsTravailles, 2u);
  EXPECT_EQ(Lu(0, a).JoursLibresGarantis, 2u);
}

}  // namespace brevanor::test

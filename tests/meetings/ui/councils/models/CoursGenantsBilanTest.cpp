// The hindering courses of a session and the course hours it costs, over a product base: the
// courses listed once with their priority, the priority sort, the quick priority dialog's
// rules, the time lost by overlap, the detail and total rows, the sorts and the folding.
#include <gtest/gtest.h>

#include <tuple>

#include "kernel/Traduire.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/models/BilanSession.h"
#include "meetings/ui/councils/models/CoursGenantsListe.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/courses/Classes.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"

namespace brevanor::test {
namespace {

// Tests on a small school of one subject. SetUp keeps the first subject and teacher, and the
// helpers build on them: SessionHuit makes a session, the inherited Conseil puts councils in it,
// Obligatoire and CoursPlace tie that same teacher to councils and to ordinary courses, and Genant
// records a course against a session. The sharing of one teacher is what brings courses and
// councils into conflict. The tests then fill the list or the summary from the base and check its
// rows, numbered from 1.
class CoursGenantsBilan : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.Matieres = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    // Set before any council is made: the inherited Lecon builds a school of its own while Matiere
    // is 0, and the councils would then not share the teacher of the courses placed here.
    Matiere = Ecole.Matieres[0], Professeur = Ecole.Professeurs[0];
  }
  // A session of eight steps a day at two steps an hour, from the grid day's start.
  std::uint32_t SessionHuit(const std::string& nom, double debut, double fin) {
    TResultatParCode* r = nullptr;
    std::uint32_t s = 0;
    // The open days between the dates give both the day count and the total of places, eight for
    // each day, so the two values always agree.
    const std::int32_t jours = NombreJoursOuvresEntre(Base, debut, fin);
    const TValeursSessionConseil v{.DateDebut = debut, .DateFin = fin, .PlaceRelativeAZoZ = 0, .PlacesParSequence = 2,
                                   .DureeParJour = 8, .JoursDansSession = jours, .PlacesDansSession = 8 * jours};
    EXPECT_TRUE(CreerSessionConseil(Base, nom, v, &r, 0, &s)) << (r != nullptr ? r->Message() : "");
    delete r;
    return s;
  }
  void Obligatoire(std::uint32_t conseil) {
    TTransactionCoursEtRelationPourConseil relations(Base);
    // The last argument is true here and false for the classes of CoursPlace. A failed ASSERT
    // leaves only this helper, and the test that called it goes on.
    ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, conseil), GenreProfesseur, Professeur, true), 0u);
  }
  // A weekly course of the first teacher and the classes given, placed at that step.
  std::uint32_t CoursPlace(std::uint32_t place, std::uint32_t duree, std::vector<std::uint32_t> classes) {
    const std::uint32_t professeur[] = {Professeur};
    const std::uint32_t cours = CreerUnCoursSimple(*TEmploiDuTemps::Instance(Contexte, Base->GetNumero()), 1,
                                                   FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(), duree,
                                                   Matiere, 0, GenreProfesseur, professeur);
    EXPECT_NE(cours, 0u);
    TTransactionCoursEtRelationPourConseil relations(Base);
    for (const std::uint32_t c : classes) EXPECT_NE(relations.CreerRelation(cours, GenreClasse, c, false), 0u);
    TypeCours c;
    // Read after the class relations are created, because the whole record is written back below
    // and must start from what they left in it.
    EXPECT_TRUE(TCours::Lire(Base, cours, c));
    c.Etat = EC_Pose, c.Place = place;
    // Every week from 1 to 52 is included, so the course is present in the session's weeks
    // whatever its dates.
    for (std::int32_t w = 1; w <= 52; ++w) c.DomaineCours.Inclure(w);
    EXPECT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
    return cours;
  }
  void Genant(std::uint32_t s, std::uint32_t cours, bool prioritaire) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerCoursGenantSession(Base, s, cours, prioritaire, &r));
    delete r;
  }
  essai::TEcoleConstruite Ecole;
};

TEST_F(CoursGenantsBilan, ACourseHinderingTwoCouncilsIsListedOnceAndPriorityCoursesSortFirst) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  Obligatoire(Conseil(s, PlaceConseilNonPlace, EC_NonPlace));
  Obligatoire(Conseil(s, 2, EC_Pose));
  const std::uint32_t premier = CoursPlace(1, 1, {}), second = CoursPlace(3, 1, {});
  Genant(s, premier, false);
  Genant(s, second, true);
  TCoursGenantsSession liste;
  liste.Remplir(Base, s);
  // Rows are counted rather than looked up: Ligne gives a single number and would not show a
  // course listed twice.
  std::uint32_t vus = 0;
  for (const TLigneCoursGenant& l : liste.Lignes()) vus += l.Cours == premier;
  EXPECT_EQ(vus, 1u);
  // 0 means the course is not in the list.
  ASSERT_NE(liste.Ligne(second), 0u);
  // Sorted on any column by the value given, then on "3": the priority ones first.
  liste.Trier(IdCleColonneCoursGenants("1"), [&](std::uint32_t cours, std::uint8_t id) {
    EXPECT_EQ(id, 2);
    // The course without priority gets the smaller value and must come first, so the column's
    // value outranks priority, which only settles ties.
    return cours == premier ? -1 : 0;
  });
  EXPECT_EQ(liste.Ligne(premier), 1u);
  liste.Trier(IdCleColonneCoursGenants("3"), {});
  // Once a row without priority has been seen, no priority row may follow, however many rows are
  // listed.
  bool prioritairesFinis = false;
  for (const TLigneCoursGenant& l : liste.Lignes()) {
    EXPECT_FALSE(prioritairesFinis && l.Prioritaire);
    prioritairesFinis = prioritairesFinis || !l.Prioritaire;
  }
  EXPECT_LT(liste.Ligne(second), liste.Ligne(premier));
  // The unknown course 999999 is dropped on the way to row numbers, so the round trip gives back
  // the listed course alone.
  EXPECT_EQ(liste.CoursDesLignes(liste.LignesDesCours({premier, 999999})), (std::vector<std::uint32_t>{premier}));
  // No session: nothing listed.
  liste.Remplir(Base, 0);
  EXPECT_TRUE(liste.Lignes().empty());
}

TEST(ChoixPrioriteCours, TheSelectionChoicesFollowTheSelectedCountAndBigChangesWait) {
  const std::string p = "FicChoixAffectationPrioriteCours";
  const struct {
    std::uint32_t selection;
    std::string affecter, enlever;
    bool possible;
  } cas[] = {
      {0, p + "Affecter0Selection", p + "Enlever0Selection", false},
      {1, p + "Affecter1Selection", p + "Enlever1Selection", true},
      {5, p + "AffecterSelection", p + "EnleverSelection", true},
  };
  for (const auto& c : cas) {
    const TEtatChoixPriorite e = EtatChoixPriorite(c.selection);
    EXPECT_EQ(e.AffecterSelection, TraduireOuCle(c.affecter)) << c.selection;
    EXPECT_EQ(e.EnleverSelection, TraduireOuCle(c.enlever)) << c.selection;
    EXPECT_EQ(e.SelectionPossible, c.possible) << c.selection;
    EXPECT_EQ(e.AffecterTous, TraduireOuCle(p + "AffecterTous"));
  }
  // Pairs of (priority given, applied to all) by choice number: 0 gives it to all, 1 to the
  // selection, 2 takes it off all, 3 off the selection.
  const std::pair<bool, bool> choix[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (std::uint8_t k = 0; k < 4; ++k)
    EXPECT_EQ(std::pair(ChoixPriorite(k).Prioritaire, ChoixPriorite(k).Tous), choix[k]) << int(k);
  // What counts is the gap between the two numbers, in either direction, and it must exceed 50: 70
  // to 10 waits, while 0 to 50 and 10 to 60 do not.
  EXPECT_TRUE(SelectionSousAttente(0, 60));
  EXPECT_TRUE(SelectionSousAttente(70, 10));
  EXPECT_TRUE(SelectionSousAttente(0, 51));
  EXPECT_FALSE(SelectionSousAttente(0, 50));
  EXPECT_FALSE(SelectionSousAttente(10, 60));
}

TEST(PerteBilanSession, TheTimeLostIsTheOverlapAndTheKeyOfMostTimeLostNeverWraps) {
  // Council on steps 1 and 2.
  const struct {
    std::uint32_t debut, duree, perte;
  } cas[] = {{0, 2, 1}, {0, 4, 2}, {1, 1, 1}, {2, 3, 1}, {3, 2, 0}, {0, 1, 0}};
  // Ranges stop before their end step: the council covers 1 up to 3, so a course from 0 for 4
  // steps loses only 2, and one starting at 3 or ending at 1 loses none.
  for (const auto& c : cas) EXPECT_EQ(PerteChevauchement(c.debut, c.duree, 1, 2), c.perte) << c.debut << "+" << c.duree;
  // The course's end, 0xFFFFFFF0 + 0x20, passes 32 bits and would wrap to 0x10, hiding the
  // overlap; all 4 council steps must still count.
  EXPECT_EQ(PerteChevauchement(0xFFFFFFF0u, 0x20, 0xFFFFFFF8u, 4), 4u);
  // Column "4": the class with most time lost first, far past 32 bits.
  EXPECT_LT(CleTriBilan('4', 2, 0, 0, -1, 5000), CleTriBilan('4', 1, 0, 0, -1, 3000));
  // One more step lost is enough to come first, even with 9 against 1 in the second argument.
  EXPECT_LT(CleTriBilan('4', 9, 0, 0, -1, 3000), CleTriBilan('4', 1, 0, 0, -1, 2999));
  // At equal loss the later arguments decide.
  EXPECT_LT(CleTriBilan('4', 1, 0, 0, -1, 7), CleTriBilan('4', 1, 1, 0, -1, 7));
  EXPECT_EQ(CleTriBilan('2', 3, 0, 0, -1, 0), 3);
}

TEST_F(CoursGenantsBilan, EachClassOfAHinderedCourseLosesTheOverlapAndTotalsFollowTheSort) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  // A council of the teacher on Monday's steps 1 and 2.
  const std::uint32_t k = Conseil(s, 1, EC_Pose, 2);
  Obligatoire(k);
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  // Against council steps 1 and 2, these courses overlap by 1, 2 and 1 steps. The first has two
  // classes and counts once for each, so c1 loses 4 and c2 loses 1.
  const std::uint32_t avant = CoursPlace(0, 2, {c1, c2}), couvre = CoursPlace(0, 4, {c1}), dedans = CoursPlace(1, 1, {c1});
  const std::uint32_t apres = CoursPlace(3, 1, {c1});  // meets nothing of the council
  TBilanSession bilan;
  bilan.Construire(Base, s);
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> details;
  std::map<std::uint32_t, std::uint32_t> totaux;
  for (std::uint32_t n = 1; n <= bilan.NombreLignesBilan(); ++n) {
    const TLigneBilanSession* l = bilan.Ligne(n);
    // A total row is keyed by its class alone, a detail row by class and course.
    if (l->EstTotal()) totaux[l->Classe] = l->Perte;
    else details[{l->Classe, l->Cours}] = l->Perte;
  }
  EXPECT_EQ(details.at({c1, avant}), 1u);
  EXPECT_EQ(details.at({c2, avant}), 1u);
  EXPECT_EQ(details.at({c1, couvre}), 2u);
  EXPECT_EQ(details.at({c1, dedans}), 1u);
  EXPECT_FALSE(details.contains({c1, apres}));
  EXPECT_EQ(totaux.at(c1), 4u);
  EXPECT_EQ(totaux.at(c2), 1u);
  // Texts of the first row (the total of the first class in name order).
  EXPECT_TRUE(bilan.Ligne(1)->EstTotal());
  EXPECT_FALSE(bilan.TexteClasseBilan(1).empty());
  EXPECT_TRUE(bilan.TexteJourBilan(1).empty());
  // Each total stands above its details, so row 2 is the first detail of the class in row 1.
  const std::uint32_t detail = 2;
  EXPECT_EQ(bilan.TexteJourBilan(detail), platform::FormaterDate("dd/mm/yy", Lundi));
  EXPECT_FALSE(bilan.TexteProfesseursBilan(detail).empty());
  EXPECT_FALSE(bilan.TexteMatiereBilan(detail).empty());
  // A step is half an hour: 4 steps read 2h00 and 1 step 0h30. Either class may come first by
  // name, hence the two texts.
  EXPECT_EQ(bilan.TextePerteBilan(1), bilan.Ligne(1)->Perte == 4 ? "2h00" : "0h30");

  // By "4": the class with most time lost first; "3" and "5" keep it.
  const std::uint32_t selection = [&] {
    for (std::uint32_t n = 1; n <= bilan.NombreLignesBilan(); ++n)
      if (bilan.Ligne(n)->Cours == couvre) return n;
    return 0u;
  }();
  // Sorting moves the rows, so Trier takes the selected row numbers and returns their new ones;
  // the old numbers must not be reused.
  std::vector<std::uint32_t> lignes = bilan.Trier(Base, "4", {selection});
  EXPECT_EQ(bilan.Ligne(1)->Classe, c1);
  EXPECT_TRUE(bilan.Ligne(1)->EstTotal());
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(bilan.Ligne(lignes[0])->Cours, couvre);
  for (const std::string colonne : {"3", "5"}) {
    lignes = bilan.Trier(Base, colonne, lignes);
    // These columns leave the sort column as it was, and the selection still follows its course.
    EXPECT_EQ(bilan.Colonne(), "4");
    EXPECT_EQ(bilan.Ligne(lignes.at(0))->Cours, couvre);
  }
  // By day: one total for Monday.
  bilan.Trier(Base, "2", {});
  std::uint32_t jours = 0;
  for (std::uint32_t n = 1; n <= bilan.NombreLignesBilan(); ++n) jours += bilan.Ligne(n)->EstTotal();
  EXPECT_EQ(jours, 1u);
  // The day adds up both classes, 4 + 1, with the shared course counted for each.
  EXPECT_EQ(bilan.Ligne(1)->Perte, 5u);
  EXPECT_EQ(bilan.TexteJourBilan(1), platform::FormaterDate("dd/mm/yy", Lundi));

  // Folding leaves the totals; unfolding shows the details with the selection kept.
  bilan.Trier(Base, "1", {});
  const std::uint32_t tous = bilan.NombreLignesBilan();
  // Replier switches between folded and unfolded. The last row is a detail, so folding hides it
  // and the returned selection is empty.
  lignes = bilan.Replier({tous});
  EXPECT_EQ(bilan.NombreLignesBilan(), 2u);
  EXPECT_TRUE(lignes.empty());
  for (std::uint32_t n = 1; n <= 2; ++n) EXPECT_TRUE(bilan.Ligne(n)->EstTotal());
  bilan.Replier({});
  EXPECT_EQ(bilan.NombreLignesBilan(), tous);
  // Copied by value, since the row must be compared after the list has been folded, unfolded and
  // sorted again.
  const TLigneBilanSession dernier = *bilan.Ligne(tous);
  // This call folds and the next unfolds. Row number tous does not exist among the two folded
  // rows, so nothing is carried over.
  bilan.Replier({});
  lignes = bilan.Replier({tous});
  EXPECT_TRUE(lignes.empty());  // a folded list keeps no detail row selected
  lignes = bilan.Trier(Base, "1", {tous});
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(std::tuple(bilan.Ligne(lignes[0])->Classe, bilan.Ligne(lignes[0])->Cours),
            std::tuple(dernier.Classe, dernier.Cours));
  // No session: no rows.
  bilan.Construire(Base, 0);
  EXPECT_EQ(bilan.NombreLignesBilan(), 0u);
}

}  // namespace
}  // namespace brevanor::test

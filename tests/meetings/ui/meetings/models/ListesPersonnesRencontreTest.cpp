// The people of the meeting lists over a base built through the orders: the students met come
// first, the others of the session's classes follow, a student without guardian marked; the
// teachers and guardians of the session; the guardian option a students' selection sets.
#include <gtest/gtest.h>

#include <cctype>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/ListesPersonnesRencontre.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "meetings/ui/councils/models/ContenuParticipantsConseil.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/people/RelationsRessourceEleve.h"

namespace brevanor::test {
namespace {

class ListesPersonnesRencontreTest : public EssaiRencontres {
 protected:
  void Lier(std::uint32_t classe, std::uint32_t session) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerLien(GenreRelationClasseSessionRencontre, Base, classe, session, 0, &r, 0));
    delete r;
  }
  void Ecrire(std::uint32_t eleve, const char* ordre, std::uint32_t v) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierResponsablesEleveNumero(Base, TResponsablesEleve::PourEleve(Base, eleve), ordre, v, &r, 0));
    delete r;
  }
};

TEST_F(ListesPersonnesRencontreTest, TheStudentsMetComeFirstThenTheOthersOfTheClassesWithoutGuardianMarked) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t c0 = Ecole.Classes[0], c1 = Ecole.Classes[1];
  Lier(c0, s);
  Lier(c1, s);
  // The two students of class 0 and of class 1 (two per class), in record order.
  std::vector<std::uint32_t> de0, de1;
  for (const std::uint32_t e : Ecole.Eleves) (eleve::GetClasse(Base, e) == c0 ? de0 : de1).push_back(e);
  ASSERT_EQ(de0.size(), 2u);
  // A student of class 1 without guardian.
  TResultatParCode* r = nullptr;
  TypeEleve el = TEleve::Vierge(Base);
  EcrireTexteCourt(&el.Nom, LongueurNomEleve, "Seul");
  ASSERT_TRUE(TEleve::CreerSurModele(Base, el, &r, 0));
  delete r;
  const std::uint32_t seul = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
  ASSERT_TRUE(AffecterEleveARessource(Base, c1, seul, GenreClasse, false));
  // One meeting: the second student of class 0 with the second teacher.
  const std::uint32_t p = Ecole.Professeurs[1];
  (void)Rencontre(s, de0[1], p);

  const std::vector<TLigneListeEleveRencontre> tous = ElevesListeRencontre(Base, s, 0);
  ASSERT_GE(tous.size(), 4u);
  EXPECT_EQ(tous.front(), (TLigneListeEleveRencontre{de0[1], false})) << "the student met first";
  std::size_t rangSeul = tous.size();
  for (std::size_t i = 0; i < tous.size(); ++i)
    if (tous[i].Eleve == seul) rangSeul = i;
  ASSERT_LT(rangSeul, tous.size()) << "a student of the class without meeting is listed";
  EXPECT_TRUE(tous[rangSeul].SansResponsable);
  for (const auto& l : tous) EXPECT_EQ(l.SansResponsable, l.Eleve == seul) << l.Eleve;
  std::set<std::uint32_t> uniques;
  for (const auto& l : tous) EXPECT_TRUE(uniques.insert(l.Eleve).second) << "each once";
  // The class filter: class 0 alone, the student met first.
  EXPECT_EQ(ElevesListeRencontre(Base, s, c0),
            (std::vector<TLigneListeEleveRencontre>{{de0[1], false}, {de0[0], false}}));
  EXPECT_TRUE(ElevesListeRencontre(Base, 0, 0).empty());

  EXPECT_EQ(ProfesseursListeRencontre(Base, s, 0), std::vector<std::uint32_t>{p});
  EXPECT_TRUE(ProfesseursListeRencontre(Base, s, c1).empty());
  TypeResponsablesEleve re;
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, de0[0], &re), 0u);
  const std::vector<std::uint32_t> g0 = ResponsablesListeRencontre(Base, s, c0);
  EXPECT_EQ(g0.size(), 4u);
  EXPECT_NE(std::ranges::find(g0, re.Responsable2), g0.end());
}

TEST_F(ListesPersonnesRencontreTest, TheGuardianOptionFollowsTheSelectedStudents) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t a = Ecole.Eleves[0], b = Ecole.Eleves[1];
  (void)Rencontre(s, a, Ecole.Professeurs[0]);
  // Two students, or none: both guardians.
  EXPECT_EQ(OptionResponsablesSelection(Base, s, {a, b}, true), 3);
  EXPECT_EQ(OptionResponsablesSelection(Base, s, {}, true), 3);
  // One student whose guardians meet separately: the first convoked, else the second.
  Ecrire(a, "TOrdreModifierRencontresSepareesResponsablesEleve", 1);
  struct Cas {
    std::uint32_t premier, second;
    std::uint8_t option;
  } cas[] = {{1, 1, 1}, {0, 1, 2}, {0, 0, 1}};
  for (const Cas& c : cas) {
    Ecrire(a, "TOrdreModifierResponsable1ConvoqueResponsablesEleve", c.premier);
    Ecrire(a, "TOrdreModifierResponsable2ConvoqueResponsablesEleve", c.second);
    EXPECT_EQ(OptionResponsablesSelection(Base, s, {a}, false), c.option) << c.premier << c.second;
  }
  // Met together: both, on any display; the two guardians answer for the same students.
  Ecrire(a, "TOrdreModifierRencontresSepareesResponsablesEleve", 0);
  EXPECT_EQ(OptionResponsablesSelection(Base, s, {a}, false), 3);
  EXPECT_EQ(OptionResponsablesSelection(Base, s, {a}, true), 3);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST_F(ListesPersonnesRencontreTest, ATeachersOccupationIsHisMeetingsShareOfHisFreeMinutes) {
  const std::uint32_t s = Session("Octobre", 1020, 60);
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1], p2 = Ecole.Professeurs[2];
  // p0: 2 x 15 minutes over 60 free; p1: 20 minutes over the 10 he can be met at; p2 nothing free.
  (void)Rencontre(s, Ecole.Eleves[0], p0, 1020, 15);
  (void)Rencontre(s, Ecole.Eleves[1], p0, 1040, 15);
  (void)Rencontre(s, Ecole.Eleves[2], p1, 1020, 20);
  TResultatParCode* r = nullptr;
  TIndisponibiliteRencontre e1{}, e2{};
  for (std::uint16_t m = 1030; m < 1080; ++m) TMethodesIndisponibiliteRencontre::DefinirIndisponible(e1, m, true);
  for (std::uint16_t m = 1020; m < 1080; ++m) TMethodesIndisponibiliteRencontre::DefinirIndisponible(e2, m, true);
  ASSERT_TRUE(CreerDisponibiliteRencontre(Base, s, p1, GER_Professeur, e1, &r, 0));
  ASSERT_TRUE(CreerDisponibiliteRencontre(Base, s, p2, GER_Professeur, e2, &r, 0));
  delete r;
  const struct {
    std::uint32_t Professeur;
    std::int32_t Taux;
    const char* Texte;
    bool Rouge;
  } cas[] = {
      {p0, 50, "50 %", false},
      {p1, 200, "200 %", true},
      {p2, TOPSansTempsLibre, "XXX", true},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(TauxOccupationRencontres(Base, s, k.Professeur), k.Taux) << k.Professeur;
    EXPECT_EQ(TextePersonneRencontre(Base, s, k.Professeur, "ColProfTOPRencontre"), k.Texte) << k.Professeur;
    EXPECT_EQ(AlertePersonneRencontre(Base, s, k.Professeur, "ColProfTOPRencontre"), k.Rouge) << k.Professeur;
  }
  EXPECT_FALSE(AlertePersonneRencontre(Base, s, p1, "ColProfCivPrenomNom")) << "only the occupation is red";
  EXPECT_EQ(TauxOccupationRencontres(Base, 0, p0), TOPSansTempsLibre) << "no session";
}

TEST_F(ListesPersonnesRencontreTest, TheRowsAreSortedByNameOrByTheStudentsColumnChosenTheirMarkKept) {
  const std::uint32_t s = Session("Octobre");
  // Teachers by name, whatever their order in the meetings.
  std::vector<std::uint32_t> profs{Ecole.Professeurs[2], Ecole.Professeurs[0], Ecole.Professeurs[1]};
  std::vector<bool> rouges(3, false);
  TrierPersonnesRencontre(Base, s, GenreProfesseursRencontre, "", profs, rouges);
  for (std::size_t i = 1; i < profs.size(); ++i)
    EXPECT_LE(TAccesProfesseurs::GetNom(Base, profs[i - 1]), TAccesProfesseurs::GetNom(Base, profs[i]));
  // Students by class, then by name; the red mark follows its student.
  std::vector<std::uint32_t> eleves(Ecole.Eleves.rbegin(), Ecole.Eleves.rend());
  std::vector<bool> marques(eleves.size(), false);
  const std::uint32_t marque = eleves.front();
  marques.front() = true;
  TrierPersonnesRencontre(Base, s, GenreElevesRencontre, "ColEleveClasse", eleves, marques);
  for (std::size_t i = 1; i < eleves.size(); ++i) {
    const std::string a = TextePersonneRencontre(Base, s, eleves[i - 1], "ColEleveClasse"),
                      b = TextePersonneRencontre(Base, s, eleves[i], "ColEleveClasse");
    EXPECT_LE(a, b);
    if (a == b) EXPECT_LE(NomPrenomEleve(Base, eleves[i - 1]), NomPrenomEleve(Base, eleves[i]));
  }
  for (std::size_t i = 0; i < eleves.size(); ++i) EXPECT_EQ(marques[i], eleves[i] == marque) << eleves[i];
  // A typed name: the first listed student from that name on, case ignored; none after the last.
  std::vector<std::uint32_t> parNom = eleves;
  std::vector<bool> sansMarque(parNom.size(), false);
  TrierPersonnesRencontre(Base, s, GenreElevesRencontre, "", parNom, sansMarque);
  const std::string premier = eleve::Texte(Base, parNom.front(), eleve::TexteEleve::Nom);
  const std::string dernier = eleve::Texte(Base, parNom.back(), eleve::TexteEleve::Nom);
  EXPECT_EQ(RangEleveTape(Base, parNom, ""), 1);
  std::string minuscules = dernier;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const int rangDernier = RangEleveTape(Base, parNom, minuscules);
  ASSERT_GT(rangDernier, 0);
  EXPECT_EQ(eleve::Texte(Base, parNom[static_cast<std::size_t>(rangDernier - 1)], eleve::TexteEleve::Nom), dernier);
  EXPECT_EQ(RangEleveTape(Base, parNom, dernier + "ZZZ"), -1) << "after every listed student";
  EXPECT_EQ(RangEleveTape(Base, {}, premier), -1);
  // The columns' widths by display size: the table's, the nearest size outside it.
  const std::vector<TColonnePersonneRencontre> colonnes = ColonnesPersonnesRencontre(GenreElevesRencontre);
  ASSERT_EQ(colonnes.size(), 3u);
  EXPECT_EQ(LargeurColonnePersonneRencontre(colonnes[0], 0), 105);
  EXPECT_EQ(LargeurColonnePersonneRencontre(colonnes[1], 3), 107);
  EXPECT_EQ(LargeurColonnePersonneRencontre(colonnes[2], 12), 135);
  EXPECT_EQ(LargeurColonnePersonneRencontre(ColonnesPersonnesRencontre(GenreProfesseursRencontre)[2], 9), 60);
  // The regime column and its hint.
  const std::string regime = eleve::TexteAnnee(Base, eleves[0], eleve::TexteAnneeEleve::Regime, 0);
  EXPECT_EQ(TextePersonneRencontre(Base, s, eleves[0], "ColEleveRegime"), regime);
  EXPECT_EQ(HintPersonneRencontre(Base, eleves[0], "ColEleveRegime"), regime);
  EXPECT_EQ(HintPersonneRencontre(Base, eleves[0], "ColEleveNom"), "");
  // Only the students' "Régime" title explains itself.
  EXPECT_EQ(HintTitrePersonneRencontre(GenreElevesRencontre, "ColEleveRegime"),
            TraduireOuCle("FicListeEleveRencontreHintRegime"));
  EXPECT_EQ(HintTitrePersonneRencontre(GenreElevesRencontre, "ColEleveNom"), "");
  EXPECT_EQ(HintTitrePersonneRencontre(GenreProfesseursRencontre, "ColEleveRegime"), "");
}

}  // namespace
}  // namespace brevanor::test

// The meeting teachers' list printed on recorded pages at 254 dpi for a school built by the
// product's orders, the meetings stood in for: the order by room, one list a room each on its
// pages with the room in the title, the title of the session and class, a long list continued
// with its header row, the teacher name formats and a teacher without record.
#include <gtest/gtest.h>

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/lists/meetings/ListeProfesseursRencontreImp.h"
#include "print/lists/OutilsRencontresImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class ListeProfesseursRencontreImp : public essai::RapportListeEssai {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-liste-profs-rencontre-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "rencontres.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 2, 6, 2, 1), Ecole))
        << Ecole.Erreur;
    r.base = Base;
    r.Profs = Ecole.Professeurs;
    cible->ZoneEssai = {2100, 2970};
    rapport->Options().Orientation = 0;
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }
  // A new report on an A4 page, for the next case.
  void Nouveau() {
    rapport = CreerPossede<TRapport>(contexte);
    essai::CorpsPageEntiere(rapport->Options());
    cible = CreerPossede<essai::TCibleListeEssai>(rapport.get());
    rapport->SetCible(cible.get(), 3);
    cible->ZoneEssai = {2100, 2970};
  }
  TImprimableListeProf& Liste(bool parSalle, bool salleParPage) {
    auto* l = Creer<TImprimableListeProf>(*rapport, static_cast<IRencontresImp&>(r));
    l->GetOptions().ClasseParSalle = parSalle;
    l->GetOptions().UneSalleParPage = salleParPage;
    l->SetRessources(ProfesseursListeRencontre(r, 2, parSalle));
    return *l;
  }
  std::vector<std::string> Textes(std::int32_t page) const {
    std::vector<std::string> t;
    for (const auto& o : rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Texte) t.push_back(o.Chaine);
    return t;
  }
  bool Contient(std::int32_t page, std::string_view morceau) const {
    for (const std::string& t : Textes(page))
      if (t.find(morceau) != std::string::npos) return true;
    return false;
  }
  std::string Nom(std::size_t i) const { return TAccesProfesseurs::GetNom(Base, Ecole.Professeurs[i]); }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TRencontresEssai r;
};

// Both room options on: a list for each room, its page titled with the room, the teachers
// without room in a list of their own; the title names the session's day and all classes.
TEST_F(ListeProfesseursRencontreImp, OneListARoomEachOnItsPagesWithTheRoomInTheTitle) {
  const auto& p = Ecole.Professeurs;
  r.Salles = {{p[0], "B12"}, {p[1], "A01"}, {p[2], "B12"}, {p[3], "A01"}};
  Liste(true, true);
  ASSERT_TRUE(Preparer());
  // Rooms in name order, the teachers without room first (an empty room name).
  ASSERT_EQ(rapport->NombrePages(), 3);
  const std::string salle = TraduireOuCle("WinConstSalle") + " : ";
  EXPECT_FALSE(Contient(1, salle + "A01"));
  EXPECT_TRUE(Contient(1, Nom(4)));
  EXPECT_TRUE(Contient(2, salle + "A01"));
  EXPECT_TRUE(Contient(2, Nom(1)) && Contient(2, Nom(3)) && !Contient(2, Nom(0)));
  EXPECT_TRUE(Contient(3, salle + "B12"));
  EXPECT_TRUE(Contient(3, Nom(0)) && Contient(3, Nom(2)) && !Contient(3, Nom(1)));
  EXPECT_TRUE(Contient(2, TraduireOuCle("FicImpRencontreListeProfesseur_RS_ToutesLesClasses")));
  EXPECT_TRUE(Contient(2, TraduireOuCle("FicCalculRencontresSession")));
}

// One room a page without the order by room: one list in name order, no room in its title; the
// order by room alone: one list, the rooms in order, no room in the title.
TEST_F(ListeProfesseursRencontreImp, RoomOptionsAloneGiveOneList) {
  const auto& p = Ecole.Professeurs;
  r.Salles = {{p[0], "B12"}, {p[1], "A01"}};
  for (const auto& [parSalle, parPage] : {std::pair{false, true}, std::pair{true, false}}) {
    Liste(parSalle, parPage);
    ASSERT_TRUE(Preparer());
    EXPECT_EQ(rapport->NombrePages(), 1) << parSalle;
    EXPECT_FALSE(Contient(1, TraduireOuCle("WinConstSalle") + " : ")) << parSalle;
    const std::vector<std::string> t = Textes(1);
    const auto a = std::find(t.begin(), t.end(), "A01"), b = std::find(t.begin(), t.end(), "B12");
    ASSERT_NE(a, t.end());
    ASSERT_NE(b, t.end());
    if (parSalle) EXPECT_LT(a, b);
    Nouveau();
  }
}

// A page too short for the list: its next page says it goes on and repeats the header row.
TEST_F(ListeProfesseursRencontreImp, LongListContinuesWithItsTitleAndHeaderRow) {
  r.Classe = Ecole.Classes[0];
  Liste(false, false);
  cible->ZoneEssai = {2100, 420};
  ASSERT_TRUE(Preparer());
  ASSERT_GE(rapport->NombrePages(), 2);
  const std::string suite = TraduireOuCle("WinImpressionSuite");
  EXPECT_FALSE(Contient(1, suite));
  EXPECT_TRUE(Contient(2, suite));
  EXPECT_TRUE(Contient(2, TraduireOuCle("WinColonNomProfCourt")));
  EXPECT_TRUE(Contient(1, NomClasseRencontre(Base, Ecole.Classes[0])));
}

// The name formats: civility and name, with the first name, with its initial; the initial
// alone asks for nothing more than the name.
TEST_F(ListeProfesseursRencontreImp, TeacherNameAsTheFirstNameOptionsAsk) {
  r.Profs = {Ecole.Professeurs[0]};
  const std::uint32_t p = Ecole.Professeurs[0];
  const struct {
    bool Prenom, Initiale;
    std::int32_t Format;
  } cas[] = {{false, false, 7}, {false, true, 7}, {true, false, 5}, {true, true, 6}};
  for (const auto& c : cas) {
    auto& l = Liste(false, false);
    l.GetOptions().AvecPrenom = c.Prenom;
    l.GetOptions().AvecIPrenom = c.Initiale;
    ASSERT_TRUE(Preparer());
    const std::vector<std::string> t = Textes(1);
    EXPECT_NE(std::find(t.begin(), t.end(), RognerImp(NomProfesseurRencontre(Base, p, c.Format))), t.end())
        << c.Prenom << c.Initiale;
    Nouveau();
  }
}

TEST_F(ListeProfesseursRencontreImp, TeacherWithoutRecordIsAnError) {
  auto* l = Creer<TImprimableListeProf>(*rapport, static_cast<IRencontresImp&>(r));
  TTableRessourcesImp t;
  t.Ajouter(999999, GenreImpProfesseur);
  l->SetRessources(t);
  EXPECT_FALSE(Preparer());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, "Numero prof incorrect !");
}

}  // namespace
}  // namespace brevanor::test

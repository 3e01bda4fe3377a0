// The study-hall printable over a school built through the orders: the places where a class has
// no course become the study-hall cells of its grid, the grid has its title line, the class or
// student comment under it, the grid footer beside the comment when it fits and on a line of
// its own when it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "OutilsBlocsEssai.h"
#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "print/timetables/ImprimableEmploiPermanence.h"

namespace brevanor {
namespace {

// The study halls of the test: one slot at each place of the set, its figure the place + 100.
class CalculPlaces : public ICalculPermanences {
 public:
  explicit CalculPlaces(std::set<std::uint32_t> places) : places_(std::move(places)) {}
  void Calculer(const TParametresPermanences&) override {}
  bool Creneau(std::uint32_t place, TCreneauPermanence& c) const override {
    if (!places_.contains(place)) return false;
    c.Chiffre = static_cast<std::int32_t>(place) + 100, c.SecondChiffre = "2", c.Longueur = 1;
    return true;
  }
  std::set<std::uint32_t> places_;
};
class FabriquePlaces : public IFabriquePermanences {
 public:
  std::set<std::uint32_t> Places;
  std::unique_ptr<ICalculPermanences> CreerToutesSemaines() override { return std::make_unique<CalculPlaces>(Places); }
  std::unique_ptr<ICalculPermanences> CreerSemaine(std::int32_t, const std::vector<std::uint32_t>&) override {
    return std::make_unique<CalculPlaces>(Places);
  }
};

class ImprimableEmploiPermanenceEcole : public essai::TEcoleBlocsEssai {
 protected:
  TImprimableEmploiPermanence* Imprimable(std::uint32_t ressource, std::uint8_t genre) {
    auto s = CreerPossede<TRessourcesGrillesPermanence>(base, genre);
    TTableRessourcesImp t;
    t.Ajouter(ressource, genre);
    s->SetRessources(t);
    auto* i = Creer<TImprimableEmploiPermanence>(*Rap->Rapport, std::move(s), ReglagesGrilleEcole(contexte), &fabrique);
    TOptionsImprimablePermanence& o = i->GetOptionsPermanence();
    o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
    o.Semaines = annee;
    o.Periode = 0;
    return i;
  }
  std::vector<std::string> Textes(std::int32_t page) const {
    std::vector<std::string> t;
    for (const auto& o : Rap->Rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Texte) t.push_back(o.Chaine);
    return t;
  }
  static bool Contient(const std::vector<std::string>& textes, const std::string& t) {
    return std::ranges::find(textes, t) != textes.end();
  }
  FabriquePlaces fabrique;
  std::unique_ptr<essai::RapportGrilleEssai> Rap = std::make_unique<essai::RapportGrilleEssai>();
};

TEST_F(ImprimableEmploiPermanenceEcole, TheFreePlacesOfAClassBecomeItsStudyHallCells) {
  const std::uint32_t classe = ecole.Classes[0];
  // Two courses of the class on places 0 and DureeCours; the study halls are the places of the
  // first day where it has none.
  Cours(rouge, {ecole.Professeurs[0]}, {{GenreClasse, classe}});
  Cours(blanche, {ecole.Professeurs[1]}, {{GenreClasse, classe}});
  std::set<std::uint32_t> occupees;
  for (std::uint32_t p = 0; p < 2 * DureeCours; ++p) occupees.insert(p);
  for (std::uint32_t p = 0; p < 2 * DureeCours + 3; ++p)
    if (!occupees.contains(p)) fabrique.Places.insert(p);
  TImprimableEmploiPermanence* i = Imprimable(classe, ClasseImp);
  ASSERT_TRUE(i->GetOptionsPermanence().CalculerPermanences({}));
  Rap->Rapport->Preparer();
  ASSERT_EQ(Rap->Rapport->NombrePages(), 1);
  const auto textes = Textes(1);
  for (std::uint32_t p : fabrique.Places) EXPECT_TRUE(Contient(textes, std::to_string(p + 100) + " (2)")) << p;
  for (std::uint32_t p : occupees) EXPECT_FALSE(Contient(textes, std::to_string(p + 100) + " (2)")) << p;
  // The class comment, whole on the wide page, and not the student one.
  const std::string commentaire = TImprimableEmploiPermanence::CommentairePermanence(true);
  EXPECT_TRUE(Contient(textes, commentaire));
  EXPECT_FALSE(Contient(textes, TImprimableEmploiPermanence::CommentairePermanence(false)));
  EXPECT_NE(commentaire, TImprimableEmploiPermanence::CommentairePermanence(false));
  // The grid title: the source's title.
  TOptionsImprimablePermanence& o = i->GetOptionsPermanence();
  EXPECT_TRUE(Contient(textes, i->Sources->TitreGrille(o, 0)) || Contient(textes, i->Sources->TitreGrille(o, 1)) ||
              Contient(textes, i->Sources->TitreGrille(o, 2)));
}

TEST_F(ImprimableEmploiPermanenceEcole, AStudentGridTakesTheStudentComment) {
  TypeEleve e = TEleve::Vierge(base);
  EcrireTexteCourt(&e.Nom, LongueurNomEleve, "MARTIN");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TEleve::CreerSurModele(base, e, &r));
  Liberer(r);
  const std::uint32_t eleve = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
  r = nullptr;
  ASSERT_TRUE(CreerRelationRessourceEleve(base, ecole.Classes[0], eleve, GenreClasse, &r));
  Liberer(r);
  fabrique.Places = {1};
  TImprimableEmploiPermanence* i = Imprimable(eleve, EleveImp);
  ASSERT_TRUE(i->GetOptionsPermanence().CalculerPermanencesSemaine(3, {}, {}));
  Rap->Rapport->Preparer();
  ASSERT_EQ(Rap->Rapport->NombrePages(), 1);
  const auto textes = Textes(1);
  EXPECT_TRUE(Contient(textes, TImprimableEmploiPermanence::CommentairePermanence(false)));
  EXPECT_FALSE(Contient(textes, TImprimableEmploiPermanence::CommentairePermanence(true)));
}

TEST_F(ImprimableEmploiPermanenceEcole, TheFooterSitsBesideTheCommentWhenItFitsElseBelow) {
  const std::uint32_t classe = ecole.Classes[0];
  fabrique.Places = {1};
  const std::string commentaire = TImprimableEmploiPermanence::CommentairePermanence(true);
  // The comment's and the footer's texts of a run with that footer.
  const auto imprimer = [&](const std::string& pied) {
    Rap = std::make_unique<essai::RapportGrilleEssai>();
    TImprimableEmploiPermanence* i = Imprimable(classe, ClasseImp);
    TOptionsImprimablePermanence& o = i->GetOptionsPermanence();
    EXPECT_TRUE(o.CalculerPermanences({}));
    o.PiedGrilles = pied;
    Rap->Rapport->Preparer();
    std::vector<TOperationImp> t;
    for (const auto& op : Rap->Rapport->GetPage(1)->Operations())
      if (op.Genre == TOperationImp::Texte && (op.Chaine == commentaire || op.Chaine.starts_with(pied.substr(0, 5))))
        t.push_back(op);
    return t;
  };
  auto t = imprimer("Court");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].Chaine, commentaire);
  EXPECT_EQ(t[1].Chaine, "Court");
  EXPECT_GT(t[1].Rect.Left, t[0].Rect.Left + static_cast<std::int32_t>(commentaire.size()));
  EXPECT_LE(std::abs(t[1].Rect.Top - t[0].Rect.Top), 2);
  // Too long to sit beside the comment: on the next line, cut with ".".
  t = imprimer("Longpied" + std::string(3000, 'x'));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].Chaine, commentaire);
  EXPECT_GT(t[1].Rect.Top, t[0].Rect.Top);
  EXPECT_TRUE(t[1].Chaine.ends_with(".")) << t[1].Chaine;
}

}  // namespace
}  // namespace brevanor

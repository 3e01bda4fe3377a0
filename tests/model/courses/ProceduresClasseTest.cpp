// The class procedures, over the class kind (module 13): the names and information texts
// they cut, the "by number" shape, and the calendar replacement of a walk. The no-class
// article is the one a new base has.
#include <gtest/gtest.h>

#include <cstddef>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/FauxClasses.h"
#include "model/GenresEssai.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"

namespace brevanor::test {

namespace {

using TCP = TypeClasse;

template <std::uint32_t N>
std::string procClasseTexte(TTexteCourt<N> texte) {
  return LireTexteCourt(&texte);
}

}  // namespace

class ProceduresClasse : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    table = TAccesClasses::Table(base);
    ASSERT_NE(table, nullptr);
    for (std::uint32_t rang : {1u, 2u, 3u, 4u})
      calendriers.push_back(CalendrierEssai(base, rang, "C" + std::to_string(rang)));
    TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(GenreTableClasse, "TOrdreCreerClassesParDefaut", table, 0));
    ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
    vide = TAccesClasses::NumeroVide(base);
    ASSERT_NE(vide, 0u);
    TCP v = Lue(vide);
    v.Calendrier = calendriers[0];
    ASSERT_EQ(table->Modifier(vide, &v), nullptr);
    seconde = Classe("2A", calendriers[0]);
    troisieme = Classe("3B", calendriers[1]);
  }
  std::uint32_t Classe(std::string_view nom, std::uint32_t calendrier) {
    TCP c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    c.Calendrier = calendrier;
    return Ajouter(GenreTableClasse, &c);
  }
  TCP Lue(std::uint32_t numero) const {
    TCP c;
    TypeQo::LireArticle(table->Curseur(), numero, &c);
    return c;
  }
  std::uint32_t Courante() const { return TypeQo::ArticleCourant(table->Curseur()); }

  TNetGenre* table = nullptr;
  std::vector<std::uint32_t> calendriers;
  std::uint32_t vide = 0, seconde = 0, troisieme = 0;
};

TEST_F(ProceduresClasse, NamesAndInformationAreCutBeforeTheOrderIsBuilt) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerClasse(table, "ABCDEFGHIJKLMNOPQ", &r)) << Codes(r);  // 17 characters
  const std::uint32_t cree = Courante();
  EXPECT_EQ(procClasseTexte(Lue(cree).Nom), "ABCDEFGHIJKLMNOP");
  ASSERT_TRUE(ModifierNomClasseCourante(table, "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", &r)) << Codes(r);
  EXPECT_EQ(procClasseTexte(Lue(cree).Nom), "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ");
  ASSERT_TRUE(ModifierInfosClasseCourante(table, std::string(45, 'i'), &r)) << Codes(r);
  EXPECT_EQ(procClasseTexte(Lue(cree).Infos), std::string(40, 'i'));

  auto classes = CreerPossede<TArrayOfNumero>();
  (void)classes->Ajouter(seconde);
  (void)classes->Ajouter(troisieme);
  ASSERT_TRUE(ModifierInfosTableauClasses(table, *classes, std::string(41, 'j'), &r)) << Codes(r);
  EXPECT_EQ(procClasseTexte(Lue(seconde).Infos), std::string(40, 'j'));
  EXPECT_EQ(procClasseTexte(Lue(troisieme).Infos), std::string(40, 'j'));
  // Check only writes nothing.
  EXPECT_TRUE(ModifierInfosClasseCourante(table, "autre", &r, 1));
  EXPECT_EQ(procClasseTexte(Lue(cree).Infos), std::string(40, 'i'));
}

TEST_F(ProceduresClasse, ByNumberKeepsThePositionAndAnswersAMissingClass) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), seconde));
  ASSERT_TRUE(ModifierMaxHeuresParJourClasse(table, troisieme, 7, &r)) << Codes(r);
  EXPECT_EQ(Lue(troisieme).MaxHeuresParJour, 7u);
  EXPECT_EQ(Lue(seconde).MaxHeuresParJour, 0u);
  EXPECT_EQ(Courante(), seconde);

  EXPECT_FALSE(ModifierMaxHeuresParJourClasse(table, 4242, 3, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleClasse, 3, 4242}));
  EXPECT_EQ(Courante(), seconde);
  EXPECT_FALSE(ModifierMaxHeuresParJourClasse(table, 4242, 3));
  EXPECT_EQ(Courante(), seconde);
}

TEST_F(ProceduresClasse, ReplacingACalendarLeavesTheEmptyClassAlone) {
  for (std::uint32_t c : {vide, seconde, troisieme}) {
    ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), c));
    RemplacerCalendrierClasseCourante(table, calendriers[0], calendriers[2]);
  }
  EXPECT_EQ(Lue(vide).Calendrier, calendriers[0]);
  EXPECT_EQ(Lue(seconde).Calendrier, calendriers[2]);
  EXPECT_EQ(Lue(troisieme).Calendrier, calendriers[1]);  // another calendar: untouched

  // With the class services installed, their empty class is the one left alone.
  TFaussesClasses services;
  services.Vides.insert({2, troisieme});
  ServicesClasses(contexte, 0).Classes = &services;
  for (std::uint32_t c : {vide, troisieme}) {
    ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), c));
    RemplacerCalendrierClasseCourante(table, c == vide ? calendriers[0] : calendriers[1], calendriers[3]);
  }
  ServicesClasses(contexte, 0) = {};
  EXPECT_EQ(Lue(vide).Calendrier, calendriers[3]);
  EXPECT_EQ(Lue(troisieme).Calendrier, calendriers[1]);
}

}  // namespace brevanor::test

// The orders that write a whole course from a model: what they keep, the alternation
// computed for a new course, their errors, and their requests and responses on the wire
// (a model naming nothing never travels).
#include <gtest/gtest.h>

#include <cstring>

#include "core/services/Qo.h"
#include "model/OutilsCours.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "platform/Flux.h"

namespace brevanor::test {

namespace {
// Answers the alternation it holds for the whole year on kind "every week".
class TFaussesAlternancesCours : public IAlternancesCours {
 public:
  std::uint32_t ChoisirAlternance(const TypeDomaineHebdomadaire& semaines, std::uint8_t genres,
                                  std::uint32_t) override {
    ++Appels;
    return semaines == TypeDomaineHebdomadaire::AnneeEntiere() && genres == 1 ? Alternance : 0;
  }
  std::uint32_t Alternance = 0;
  int Appels = 0;
};

std::vector<std::uint8_t> coursOrdresOctets(TCustomFormatter* f) {
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

// The answer of Executer (the order keeps it).
bool coursOrdresEstArguments(TResultat* r) { return dynamic_cast<TErreurArgumentsInvalides*>(r) != nullptr; }
}  // namespace

class CoursOrdres : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    autreAlternance = AjouterNombre(GenreAlternanceEssai, 2);
    alternances.Alternance = autreAlternance;
    ServicesCours(contexte, 0).Alternances = &alternances;
  }
  void TearDown() override {
    ServicesCours(contexte, 0).Alternances = nullptr;
    BaseCoursEssai::TearDown();
  }
  TFaussesAlternancesCours alternances;
  std::uint32_t autreAlternance = 0;
};

TEST_F(CoursOrdres, AModelOverACourseKeepsItsPositionAndIdentAndTheCallersCurrentRecord) {
  const std::uint32_t cible = CreerCours(Modele(4, 2));
  const std::uint32_t autre = CreerCours(Modele(9, 1));
  const TypeCours avant = Lire(cible);
  TNetGenre* t = TableCours();
  ASSERT_TRUE(t->AllerA(autre));
  reinterpret_cast<TypeCours*>(t->Article())->Duree = 77;  // the caller's unsaved change

  TypeCours m = Modele(12, 3);
  m.Position = 999;
  m.Ident = 555;
  TPossede<TOrdreModifierCoursSurModele> ordre(Creer<TOrdreModifierCoursSurModele>(&contexte, 0u, m, cible));
  EXPECT_EQ(ordre->Executer(), nullptr);
  const TypeCours apres = Lire(cible);
  EXPECT_EQ(apres.Place, 12u);
  EXPECT_EQ(apres.Duree, 3u);
  EXPECT_EQ(apres.Position, avant.Position);
  EXPECT_EQ(apres.Ident, avant.Ident);
  EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), autre);
  EXPECT_EQ(reinterpret_cast<TypeCours*>(t->Article())->Duree, 77u);

  TPossede<TOrdreModifierCoursSurModele> absent(Creer<TOrdreModifierCoursSurModele>(&contexte, 0u, m, 4242u));
  TResultat* r = absent->Executer();
  EXPECT_NE(dynamic_cast<TErreurArticleInexistant*>(r), nullptr);
}

TEST_F(CoursOrdres, ACreationWithoutAlternationStoresTheOneOfItsWeeks) {
  TypeCours m = Modele();
  m.Alternance = 0;
  TPossede<TOrdreCreerCoursSurModele> ordre(Creer<TOrdreCreerCoursSurModele>(&contexte, 0u, m));
  EXPECT_EQ(ordre->Executer(), nullptr);
  ASSERT_NE(ordre->CoursCree, 0u);
  EXPECT_EQ(Lire(ordre->CoursCree).Alternance, autreAlternance);
  EXPECT_EQ(Lire(ordre->CoursCree).AlternanceAutomatique, 1);
  EXPECT_EQ(Lire(ordre->CoursCree).CoursPere, ordre->CoursCree);

  // The response names the new course by its ident.
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeReponse(f.get());
  auto octets = coursOrdresOctets(f.get());
  auto lecteur = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TPossede<TOrdreCreerCoursSurModele> lu(new TOrdreCreerCoursSurModele());
  lu->DeserialiserModeReponse(lecteur.get());
  EXPECT_EQ(lu->CoursCree, ordre->CoursCree);
}

TEST_F(CoursOrdres, AModelNamingNothingIsRefusedAndNeverTravelsAsZeros) {
  const std::size_t avant = TableCours()->NombreArticles();
  TypeCours m = Modele();
  m.Matiere = 999;
  TPossede<TOrdreCreerCoursSurModele> creer(Creer<TOrdreCreerCoursSurModele>(&contexte, 0u, m));
  EXPECT_TRUE(coursOrdresEstArguments(creer->Executer()));
  EXPECT_EQ(creer->CoursCree, 0u);
  EXPECT_EQ(TableCours()->NombreArticles(), avant);
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  EXPECT_THROW(creer->SerialiserModeRequete(f.get()), ESerialisationReferenceInvalide);
  EXPECT_LT(coursOrdresOctets(f.get()).size(), std::size_t{TailleReseauCours});
  // A failed creation answers ident 0.
  auto reponse = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  creer->SerialiserModeReponse(reponse.get());
  const auto octets = coursOrdresOctets(reponse.get());
  ASSERT_GE(octets.size(), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(octets.end() - 4, octets.end()), (std::vector<std::uint8_t>{0, 0, 0, 0}));

  const std::uint32_t cible = CreerCours(Modele());
  TPossede<TOrdreModifierCoursSurModele> modifier(Creer<TOrdreModifierCoursSurModele>(&contexte, 0u, m, cible));
  EXPECT_TRUE(coursOrdresEstArguments(modifier->Executer()));
  EXPECT_EQ(Lire(cible).Matiere, matiere);
  auto g = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  EXPECT_THROW(modifier->SerialiserModeRequete(g.get()), ESerialisationReferenceInvalide);
}

TEST_F(CoursOrdres, ARequestComesBackWithTheCourseAndItsModel) {
  const std::uint32_t cible = CreerCours(Modele());
  TypeCours m = Modele(21, 5);
  m.IdentifiantCours = 4;
  TPossede<TOrdreModifierCoursSurModele> ordre(Creer<TOrdreModifierCoursSurModele>(&contexte, 0u, m, cible));
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeRequete(f.get());
  auto octets = coursOrdresOctets(f.get());
  auto lecteur = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TPossede<TOrdreModifierCoursSurModele> lu(new TOrdreModifierCoursSurModele());
  lu->DeserialiserModeRequete(lecteur.get());
  EXPECT_EQ(lu->Cours, cible);
  EXPECT_EQ(TCours::ChampsModifies(lu->Modele, m), 0u);

  // Cut short: the stream's read error.
  octets.resize(octets.size() - 1);
  auto court = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TPossede<TOrdreModifierCoursSurModele> coupe(new TOrdreModifierCoursSurModele());
  EXPECT_THROW(coupe->DeserialiserModeRequete(court.get()), platform::EErreurFlux);
}

}  // namespace brevanor::test

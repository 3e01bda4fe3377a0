// Weightings: the defaults and the neutral weighting by country, pairs unique but values not,
// the checks of the changes in their order, the older whole values, the names, and the
// deletion that moves every user to the neutral weighting in one all-or-nothing order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRelations.h"
#include "model/orders/InterrupteursPays.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Ponderations.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

namespace {

// The records of other kinds that use weightings: records each call, refuses when asked.
class TFauxUtilisateursPonderation : public IUtilisateursPonderation {
 public:
  std::uint32_t Utilisations(std::uint32_t, std::uint32_t bits) override { return bits & Bits; }
  bool RemplacerParNeutre(std::uint8_t mode, std::uint32_t ponderation, std::uint32_t neutre) override {
    Appels.push_back({mode, ponderation, neutre});
    return !Refuser;
  }
  struct TAppel {
    std::uint8_t Mode;
    std::uint32_t Ponderation, Neutre;
  };
  std::vector<TAppel> Appels;
  std::uint32_t Bits = 0;
  bool Refuser = false;
};

// (code, element) of a result, freed; (0, 0) for nil.
std::pair<std::uint32_t, std::uint32_t> pondCode(TResultatParCode* r) {
  if (r == nullptr) return {0, 0};
  const std::pair<std::uint32_t, std::uint32_t> c{r->GetCodeSecondaire(), r->GetNumero()};
  Liberer(r);
  return c;
}

}  // namespace

class Ponderations : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    ServicesPonderations(contexte, 0).Utilisateurs = &autres;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
  }
  void TearDown() override {
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    BaseRelationsEssai::TearDown();
  }
  TNetGenre* Table() const { return TPonderation::Table(base); }
  std::uint32_t Creer(double n, double d) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPonderation(base, n, d, false, &r)) << TexteResultat(r);
    Liberer(r);
    TPonderation::ChercherParValeurs(base, n, d);
    return TypeQo::ArticleCourant(Table()->Curseur());
  }

  TFauxUtilisateursPonderation autres;
  TFausseFacadeEdt facade;
};

// A new base gets the seven default weightings once; 1/1 is the neutral one and the
// references of the base answer it; names show the numerator alone over 1, else a fraction,
// in the user's number format.
TEST_F(Ponderations, DefaultsNeutralAndNames) {
  ASSERT_EQ(Table()->NombreArticles(), 1u);  // the 1/1 of the fixture
  Table()->Initialiser();
  EXPECT_EQ(Table()->NombreArticles(), 7u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderationsParDefaut(base, &r)) << TexteResultat(r);
  EXPECT_EQ(Table()->NombreArticles(), 7u);
  EXPECT_EQ(TPonderation::NumeroNeutre(base), ponderation);
  EXPECT_EQ(ServicesEmploiDuTemps(contexte, 0).References->PonderationNeutre(), ponderation);
  EXPECT_EQ(ServicesEmploiDuTemps(contexte, 0).References->AlternanceVide(), references.AlternanceVide());

  const std::uint32_t demi = Creer(50, 60);
  ASSERT_TRUE(TPonderation::ChercherParValeurs(base, 1.5, 1));
  const std::uint32_t unEtDemi = TypeQo::ArticleCourant(Table()->Curseur());
  EXPECT_EQ(TPonderation::GetNom(base, unEtDemi), "1,5");  // the user's decimal separator
  EXPECT_EQ(TPonderation::GetNom(base, ponderation), "1");
  EXPECT_EQ(TPonderation::GetNom(base, demi), "50/60");
  EXPECT_EQ(TPonderation::GetNom(base, 999), "");
  EXPECT_DOUBLE_EQ(TPonderation::GetValeur(base, unEtDemi), 1.5);
  EXPECT_EQ(TPonderation::PonderationDuree(base, TDuree(0.5), unEtDemi).Valeur(), 0.75);
  EXPECT_EQ(TPonderation::PonderationDuree(base, TDuree(0.5), 999).Valeur(), 0.5);
  EXPECT_EQ(TPonderation::DecrireArticle(base, unEtDemi, 0b1111000),
            "Ponderation : Numerateur = 1,50; Denominateur = 1,00; Valeur = 1,5; DepuisSTSWEB = Faux;");
  EXPECT_EQ(TPonderation::DecrireArticle(base, 999, ~0u, "x"), "Ponderation N°999 inconnu x");
  // Walked by value, the working value is kept with every write.
  std::vector<double> valeurs;
  (void)TPonderation::PourChaque(base, 4, [&](std::uint32_t, const TypePonderation& p) {
    valeurs.push_back(p.Valeur);
    return false;
  });
  EXPECT_EQ(valeurs, (std::vector<double>{0.5, 0.75, 50.0 / 60, 1, 1.25, 1.5, 1.75, 2}));
}

// Counted in sixtieths: the neutral weighting is 60/60, the defaults 60/60 and 50/60, and
// every weighting is named as a fraction.
TEST_F(Ponderations, SixtiethsByCountry) {
  DefinirInterrupteurPays(contexte, 0, InterrupteurPonderationsEnSoixantiemes, true);
  Table()->Initialiser();
  EXPECT_EQ(Table()->NombreArticles(), 3u);
  ASSERT_TRUE(TPonderation::ChercherNeutre(base));
  const std::uint32_t neutre = TPonderation::NumeroNeutre(base);
  EXPECT_EQ(TPonderation::GetNom(base, neutre), "60/60");
  EXPECT_EQ(TPonderation::GetNom(base, ponderation), "1/1");
  EXPECT_TRUE(TPonderation::ExisteValeurs(base, 50, 60));
}

// Creation: a pair that exists gives 37 with its number, the same value as another pair is
// accepted, a denominator of 0 is refused with 4 and no element.
TEST_F(Ponderations, CreationChecksThePair) {
  const std::uint32_t p125 = Creer(1.25, 1);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerPonderation(base, 1.25, 1, false, &r));
  EXPECT_EQ(pondCode(r), std::make_pair(37u, p125));
  const std::uint32_t p25 = Creer(2.5, 2);
  EXPECT_NE(p25, p125);
  EXPECT_DOUBLE_EQ(TPonderation::GetValeur(base, p25), 1.25);
  EXPECT_FALSE(CreerPonderation(base, 3, 0, false, &r));
  EXPECT_EQ(pondCode(r), std::make_pair(4u, NumeroAucun));
  // Checked only: nothing is made.
  EXPECT_TRUE(CreerPonderation(base, 7, 1, true, &r, 1));
  Liberer(r);
  EXPECT_FALSE(TPonderation::ExisteValeurs(base, 7, 1));
  ASSERT_TRUE(CreerPonderation(base, 7, 1, true, &r));
  TypePonderation lu;
  ASSERT_TRUE(TPonderation::LireArticle(base, TypeQo::ArticleCourant(Table()->Curseur()), lu));
  EXPECT_EQ(lu.DepuisSTSWEB, 1);
}

// The changes of a weighting's values, checked in order: a denominator of 0 before anything
// else (4, no element), a missing one 3, a weighting of value 1 (the neutral one, or 2/2) 8,
// another weighting's pair 4.
TEST_F(Ponderations, ChangesOfValuesInTheirOrder) {
  const std::uint32_t p125 = Creer(1.25, 1);
  const std::uint32_t p15 = Creer(1.5, 1);
  const std::uint32_t deux = Creer(2, 2);
  struct TCas {
    const char* Nom;
    std::uint32_t Cible;
    int Quoi;  // 0 numerator, 1 denominator, 2 both
    double N, D;
    std::pair<std::uint32_t, std::uint32_t> Attendu;
  };
  const TCas cas[] = {
      {"numerator of the neutral", ponderation, 0, 3, 0, {8, ponderation}},
      {"denominator 0 of the neutral", ponderation, 1, 0, 0, {4, NumeroAucun}},
      {"both with denominator 0", p125, 2, 1, 0, {4, NumeroAucun}},
      {"numerator of 2/2", deux, 0, 3, 0, {8, deux}},
      {"another's pair", p125, 0, 1.5, 0, {4, p125}},
      {"another's pair by both", p125, 2, 1.5, 1, {4, p125}},
      {"missing", 999, 0, 3, 0, {3, 999}},
  };
  for (const TCas& c : cas) {
    TResultatParCode* r = nullptr;
    const bool ok = c.Quoi == 0   ? ModifierNumerateurPonderation(base, c.Cible, c.N, &r)
                    : c.Quoi == 1 ? ModifierDenominateurPonderation(base, c.Cible, c.D, &r)
                                  : ModifierNumerateurDenominateurPonderation(base, c.Cible, c.N, c.D, &r);
    EXPECT_FALSE(ok) << c.Nom;
    EXPECT_EQ(pondCode(r), c.Attendu) << c.Nom;
  }
  EXPECT_DOUBLE_EQ(TPonderation::GetValeur(base, p125), 1.25);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierNumerateurDenominateurPonderation(base, p15, 3, 4, &r)) << TexteResultat(r);
  TypePonderation lu;
  ASSERT_TRUE(TPonderation::LireArticle(base, p15, lu));
  EXPECT_EQ(lu.Numerateur, 3);
  EXPECT_EQ(lu.Denominateur, 4);
  EXPECT_EQ(lu.Valeur, 0.75);
  // The flag may be set on the neutral weighting.
  ASSERT_TRUE(ModifierDepuisSTSWEBPonderation(base, ponderation, true, &r)) << TexteResultat(r);
  bool nul = true;
  EXPECT_TRUE(TPonderation::ConnueDeSTSWEB(base, ponderation, false, nul));
  EXPECT_FALSE(nul);
  EXPECT_TRUE(TPonderation::ConnueDeSTSWEB(base, deux, false, nul)) << "same value as a known one";
  EXPECT_FALSE(TPonderation::ConnueDeSTSWEB(base, p125, false, nul));
}

// Deleting a used weighting moves its courses (through the facade, on the whole year), its
// relations, its precisions and the other kinds' records to the neutral weighting, then
// deletes it; checked only, nothing changes; any refusal leaves everything as it was.
TEST_F(Ponderations, DeletionMovesEveryUserToTheNeutralWeighting) {
  const std::uint32_t p15 = Creer(1.5, 1);
  TypeCours modele = Modele();
  modele.Ponderation = p15;
  const std::uint32_t cours = CreerCours(modele);
  ASSERT_NE(cours, 0u);
  const std::uint32_t relation = AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));
  TypeRelationCoursRessource rel = Relation(relation);
  rel.Ponderation = p15;
  ASSERT_TRUE(TypeQo::Modifier(TableDuGenre(base, "RELATIONCOURSRESSOURCE")->Curseur(), relation, &rel));
  TypeSaisiePrecision saisie;
  saisie.NumeroRelationCoursRessource = relation;
  saisie.Ponderation = p15;
  const std::uint32_t precision = Ajouter(GenreSaisiePrecision, &saisie);
  facade.EcrirePonderation = [&](std::uint32_t c, std::uint32_t p) {
    TypeCours article = Lire(c);
    article.Ponderation = p;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &article));
  };
  Table()->AllerA(p15);
  EXPECT_EQ(TPonderation::Utilisations(base, 0x1FF), 2u | 4u | 256u);

  TResultatParCode* r = nullptr;
  EXPECT_FALSE(SupprimerPonderation(base, ponderation, false, &r));
  EXPECT_EQ(pondCode(r), std::make_pair(38u, ponderation));

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  ASSERT_TRUE(SupprimerPonderation(base, p15, false, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_EQ(autres.Appels.size(), 1u);
  EXPECT_EQ(autres.Appels[0].Mode, 1);

  // The other kinds refuse: nothing is left half done.
  autres.Refuser = true;
  EXPECT_FALSE(SupprimerPonderation(base, p15, false, &r));
  EXPECT_EQ(pondCode(r), std::make_pair(9u, p15));
  EXPECT_EQ(InstantaneGenres(base), avant);
  autres.Refuser = false;
  // Without the other kinds' records at hand the deletion is refused too.
  ServicesPonderations(contexte, 0).Utilisateurs = nullptr;
  EXPECT_FALSE(SupprimerPonderation(base, p15, false, &r));
  EXPECT_EQ(pondCode(r), std::make_pair(9u, p15));
  ServicesPonderations(contexte, 0).Utilisateurs = &autres;
  // The facade refuses the course.
  facade.Refuses.insert(cours);
  EXPECT_FALSE(SupprimerPonderation(base, p15, false, &r));
  EXPECT_EQ(pondCode(r), std::make_pair(9u, p15));
  EXPECT_EQ(InstantaneGenres(base), avant);
  facade.Refuses.clear();

  facade.Appels.clear();
  autres.Appels.clear();
  ASSERT_TRUE(SupprimerPonderation(base, p15, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(TPonderation::Existe(base, p15));
  ASSERT_EQ(facade.Appels.size(), 1u);
  EXPECT_EQ(facade.Appels[0].Cours, cours);
  EXPECT_EQ(facade.Appels[0].Alternance, ponderation);
  EXPECT_EQ(Lire(cours).Ponderation, ponderation);
  EXPECT_EQ(Relation(relation).Ponderation, ponderation);
  TypeSaisiePrecision lue;
  ASSERT_TRUE(TypeQo::LireArticle(TableSaisiePrecision(base)->Curseur(), precision, &lue));
  EXPECT_EQ(lue.Ponderation, ponderation);
  ASSERT_EQ(autres.Appels.size(), 1u);
  EXPECT_EQ(autres.Appels[0].Neutre, ponderation);
}

namespace {
// A base whose files carry a header of version 10.5.
class BaseVersion10 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", 10, 5, 0, 0); }
};
}  // namespace

// Merged from another base: a pair that is here already is not copied but found again, a new
// pair is copied; in a merge of kind 3 a weighting known to STSWEB marks the one found here.
TEST_F(Ponderations, MergeFindsPairsAgain) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypePonderationEssai p;
  p.DepuisSTSWEB = 1;
  std::uint32_t un = AjouterDans(autre, GenrePonderation, &p);  // 1/1, as the neutral one here
  p = {};
  p.Coefficient = 3;
  std::uint32_t trois = AjouterDans(autre, GenrePonderation, &p);
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 3;
  (void)TCustomNetTable::Fusionner(Table(), TPonderation::Table(autre), parametres.get());
  TResultat* r = nullptr;
  parametres->TransfererResultat(r);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(Table()->NombreArticles(), 2u);
  ASSERT_TRUE(TraduirePonderationFusion(parametres.get(), un));
  EXPECT_EQ(un, ponderation);
  ASSERT_TRUE(TraduirePonderationFusion(parametres.get(), trois));
  EXPECT_DOUBLE_EQ(TPonderation::GetValeur(base, trois), 3);
  TypePonderation lu;
  ASSERT_TRUE(TPonderation::LireArticle(base, ponderation, lu));
  EXPECT_EQ(lu.DepuisSTSWEB, 1);
  parametres.reset();
  Liberer(autre);
}

class PonderationsAnciennes : public BaseGenresEssai {
 protected:
  TNetGenre* Table() const { return TPonderation::Table(base); }
};

// A base of version 10.x kept a whole value: 1250 reads as 1.25/1, or as 1250/60 when the
// base counts in sixtieths.
TEST_F(PonderationsAnciennes, OlderWholeValues) {
  EXPECT_EQ(ClassePourEntete(GenrePonderation, TVersionLogiciel::Nouvelle("ZOK", 10, 5, 0, 0)),
            "TNetPonderationAvant1102");
  EXPECT_EQ(ClassePourEntete(GenrePonderation, TVersionLogiciel::Nouvelle("ZOK", 12, 0, 0, 0)),
            "TNetPonderationAvant1300");
  const TFormeAncienne* forme = FormePourEntete(GenrePonderation, TVersionLogiciel::Nouvelle("ZOK", 10, 5, 0, 0));
  ASSERT_NE(forme, nullptr);
  const std::uint8_t reseau[8] = {5, 0, 0, 0, 0xE2, 0x04, 0, 0};  // ident 5, value 1250
  TypePonderation lu;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenrePonderation, *forme, base, reseau, &lu));
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Numerateur, 1.25);
  EXPECT_EQ(lu.Denominateur, 1);

  for (const bool soixantiemes : {false, true}) {
    Liberer(base);
    base = brevanor::Creer<BaseVersion10>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
    ASSERT_EQ(Table()->NomLecteur(), "TNetPonderationAvant1102");
    TypePonderationEssai p;
    p.Coefficient = 1.25;
    p.ValeurAncienne = 1250;
    Ajouter(GenrePonderation, &p);
    TResultat* e = base->EcrireFichiers(nullptr);
    ASSERT_EQ(e, nullptr) << TexteResultat(e);
    Liberer(base);
    DefinirInterrupteurPays(contexte, 0, InterrupteurPonderationsEnSoixantiemes, soixantiemes);
    base = brevanor::Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
    base->DefinirEntete(TVersionLogiciel::Nouvelle("ZOK", 10, 5, 0, 0));
    base->DeclarerTablesDe(RegistreGenresTables());
    e = base->LireFichiers(nullptr);
    ASSERT_EQ(e, nullptr) << TexteResultat(e);
    ASSERT_EQ(Table()->NombreArticles(), 1u);
    ASSERT_TRUE(TPonderation::LireArticle(base, 1, lu));
    EXPECT_EQ(lu.Numerateur, soixantiemes ? 1250 : 1.25);
    EXPECT_EQ(lu.Denominateur, soixantiemes ? 60 : 1);
    EXPECT_EQ(lu.Valeur, soixantiemes ? 1250.0 / 60 : 1.25);
    EXPECT_EQ(TPonderation::GetNom(base, 1), soixantiemes ? "1250/60" : "1,25");
  }
  DefinirInterrupteurPays(contexte, 0, InterrupteurPonderationsEnSoixantiemes, false);
}

}  // namespace brevanor::test

// Week vectors, tables of week sets, the store of blocking courses and their helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "OutilsTableaux.h"
#include "containers/TableauDomaine.h"
#include "containers/VecteurSemaineInteger.h"
#include "containers/WinMappingCardinalDomaine.h"

using namespace brevanor;
using tests::Semaines;

namespace {


std::string TexteSemaines(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d, 55); }

}  // namespace

TEST(VecteurSemaine, MaximumAndThresholdsOverWeekSets) {
  auto v = CreerPossede<TVecteurSemaineInteger>();
  EXPECT_EQ(v->Maximum(TypeDomaineHebdomadaire::AnneeEntiere()), 0);
  EXPECT_EQ(v->Maximum({}), INT32_MIN);
  EXPECT_EQ(v->Maximum(Semaines({0, 53, 55})), INT32_MIN);  // no week of the year in it
  v->Retrancher(Semaines({3, 5}), 2);
  EXPECT_EQ(v->Valeur(3), -2);
  EXPECT_EQ(v->Valeur(5), -2);
  EXPECT_EQ(v->Valeur(4), 0);
  TypeDomaineHebdomadaire d = Semaines({1});
  v->SemainesInferieures(0, d);
  EXPECT_EQ(TexteSemaines(d), "[3,5]");
  v->SemainesSuperieures(-2, d);
  EXPECT_EQ(TexteSemaines(d), "[1..2,4,6..52]");
  EXPECT_EQ(v->Maximum(Semaines({3, 5})), -2);

  auto autre = CreerPossede<TVecteurSemaineInteger>();
  autre->AjouterEnSemaine(4, -1);
  autre->AjouterEnSemaine(7, 1);
  v->SemainesSuperieuresA(*autre, d);
  EXPECT_EQ(TexteSemaines(d), "[4]");
}

TEST(VecteurSemaine, ValuesWalkTheWeeksAndOutsideWeeksConsumeTheirValue) {
  auto v = CreerPossede<TVecteurSemaineInteger>();
  v->AjouterEnSemaine(52, 5);
  const std::int32_t valeurs[] = {7, 1, 9};
  v->AppliquerValeurs(OVS_Maximum, valeurs, 51, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(v->Valeur(51), 7);
  EXPECT_EQ(v->Valeur(52), 5);
  EXPECT_EQ(v->Valeur(1), 0);  // 9 is past week 52

  auto w = CreerPossede<TVecteurSemaineInteger>();
  const std::int32_t trois[] = {1, 2, 3};
  w->AppliquerValeurs(OVS_Addition, trois, 1, Semaines({1, 3}));
  EXPECT_EQ(w->Valeur(1), 1);
  EXPECT_EQ(w->Valeur(2), 0);
  EXPECT_EQ(w->Valeur(3), 3);
  w->AppliquerValeurs(OVS_Addition, trois, 0, TypeDomaineHebdomadaire::AnneeEntiere());  // week 0 holds no value
  EXPECT_EQ(w->Valeur(1), 3);
  w->AppliquerValeurs(OVS_Addition, trois, 53, TypeDomaineHebdomadaire::AnneeEntiere());
  w->AppliquerValeur(OVS_Addition, 10, 52, Semaines({1, 52}));
  EXPECT_EQ(w->Valeur(1), 3);
  EXPECT_EQ(w->Valeur(52), 10);

  w->AjouterVecteur(*w);
  EXPECT_EQ(w->Valeur(1), 6);
  EXPECT_EQ(w->Valeur(52), 20);
  w->Multiplier(-3);
  EXPECT_EQ(w->Valeur(52), -60);
  w->Ajouter(Semaines({52, 53}), 60);
  EXPECT_EQ(w->Valeur(52), 0);
  w->Vider();
  EXPECT_EQ(w->Valeur(1), 0);
}

TEST(VecteurSemaine, OperationCodes) {
  struct Cas {
    std::uint8_t operation;
    std::int32_t attendu;
  };
  for (const Cas& c : {Cas{0, 10}, Cas{1, 2}, Cas{2, 24}, Cas{3, 4}, Cas{4, 6}, Cas{5, 6}, Cas{255, 6}}) {
    auto v = CreerPossede<TVecteurSemaineInteger>();
    v->AjouterEnSemaine(9, 6);
    v->AppliquerValeur(c.operation, 4, 1, Semaines({9}));
    EXPECT_EQ(v->Valeur(9), c.attendu) << +c.operation;
  }
  // The machine's wrap-around, never undefined behaviour.
  EXPECT_EQ(TVecteurSemaineInteger::Combiner(OVS_Addition, INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(TVecteurSemaineInteger::Combiner(OVS_Multiplication, 65536, 65536), 0);
}

TEST(VecteurSemaine, WeeksOutsideTheYearAreRangeErrors) {
  auto v = CreerPossede<TVecteurSemaineInteger>();
  EXPECT_THROW(v->Valeur(0), EErreurEtendue);
  EXPECT_THROW(v->AjouterEnSemaine(53, 1), EErreurEtendue);
}

TEST(ListeVecteursSemaine, EachOperationReachesEveryVector) {
  auto a = CreerPossede<TListeVecteursSemaineInteger>(2);
  auto b = CreerPossede<TListeVecteursSemaineInteger>(3);
  ASSERT_EQ(a->Nombre(), 2);
  b->Vecteur(0).AjouterEnSemaine(1, 4);
  b->Vecteur(1).AjouterEnSemaine(2, 5);
  a->AjouterListe(*b);
  a->AjouterListe(*b);
  EXPECT_EQ(a->Vecteur(0).Valeur(1), 8);
  EXPECT_EQ(a->Vecteur(1).Valeur(2), 10);
  a->Retrancher(Semaines({1, 2}), 1);
  a->Multiplier(2);
  EXPECT_EQ(a->Vecteur(0).Valeur(1), 14);
  EXPECT_EQ(a->Vecteur(0).Valeur(2), -2);
  EXPECT_EQ(a->Vecteur(1).Valeur(2), 18);
  a->Vider();
  EXPECT_EQ(a->Vecteur(1).Valeur(2), 0);

  // A shorter list is refused before any change; so are indexes outside the list.
  b->AjouterListe(*b);
  EXPECT_THROW(b->AjouterListe(*a), EErreurEtendue);
  EXPECT_EQ(b->Vecteur(0).Valeur(1), 8);
  EXPECT_THROW(a->Vecteur(2), EErreurEtendue);
  EXPECT_THROW(a->Vecteur(-1), EErreurEtendue);
}

TEST(TableauDomaine, ElementOperationsAndCommonRanges) {
  auto t = CreerPossede<TTableauDomaine>(3);
  auto u = CreerPossede<TTableauDomaine>(5);
  ASSERT_EQ(t->Nombre(), 3);
  EXPECT_TRUE(t->Domaine(2).EstVide());
  u->Remplir(Semaines({1, 2, 3}));
  t->Copier(*u);
  EXPECT_EQ(TexteSemaines(t->Domaine(2)), "[1..3]");
  u->AffecterDomaine(4, Semaines({9}));
  u->Copier(*t);  // three copied, the last two kept
  EXPECT_EQ(TexteSemaines(u->Domaine(4)), "[9]");

  t->AffecterDomaine(0, Semaines({2, 3, 4}));
  t->AffecterDomaine(1, Semaines({7}));
  t->AjouterDomaine(Semaines({8}), 1);
  t->AjouterSemaine(10, 1);
  t->AjouterSemaine(56, 1);  // beyond the 56 bits: ignored
  EXPECT_EQ(TexteSemaines(t->Domaine(1)), "[7..8,10]");
  EXPECT_FALSE(t->ContientSemaine(1, 56));
  EXPECT_FALSE(t->ContientSemaine(1, 300));
  u->Intersecter(*t);
  EXPECT_EQ(TexteSemaines(u->Domaine(0)), "[2..3]");
  EXPECT_EQ(TexteSemaines(u->Domaine(1)), "[]");
  EXPECT_EQ(TexteSemaines(u->Domaine(4)), "[9]");
  t->Vider();
  EXPECT_TRUE(t->Domaine(0).EstVide());
  EXPECT_THROW(t->Domaine(3), EErreurEtendue);
  EXPECT_THROW(t->AjouterSemaine(1, -1), EErreurEtendue);
}

TEST(GenantsParPlace, BlockingCoursesByWeekAndByWeekSet) {
  auto g = CreerPossede<TGenantsParPlace>(4);
  g->AjouterDomaine(12, 2, Semaines({1, 2}));
  g->AjouterDomaine(12, 2, Semaines({3, 4}));
  g->AjouterSemaine(7, 2, 3);
  std::vector<std::uint32_t> genants;
  g->GenantsEnSemaine(2, 3, genants);
  EXPECT_EQ(genants, (std::vector<std::uint32_t>{7, 12}));
  g->GenantsEnSemaine(2, 1, genants);
  EXPECT_EQ(genants, (std::vector<std::uint32_t>{12}));
  g->GenantsEnSemaine(1, 1, genants);
  EXPECT_TRUE(genants.empty());

  TEnsembleCardinal ensemble{99};
  g->GenantsSurDomaine(2, Semaines({3, 40}), ensemble);
  EXPECT_EQ(ensemble.VersTableauDynamique(), (std::vector<std::uint32_t>{7, 12}));
  g->GenantsSurDomaine(2, Semaines({5}), ensemble);
  EXPECT_EQ(ensemble.Nombre(), 0);
  EXPECT_THROW(g->AjouterSemaine(1, 4, 1), EErreurEtendue);
}

TEST(GenantsParPlace, CopiesAreIndependentAndEmptyingKeepsThePlaces) {
  auto g = CreerPossede<TGenantsParPlace>(3);
  g->AjouterSemaine(5, 0, 1);
  g->AjouterSemaine(6, 2, 2);
  auto c = CreerPossede<TGenantsCollectifsParPlace>(1);
  c->Copier(*g);
  ASSERT_EQ(c->NombrePlaces(), 3);
  c->AjouterSemaine(8, 0, 1);
  std::vector<std::uint32_t> genants;
  g->GenantsEnSemaine(0, 1, genants);
  EXPECT_EQ(genants, (std::vector<std::uint32_t>{5}));
  c->GenantsEnSemaine(0, 1, genants);
  EXPECT_EQ(genants, (std::vector<std::uint32_t>{5, 8}));

  g->Vider();
  EXPECT_EQ(g->NombrePlaces(), 3);
  g->GenantsEnSemaine(2, 2, genants);
  EXPECT_TRUE(genants.empty());
  g->CopierPlace(*c, 0);
  g->GenantsEnSemaine(0, 1, genants);
  EXPECT_EQ(genants, (std::vector<std::uint32_t>{5, 8}));
  g->GenantsEnSemaine(2, 2, genants);
  EXPECT_TRUE(genants.empty());  // only the one place was copied
}

TEST(HelpersDomaines, KindConversions) {
  struct Cas {
    std::uint8_t genre, ressource, grille, etendu;
  };
  // Grid kind to resource kind, resource kind to grid kind, extended kind to grid kind.
  for (const Cas& c : {Cas{0, 0, 1, 1}, Cas{1, 0, 2, 2}, Cas{2, 1, 3, 3}, Cas{4, 3, 5, 5}, Cas{5, 4, 0, 6},
                       Cas{6, 0, 0, 0}, Cas{0x81, 0, 0, 0}, Cas{255, 0, 0, 0}}) {
    EXPECT_EQ(GenreGrilleVersGenreRessource(c.genre), c.ressource) << +c.genre;
    EXPECT_EQ(GenreRessourceVersGenreGrille(c.genre), c.grille) << +c.genre;
    EXPECT_EQ(GenreEtenduVersGenreGrille(c.genre), c.etendu) << +c.genre;
  }
  EXPECT_EQ(TMethodesChoixFrequencePlace::EnEntier(0xC1), 0xC1);
  EXPECT_EQ(TMethodesChoixFrequencePlace::DepuisEntier(0x1F2), 0xF2);
  EXPECT_EQ(TMethodesDiagnosticsConseil::DepuisEntier(-1), 0xFF);
  for (std::int32_t code : {0, 3, 4, -1, 258}) EXPECT_EQ(TMethodesChoixFrequencePlace::Normaliser(code), 0);
  EXPECT_EQ(TMethodesChoixFrequencePlace::Normaliser(1), 1);
  EXPECT_EQ(TMethodesChoixFrequencePlace::Normaliser(2), 2);
}

TEST(HelpersDomaines, ExtraireMot) {
  std::int32_t position = 1;
  std::string mot = "x";
  ExtraireMot(";;ab;c", ';', position, mot);
  EXPECT_EQ(mot, "ab");
  EXPECT_EQ(position, 6);
  ExtraireMot(";;ab;c", ';', position, mot);
  EXPECT_EQ(mot, "c");
  EXPECT_EQ(position, 8);
  ExtraireMot(";;ab;c", ';', position, mot);
  EXPECT_EQ(mot, "");
  EXPECT_EQ(position, 8);

  position = 2;
  ExtraireMot("a;;", ';', position, mot);
  EXPECT_EQ(mot, "");
  EXPECT_EQ(position, 4);
  position = -5;
  ExtraireMot("a b", ' ', position, mot);
  EXPECT_EQ(mot, "a");
  EXPECT_EQ(position, 3);
}

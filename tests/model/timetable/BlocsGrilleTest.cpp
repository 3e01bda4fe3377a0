// The card list of a grid: 1-based list with its bounds, cards meeting ranges by period,
// merging, release to the recycling list of the grid context, and taking courses (and a
// father's children) out of their cards.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/OutilsCours.h"
#include "model/courses/Cours.h"
#include "model/timetable/BlocsGrille.h"

using namespace brevanor;

namespace {

struct TBlocEssai : IBloc {
  std::int32_t PlaceBloc = 0, LongueurBloc = 1;
  std::uint8_t PeriodeBloc = 2;
  bool EstReutilisable = false;
  std::set<std::uint32_t> Cours;
  int Liberations = 0;
  std::int32_t Place() const override { return PlaceBloc; }
  std::int32_t Longueur() const override { return LongueurBloc; }
  std::uint8_t Periode() const override { return PeriodeBloc; }
  bool Reutilisable() const override { return EstReutilisable; }
  bool ContientCours(std::uint32_t cours) const override { return Cours.count(cours) != 0; }
  bool RetirerCours(std::uint32_t cours) override { return Cours.erase(cours) != 0 && Cours.empty(); }
  void Liberer() override { ++Liberations; }
};

// The cards outlive the context, whose end frees the recycled ones.
struct TBlocsEssaiStock {
  std::deque<TBlocEssai> Blocs;
  TBlocEssai* Nouveau(std::int32_t place, std::int32_t longueur, std::uint8_t periode, bool reutilisable = false) {
    TBlocEssai& b = Blocs.emplace_back();
    b.PlaceBloc = place;
    b.LongueurBloc = longueur;
    b.PeriodeBloc = periode;
    b.EstReutilisable = reutilisable;
    return &b;
  }
};

std::vector<IBloc*> blocsEssaiContenu(TZoKList& liste) {
  return std::vector<IBloc*>(liste.Liste(), liste.Liste() + liste.Nombre());
}

}  // namespace

TEST(BlocsGrille, ListeDIndicesDepuisUnEtSesBornes) {
  TBlocsEssaiStock stock;
  TZoKList liste;
  IBloc* a = stock.Nouveau(0, 1, 2);
  IBloc* b = stock.Nouveau(1, 1, 2);
  EXPECT_EQ(liste.Ajouter(a), 1);
  EXPECT_EQ(liste.Capacite(), 4);
  EXPECT_EQ(liste.Ajouter(b), 2);
  EXPECT_EQ(liste.Element(2), b);
  EXPECT_THROW((void)liste.Element(0), EListeZoK);
  try {
    (void)liste.Element(3);
    FAIL();
  } catch (const EListeZoK& e) {
    EXPECT_STREQ(e.what(), "Indice de liste hors limites (3)");
  }
  EXPECT_THROW(liste.SetCapacite(1), EListeZoK);
  EXPECT_THROW(liste.SetNombre(-1), EListeZoK);
  EXPECT_THROW(liste.SetCapacite(TZoKList::MaxElements + 1), EListeZoK);
  liste.SetNombre(5);
  EXPECT_EQ(liste.Element(5), nullptr);
  liste.Compacter();
  EXPECT_EQ(blocsEssaiContenu(liste), (std::vector<IBloc*>{a, b}));
  liste.Supprimer(1);
  EXPECT_EQ(blocsEssaiContenu(liste), std::vector<IBloc*>{b});
  liste.Vider();
  // Growth: by 4 up to 8, by 16 above 8, by a quarter above 64.
  std::vector<std::int32_t> capacites;
  for (int i = 0; i < 80; ++i) {
    liste.Ajouter(b);
    if (capacites.empty() || capacites.back() != liste.Capacite()) capacites.push_back(liste.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<std::int32_t>{4, 8, 12, 28, 44, 60, 76, 95}));
  liste.Vider();
  EXPECT_EQ(liste.Nombre(), 0);
  EXPECT_EQ(liste.Capacite(), 0);
}

TEST(BlocsGrille, ChevauchementSelonLesPeriodes) {
  TBlocsEssaiStock stock;
  struct Cas {
    std::uint8_t bloc, periode;
    std::int32_t debut, longueur;
    bool rencontre;
  };
  const Cas cas[] = {
      {2, 0, 4, 2, true},  {2, 1, 4, 2, true},   // a weekly card meets either alternating week
      {0, 1, 4, 2, false}, {1, 0, 4, 2, false},  // the two alternating weeks never meet
      {0, 0, 4, 2, true},  {0, 3, 4, 2, true},  {1, 2, 4, 2, true},
      {2, 2, 6, 2, false}, {2, 2, 1, 3, false},  // ranges touching only
      {2, 2, 5, 1, true},
  };
  for (const Cas& c : cas) {
    const IBloc* bloc = stock.Nouveau(4, 2, c.bloc);
    EXPECT_EQ(BlocChevauche(*bloc, c.debut, c.longueur, c.periode), c.rencontre)
        << int(c.bloc) << " " << int(c.periode) << " " << c.debut << "+" << c.longueur;
  }
}

TEST(BlocsGrille, FusionnerTroisBlocsLesRetireEtCompacte) {
  TBlocsEssaiStock stock;
  TContexteBlocs contexte;
  TZoKList liste;
  TBlocEssai* loin = stock.Nouveau(20, 2, 2);
  TBlocEssai* a = stock.Nouveau(2, 3, 0);
  TBlocEssai* b = stock.Nouveau(4, 4, 1);
  TBlocEssai* fin = stock.Nouveau(30, 1, 2);
  TBlocEssai* c = stock.Nouveau(7, 2, 2);
  for (IBloc* bloc : std::vector<IBloc*>{loin, a, b, fin, c}) liste.Ajouter(bloc);
  std::set<std::int32_t> indices;
  BlocsChevauchant(liste, 3, 5, indices);
  EXPECT_EQ(indices, (std::set<std::int32_t>{2, 3, 5}));
  TPlageBlocs resultat;
  FusionnerBlocs(contexte, 3, 5, liste, resultat);
  EXPECT_EQ(resultat, (TPlageBlocs{2, 7, 2}));
  EXPECT_EQ(blocsEssaiContenu(liste), (std::vector<IBloc*>{loin, fin}));
  for (TBlocEssai* bloc : {a, b, c}) EXPECT_EQ(bloc->Liberations, 1);
  EXPECT_EQ(loin->Liberations + fin->Liberations, 0);
}

TEST(BlocsGrille, LeRecyclageAppartientAuContexteEtGardeSesBlocsReutilisables) {
  TBlocsEssaiStock stock;
  TBlocEssai* reutilisable = stock.Nouveau(0, 1, 2, true);
  TBlocEssai* jetable = stock.Nouveau(1, 1, 2);
  TBlocEssai* autre = stock.Nouveau(2, 1, 2, true);
  {
    TContexteBlocs contexte;
    TZoKList liste;
    liste.Ajouter(reutilisable);
    liste.Ajouter(jetable);
    liste.Ajouter(autre);
    LibererBloc(contexte, 1, liste, false);  // reusable: recycled
    EXPECT_EQ(blocsEssaiContenu(contexte.Recyclage()), std::vector<IBloc*>{reutilisable});
    EXPECT_EQ(reutilisable->Liberations, 0);
    LibererBloc(contexte, 1, liste, false);  // not reusable: freed
    EXPECT_EQ(jetable->Liberations, 1);
    EXPECT_EQ(blocsEssaiContenu(liste), std::vector<IBloc*>{autre});
    // Releasing the recycling list unforced keeps its reusable cards; a card of its own is
    // left in place by LibererBloc.
    LibererBloc(contexte, 1, contexte.Recyclage(), false);
    LibererBlocs(contexte, contexte.Recyclage(), false);
    EXPECT_EQ(blocsEssaiContenu(contexte.Recyclage()), std::vector<IBloc*>{reutilisable});
    LibererBlocs(contexte, liste, false);
    EXPECT_EQ(liste.Nombre(), 0);
    EXPECT_EQ(blocsEssaiContenu(contexte.Recyclage()), (std::vector<IBloc*>{reutilisable, autre}));
    // Forced, a card is freed whatever its flag.
    TZoKList seule;
    TBlocEssai* force = stock.Nouveau(3, 1, 2, true);
    seule.Ajouter(force);
    LibererBlocs(contexte, seule, true);
    EXPECT_EQ(force->Liberations, 1);
    EXPECT_EQ(contexte.Recyclage().Nombre(), 2);
  }
  // The context's end frees the recycled cards, once.
  EXPECT_EQ(reutilisable->Liberations, 1);
  EXPECT_EQ(autre->Liberations, 1);
  EXPECT_EQ(jetable->Liberations, 1);
}

namespace {

class BlocsGrilleCoursEssai : public brevanor::test::BaseCoursEssai {};

}  // namespace

TEST_F(BlocsGrilleCoursEssai, RetirerUnPereRetireSesFilsDeLeursBlocs) {
  TypeCours modelePere = Modele(10, 4);
  modelePere.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(modelePere);
  const std::uint32_t fils = CreerFils(pere, 2);  // places 12..13 of the grid
  ASSERT_NE(fils, 0u);
  ASSERT_EQ(TCours::GetParente(base, pere), PC_CoursPere);
  ASSERT_EQ(TCours::GetCoursFils(base, pere), std::vector<std::uint32_t>{fils});
  EXPECT_EQ(PlaceAbsolueDuCours(base, Lire(fils)), 12);

  TBlocsEssaiStock stock;
  TContexteBlocs contexte;
  TZoKList liste;
  TBlocEssai* blocPere = stock.Nouveau(10, 4, 2);
  blocPere->Cours = {pere, 99};
  TBlocEssai* blocFils = stock.Nouveau(12, 1, 2, true);
  blocFils->Cours = {fils};
  TBlocEssai* ailleurs = stock.Nouveau(40, 1, 2);
  ailleurs->Cours = {fils};
  liste.Ajouter(blocPere);
  liste.Ajouter(blocFils);
  liste.Ajouter(ailleurs);

  std::set<std::int32_t> indices;
  BlocsContenantCoursOuFils(base, pere, liste, indices);
  EXPECT_EQ(indices, (std::set<std::int32_t>{2, 3}));
  std::vector<std::int32_t> enListe{7};
  BlocsDuCoursEnListe(base, fils, liste, enListe);
  EXPECT_EQ(enListe, (std::vector<std::int32_t>{1, 2}));

  TPlageBlocs resultat;
  RetirerCoursDesBlocs(contexte, base, pere, liste, resultat);
  EXPECT_EQ(resultat, (TPlageBlocs{10, 4, 2}));
  EXPECT_FALSE(blocPere->ContientCours(pere));
  EXPECT_TRUE(blocPere->ContientCours(99));
  EXPECT_FALSE(blocFils->ContientCours(fils));
  EXPECT_EQ(blocsEssaiContenu(liste), (std::vector<IBloc*>{blocPere, ailleurs}));  // the empty card released
  EXPECT_EQ(blocsEssaiContenu(contexte.Recyclage()), std::vector<IBloc*>{blocFils});
  EXPECT_TRUE(ailleurs->ContientCours(fils));  // a card away from the course's range is not walked
  // A missing course reads nothing and leaves the list.
  BlocsDuCoursEnListe(base, 9999, liste, enListe);
  EXPECT_TRUE(enListe.empty());
}

namespace {

// A card on the cards' base: its own fields answer IBloc, its handler sets EnTraitement.
struct TBlocCommunEssai : TBlocCommun {
  std::int32_t Place = 0;  // a field of the card's own, beside IBloc's Place()
  int Liberations = 0;
  bool Reutilisable() const override { return false; }
  bool ContientCours(std::uint32_t) const override { return false; }
  bool RetirerCours(std::uint32_t) override { return true; }
  void Liberer() override { ++Liberations; }

 protected:
  std::int32_t PlaceBloc() const override { return Place; }
  std::int32_t LongueurBloc() const override { return 2; }
  std::uint8_t PeriodeBloc() const override { return 1; }
};

}  // namespace

TEST(BlocsGrille, UnBlocRetireSousSonPropreTraitementAttendLeVidageSuivant) {
  TBlocCommunEssai enMain, voisin, autre;
  enMain.Place = 7;
  const IBloc& commeBloc = enMain;
  EXPECT_EQ(commeBloc.Place(), 7);
  EXPECT_EQ(commeBloc.Longueur(), 2);
  EXPECT_EQ(commeBloc.Periode(), 1);
  {
    TContexteBlocs contexte;
    TZoKList journee, ailleurs;
    journee.Ajouter(&enMain);
    journee.Ajouter(&voisin);
    ailleurs.Ajouter(&autre);
    // The card's mouse handler rebuilds its strip: the card waits, its neighbour goes.
    enMain.EnTraitement = 1;
    LibererBlocs(contexte, journee, true);
    EXPECT_EQ(journee.Nombre(), 0);
    EXPECT_EQ(enMain.Liberations, 0);
    EXPECT_EQ(voisin.Liberations, 1);
    EXPECT_EQ(contexte.Differes().Nombre(), 1);
    // Rebuilt twice under the same handler: still not freed.
    LibererBlocs(contexte, journee, false);
    EXPECT_EQ(enMain.Liberations, 0);
    // The handler ends; the card is freed at the next emptying of any list, not before.
    enMain.EnTraitement = 0;
    EXPECT_EQ(enMain.Liberations, 0);
    LibererBlocs(contexte, ailleurs, false);
    EXPECT_EQ(enMain.Liberations, 1);
    EXPECT_EQ(autre.Liberations, 1);
    EXPECT_EQ(contexte.Differes().Nombre(), 0);
    // Taken out of its last course while handled: deferred too, then freed with the context.
    enMain.EnTraitement = 1;
    journee.Ajouter(&enMain);
    LibererBloc(contexte, 1, journee, false);
    EXPECT_EQ(enMain.Liberations, 1);
  }
  EXPECT_EQ(enMain.Liberations, 2);
}

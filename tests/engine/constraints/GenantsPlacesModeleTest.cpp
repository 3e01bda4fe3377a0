#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {

// Courses in the way as plain lists, one a place: a course already at the place takes the
// weeks, a new one goes at the end; no weeks or a place past the last adds nothing.
struct TModeleGenantsPlaces {
  explicit TModeleGenantsPlaces(std::uint32_t places) : Places(places) {}
  void Ajouter(std::uint32_t place, std::uint32_t cours, TMotSemaines semaines) {
    if (place >= Places.size() || semaines == 0) return;
    std::vector<std::pair<std::uint32_t, TMotSemaines>>& v = Places[place];
    const auto g = std::ranges::find(v, cours, &std::pair<std::uint32_t, TMotSemaines>::first);
    if (g != v.end())
      g->second |= semaines;
    else
      v.emplace_back(cours, semaines);
  }
  std::vector<std::vector<std::pair<std::uint32_t, TMotSemaines>>> Places;
};

void genantsModeleComparer(const TGenantsPlaces& g, const TModeleGenantsPlaces& m, const std::string& ou) {
  for (std::uint32_t p = 0; p < m.Places.size(); ++p) {
    std::vector<std::pair<std::uint32_t, TMotSemaines>> lus;
    for (const TGenantsPlaces::TGenant& x : g.DeLaPlace(p)) lus.emplace_back(x.Cours, x.Semaines);
    ASSERT_EQ(lus, m.Places[p]) << ou << " place " << p;
  }
}

}  // namespace

// Random additions (one place, one course or several with repeats, a place that may be empty,
// runs of places up to and
// past the last place, no weeks), emptyings and copies, over courses of small and large
// numbers: every place holds the plain model's courses, weeks and order, and the courses of a
// week read from a place are the model's, ascending.
TEST(GenantsPlacesModele, AjoutsSuitesEtViderCommeDesListesSimples) {
  constexpr std::uint32_t places = 24;
  std::mt19937 alea(9201);
  TGenantsPlaces genants(places), copie(places);
  TModeleGenantsPlaces modele(places), modeleCopie(places);
  const std::uint32_t numeros[] = {1, 2, 3, 7, 11, 12, 13, 40, 41, 900, 5000, 70000};
  const TMotSemaines semaines[] = {MotAnnee, MotSemaine(0), MotSemaine(5), MotSemaine(5) | MotSemaine(40), 0};
  std::vector<std::uint32_t> cours, lus;
  for (int tour = 0; tour < 6000; ++tour) {
    const std::uint32_t choix = alea() % 20;
    const TMotSemaines w = semaines[alea() % 5];
    cours.clear();
    const std::size_t nombreCours = choix < 12 ? 1 : alea() % 5;
    for (std::size_t i = 0; i < nombreCours; ++i) cours.push_back(numeros[alea() % std::size(numeros)]);
    if (choix == 0) {
      genants.Vider();
      modele = TModeleGenantsPlaces(places);
    } else if (choix == 1) {
      copie.Copier(genants);
      modeleCopie = modele;
    } else if (choix == 2) {
      const std::uint32_t p = alea() % (places + 1);
      genants.CopierPlace(copie, p);
      if (p < places) modele.Places[p] = modeleCopie.Places[p];
    } else if (choix < 8) {
      const std::uint32_t p = alea() % (places + 2);
      if (cours.size() == 1 && choix == 4 && p < places && w != 0)
        genants.AjouterSouventVide(p, cours.front(), w);
      else if (cours.size() == 1 && choix % 2 == 0)
        genants.Ajouter(p, cours.front(), w);
      else
        genants.AjouterTous(p, cours, w);
      for (const std::uint32_t c : cours) modele.Ajouter(p, c, w);
    } else {
      const std::uint32_t premier = alea() % (places + 2);
      const std::size_t nombre = alea() % 10;
      genants.AjouterTousSuite(premier, nombre, cours, w);
      for (std::size_t p = premier; p < premier + nombre; ++p)
        for (const std::uint32_t c : cours) modele.Ajouter(static_cast<std::uint32_t>(p), c, w);
    }
    genantsModeleComparer(genants, modele, "tour " + std::to_string(tour));
    if (choix == 1) genantsModeleComparer(copie, modeleCopie, "copy " + std::to_string(tour));
    const std::uint32_t p = alea() % places;
    const std::int32_t semaine = alea() % 2 == 0 ? 5 : 40;
    genants.DeLaSemaine(p, semaine, lus);
    std::vector<std::uint32_t> attendus;
    for (const auto& [c, s] : modele.Places[p])
      if (MotContient(s, semaine)) attendus.push_back(c);
    std::ranges::sort(attendus);
    ASSERT_EQ(lus, attendus) << "tour " << tour << " place " << p;
  }
}

// The same course added again over a run that overlaps the places it is at, after other
// courses came there: the places it was at keep its place in their list and take the new
// weeks, the other places take it at the end.
TEST(GenantsPlacesModele, CoursAjouteDeuxFoisJointSesSemaines) {
  TGenantsPlaces genants(8);
  const std::uint32_t a = 12, b = 3;
  genants.AjouterTousSuite(1, 3, std::span<const std::uint32_t>(&a, 1), MotSemaine(1));
  genants.AjouterTousSuite(2, 4, std::span<const std::uint32_t>(&b, 1), MotSemaine(2));
  genants.AjouterTousSuite(2, 4, std::span<const std::uint32_t>(&a, 1), MotSemaine(3));
  genants.Ajouter(1, a, MotSemaine(4));
  const auto liste = [&](std::uint32_t p) {
    std::vector<std::pair<std::uint32_t, TMotSemaines>> r;
    for (const TGenantsPlaces::TGenant& g : genants.DeLaPlace(p)) r.emplace_back(g.Cours, g.Semaines);
    return r;
  };
  using V = std::vector<std::pair<std::uint32_t, TMotSemaines>>;
  EXPECT_EQ(liste(0), V{});
  EXPECT_EQ(liste(1), (V{{a, MotSemaine(1) | MotSemaine(4)}}));
  EXPECT_EQ(liste(2), (V{{a, MotSemaine(1) | MotSemaine(3)}, {b, MotSemaine(2)}}));
  EXPECT_EQ(liste(3), (V{{a, MotSemaine(1) | MotSemaine(3)}, {b, MotSemaine(2)}}));
  EXPECT_EQ(liste(4), (V{{b, MotSemaine(2)}, {a, MotSemaine(3)}}));
  EXPECT_EQ(liste(5), (V{{b, MotSemaine(2)}, {a, MotSemaine(3)}}));
  EXPECT_EQ(liste(6), V{});
  // Emptied, the course goes in again as new.
  genants.Vider();
  genants.AjouterTousSuite(3, 2, std::span<const std::uint32_t>(&a, 1), MotSemaine(6));
  EXPECT_EQ(liste(2), V{});
  EXPECT_EQ(liste(3), (V{{a, MotSemaine(6)}}));
  EXPECT_EQ(liste(4), (V{{a, MotSemaine(6)}}));
}

// Runs of several courses over places some of which are empty (courses all different, then
// with a repeat): each place met empty is listed as touched, so that an emptying clears every
// place and a copy takes every place; an empty place taken in line by the adding of one course
// is listed too, and a place holding courses joins its weeks or takes it at the end.
TEST(GenantsPlacesModele, SuitesDeCoursListentLeursPlacesVides) {
  constexpr std::uint32_t places = 10;
  TGenantsPlaces genants(places), copie(places);
  TModeleGenantsPlaces modele(places);
  const std::vector<std::uint32_t> distincts{4, 9, 2}, repetes{9, 5, 9};
  const auto ajouterSuite = [&](std::uint32_t premier, std::size_t nombre, const std::vector<std::uint32_t>& cours,
                                TMotSemaines w) {
    genants.AjouterTousSuite(premier, nombre, cours, w);
    for (std::size_t p = premier; p < std::min<std::size_t>(premier + nombre, places); ++p)
      for (const std::uint32_t c : cours) modele.Ajouter(static_cast<std::uint32_t>(p), c, w);
  };
  for (int tour = 0; tour < 2; ++tour) {
    const std::string ou = "round " + std::to_string(tour);
    genants.AjouterSouventVide(3, 9, MotSemaine(1));
    modele.Ajouter(3, 9, MotSemaine(1));
    genants.AjouterSouventVide(3, 7, MotSemaine(2));
    modele.Ajouter(3, 7, MotSemaine(2));
    ajouterSuite(2, 3, distincts, MotSemaine(3));
    ajouterSuite(0, 7, repetes, MotSemaine(4));
    ajouterSuite(6, 9, distincts, MotSemaine(5));
    genants.AjouterSouventVide(3, 9, MotSemaine(6));
    modele.Ajouter(3, 9, MotSemaine(6));
    genantsModeleComparer(genants, modele, ou);
    copie.Copier(genants);
    genantsModeleComparer(copie, modele, ou + " copy");
    genants.Vider();
    genantsModeleComparer(genants, TModeleGenantsPlaces(places), ou + " emptied");
    modele = TModeleGenantsPlaces(places);
  }
}

// A run of two courses, then of three, over places in every state a place's list can be in
// (empty, beginning with the run's courses in their order and holding them alone, with more or
// past its room, with fewer of them, the first two the other way, one of them, one of them
// then another, others only, past its room without them), the run reaching past the last
// place; then the same courses again over the run's places and others, the first two the other
// way, and a run of one course twice; then emptied, and again where a place's room still
// begins with the run's courses but the place holds fewer: every place holds the plain model's
// courses, weeks and order, and the places the runs left non empty are emptied and copied.
TEST(GenantsPlacesModele, SuiteDeDeuxOuTroisCoursSelonCeQueTientChaquePlace) {
  const std::uint32_t a = 8, b = 3, c = 20, d = 5, e = 70000;
  using V = std::vector<std::uint32_t>;
  const std::vector<V> etats{{},     {a, b}, {a, b, c}, {a, b, c, d}, {a, b, c, d, e},
                             {b, a}, {a},    {b},       {a, c},       {c, b},
                             {c},    {a, b, d},         {c, d, e, a, b},        {c, d, e, 7, 9}};
  const auto places = static_cast<std::uint32_t>(etats.size());
  for (const V& run : {V{a, b}, V{a, b, c}}) {
    const std::string ou = std::to_string(run.size()) + " courses";
    TGenantsPlaces genants(places), copie(places);
    TModeleGenantsPlaces modele(places);
    for (std::uint32_t p = 0; p < places; ++p)
      for (const std::uint32_t x : etats[p]) {
        genants.Ajouter(p, x, MotSemaine(1));
        modele.Ajouter(p, x, MotSemaine(1));
      }
    const auto suite = [&](std::uint32_t premier, std::size_t nombre, const V& cours, TMotSemaines w) {
      genants.AjouterTousSuite(premier, nombre, cours, w);
      for (std::size_t p = premier; p < std::min<std::size_t>(premier + nombre, places); ++p)
        for (const std::uint32_t x : cours) modele.Ajouter(static_cast<std::uint32_t>(p), x, w);
    };
    suite(0, places + 3, run, MotSemaine(2) | MotSemaine(9));
    genantsModeleComparer(genants, modele, ou);
    V autre = run;
    std::swap(autre[0], autre[1]);
    suite(1, 6, run, MotSemaine(3));
    suite(4, 4, autre, MotSemaine(4));
    suite(2, 5, {c, c}, MotSemaine(5));
    genantsModeleComparer(genants, modele, ou + ", again");
    copie.Copier(genants);
    genantsModeleComparer(copie, modele, ou + ", copy");
    genants.Vider();
    modele = TModeleGenantsPlaces(places);
    genantsModeleComparer(genants, modele, ou + ", emptied");
    // Emptied places whose rooms still begin with the run's courses, given fewer of them.
    for (const std::uint32_t p : {1u, 2u, 3u, 6u}) {
      genants.Ajouter(p, p == 6 ? b : a, MotSemaine(7));
      modele.Ajouter(p, p == 6 ? b : a, MotSemaine(7));
    }
    genants.Ajouter(3, b, MotSemaine(8));
    modele.Ajouter(3, b, MotSemaine(8));
    suite(0, places, run, MotSemaine(6));
    genantsModeleComparer(genants, modele, ou + ", emptied, then the run");
  }
}

// The courses of a week read from a place: those whose weeks hold it, ascending whatever the
// order they came in (a greater one first, then smaller and greater ones, a repeat joining its
// weeks), none in a week outside the word (below 0, 56 and beyond, even with every bit of the
// word set), at an empty place or past the last one, the list read before always emptied.
TEST(GenantsPlacesModele, CoursDUneSemaineCroissantsEtRienHorsDuMot) {
  TGenantsPlaces genants(3);
  const TMotSemaines tout = ~TMotSemaines{0};
  genants.Ajouter(0, 30, MotSemaine(1) | MotSemaine(5));
  genants.Ajouter(0, 7, MotSemaine(5));
  genants.Ajouter(0, 19, tout);
  genants.Ajouter(0, 2, MotSemaine(0) | MotSemaine(5));
  genants.Ajouter(0, 7, MotSemaine(55));
  genants.Ajouter(0, 40, MotSemaine(5) | MotSemaine(55));
  genants.Ajouter(2, 9, MotSemaine(3));
  genants.Ajouter(2, 11, MotSemaine(3));
  using V = std::vector<std::uint32_t>;
  const struct {
    std::uint32_t Place;
    std::int32_t Semaine;
    V Attendus;
  } cas[] = {
      {0, 0, {2, 19}},        {0, 1, {19, 30}},  {0, 5, {2, 7, 19, 30, 40}}, {0, 55, {7, 19, 40}},
      {0, 3, {19}},           {0, 56, {}},       {0, 60, {}},                {0, 63, {}},
      {0, 64, {}},            {0, -1, {}},       {0, 1000, {}},              {1, 5, {}},
      {2, 3, {9, 11}},        {2, 4, {}},        {3, 5, {}},                 {40, 5, {}},
  };
  for (const auto& c : cas) {
    V lus{99, 98};
    genants.DeLaSemaine(c.Place, c.Semaine, lus);
    EXPECT_EQ(lus, c.Attendus) << "place " << c.Place << " week " << c.Semaine;
  }
}

// Emptied with few places listed (one by one) and with many (the whole table walked), each
// count of listed places from none to all of a grid of 13, the places taken from the last one
// down and then every other one: every place is empty after, a place of the last filling
// takes a course as new, and a copy made after one more addition holds that place alone (the
// list of places was emptied as well).
TEST(GenantsPlacesModele, ViderPeuOuBeaucoupDePlacesLesVideToutes) {
  constexpr std::uint32_t places = 13;
  TGenantsPlaces genants(places), copie(places);
  const std::uint32_t cours[] = {8, 3};
  for (const bool espacees : {false, true})
    for (std::uint32_t n = 0; n <= places; ++n) {
      const std::string ou = (espacees ? "every other, " : "from the last, ") + std::to_string(n) + " places";
      std::vector<std::uint32_t> remplies;
      for (std::uint32_t i = 0; i < n; ++i)
        remplies.push_back(espacees ? (2 * i) % places : places - 1 - i);
      for (const std::uint32_t p : remplies) {
        genants.Ajouter(p, 5, MotSemaine(p % 3));
        if (p % 2 == 0) genants.AjouterTous(p, cours, MotSemaine(7));
      }
      genants.Vider();
      for (std::uint32_t p = 0; p < places; ++p) ASSERT_TRUE(genants.DeLaPlace(p).empty()) << ou << " place " << p;
      const std::uint32_t p = remplies.empty() ? 0 : remplies.back();
      genants.Ajouter(p, 9, MotSemaine(2));
      copie.Copier(genants);
      for (std::uint32_t q = 0; q < places; ++q) {
        const std::span<const TGenantsPlaces::TGenant> lus = copie.DeLaPlace(q);
        ASSERT_EQ(lus.size(), q == p ? 1u : 0u) << ou << " place " << q;
        if (q == p) EXPECT_EQ(lus.front().Cours, 9u) << ou;
      }
      genants.Vider();
    }
}

// Runs of several courses where most places are empty: two to nine courses (all different, up
// to and past the eight given to an empty place as one block, then with a repeat), over runs
// that meet places already holding some of them (one of the run's courses, another course,
// the run's courses in their order), filled, emptied and filled again so that the emptied
// places keep their room: each place holds the plain model's courses, weeks and order.
TEST(GenantsPlacesModele, SuitesDePlacesVidesCommeCoursParCours) {
  constexpr std::uint32_t places = 16;
  TGenantsPlaces genants(places);
  using L = std::vector<std::uint32_t>;
  const L listes[] = {{4, 9},
                      {9, 4},
                      {3, 1, 4, 15, 9, 2, 6, 5},
                      {3, 1, 4, 15, 9, 2, 6, 5, 8},
                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                      {4, 9, 4},
                      {7, 3, 5, 2, 11, 13, 17, 19, 3}};
  for (const L& cours : listes)
    for (int tour = 0; tour < 3; ++tour) {
      TModeleGenantsPlaces modele(places);
      const std::string ou = std::to_string(cours.size()) + " courses, round " + std::to_string(tour);
      // What the places hold before the run: a course of the run, another, the run's own.
      genants.Ajouter(2, cours.back(), MotSemaine(1));
      modele.Ajouter(2, cours.back(), MotSemaine(1));
      genants.Ajouter(5, 70, MotSemaine(2));
      modele.Ajouter(5, 70, MotSemaine(2));
      genants.AjouterTous(9, cours, MotSemaine(3));
      for (const std::uint32_t c : cours) modele.Ajouter(9, c, MotSemaine(3));
      const TMotSemaines w = tour == 1 ? MotAnnee : MotSemaine(4) | MotSemaine(7 + tour);
      genants.AjouterTousSuite(0, places + 3, cours, w);
      for (std::uint32_t p = 0; p < places; ++p)
        for (const std::uint32_t c : cours) modele.Ajouter(p, c, w);
      genants.AjouterTousSuite(6, 4, cours, MotSemaine(20));
      for (std::uint32_t p = 6; p < 10; ++p)
        for (const std::uint32_t c : cours) modele.Ajouter(p, c, MotSemaine(20));
      genantsModeleComparer(genants, modele, ou);
      genants.Vider();
    }
}

// A place given from none to three more courses than its room in the shared table holds, by each
// way of adding (one by one, a list at one place, a run of places, a run of one course each time),
// between two places that hold courses of their own: the place and its neighbours hold the plain
// model's lists; emptied and filled again with one course fewer, a place that held its courses in
// a list of its own reads the new ones alone, within its room or past it; a copy into an object
// holding other courses, and one place's copy back into an emptied one, read the same.
TEST(GenantsPlacesModele, PlaceAuDelaDeSaPlaceDansLaTableCommeDesListesSimples) {
  constexpr std::uint32_t places = 5, p = 2;
  const std::uint32_t numeros[] = {40, 7, 19, 3, 26};
  for (std::uint32_t n = 0; n <= TGenantsPlaces::EnLigne + 3; ++n)
    for (int facon = 0; facon < 4; ++facon) {
      const std::string ou = std::to_string(n) + " courses, way " + std::to_string(facon);
      TGenantsPlaces genants(places), copie(places);
      TModeleGenantsPlaces modele(places);
      const auto voisins = [&](std::uint32_t c) {
        for (const std::uint32_t q : {p - 1, p + 1}) {
          genants.Ajouter(q, c + q, MotSemaine(9));
          modele.Ajouter(q, c + q, MotSemaine(9));
        }
      };
      const auto remplir = [&](std::uint32_t nombre, std::uint32_t decalage) {
        std::vector<std::uint32_t> cours;
        for (std::uint32_t i = 0; i < nombre; ++i) cours.push_back(numeros[i % 5] + 100 * (i / 5) + decalage);
        const TMotSemaines w = MotSemaine(static_cast<std::int32_t>(1 + decalage));
        if (facon == 0)
          for (const std::uint32_t c : cours) genants.Ajouter(p, c, w);
        else if (facon == 1)
          genants.AjouterTous(p, cours, w);
        else if (facon == 2)
          genants.AjouterTousSuite(p, 1, cours, w);
        else
          for (const std::uint32_t c : cours) genants.AjouterTousSuite(p, 1, std::span<const std::uint32_t>(&c, 1), w);
        for (const std::uint32_t c : cours) modele.Ajouter(p, c, w);
        // Given again, each course joins its weeks where it stands.
        if (!cours.empty()) {
          genants.Ajouter(p, cours.front(), MotSemaine(30));
          genants.AjouterTous(p, std::span<const std::uint32_t>(&cours.back(), 1), MotSemaine(31));
          modele.Ajouter(p, cours.front(), MotSemaine(30));
          modele.Ajouter(p, cours.back(), MotSemaine(31));
        }
      };
      voisins(1000);
      remplir(n, 0);
      voisins(2000);
      genantsModeleComparer(genants, modele, ou);
      copie.Ajouter(p, 555, MotSemaine(2));
      copie.AjouterTous(p + 1, std::vector<std::uint32_t>{1, 2, 3, 4}, MotSemaine(3));
      copie.Copier(genants);
      genantsModeleComparer(copie, modele, ou + ", copy");
      genants.Vider();
      modele = TModeleGenantsPlaces(places);
      remplir(n == 0 ? 0 : n - 1, 1);
      genantsModeleComparer(genants, modele, ou + ", filled again");
      copie.Vider();
      copie.CopierPlace(genants, p);
      genantsModeleComparer(copie, modele, ou + ", place copied");
      genants.CopierPlace(TGenantsPlaces(places), p);
      ASSERT_TRUE(genants.DeLaPlace(p).empty()) << ou;
      genants.Vider();
      genants.Ajouter(p, 8, MotSemaine(4));
      ASSERT_EQ(genants.DeLaPlace(p).size(), 1U) << ou;
    }
}

// Runs of two to four different courses over places that already hold some: the run's courses
// in its order (alone or followed by another), in another order, fewer of them, all but the last
// with another in its stead, the same past a first other course, more courses than a room holds,
// and places emptied after holding the run's courses or others (their room keeps what it held
// past the count): every place holds the plain model's courses, weeks and order, after the run,
// after one course more at each place and after a second run.
TEST(GenantsPlacesModele, SuitesSurPlacesQuiTiennentDejaLeursCours) {
  using L = std::vector<std::uint32_t>;
  const L suites[] = {{5, 9}, {5, 9, 2}, {5, 9, 2, 7}, {2, 5}};
  for (const L& cours : suites) {
    // A room held full by the first of the run's courses and others before the run.
    L plein{cours[0]};
    for (std::uint32_t c = 60; plein.size() < TGenantsPlaces::EnLigne; ++c) plein.push_back(c);
    const L avant[] = {cours,
                       {cours[0], cours[1], 60},
                       {cours[1], cours[0]},
                       {cours[0]},
                       {cours[0], 61},
                       {60, cours[0], cours[1]},
                       {cours[0], cours[1], 60, 61, 62},
                       {60, 61, 62, 63},
                       plein,
                       {}};
    const auto places = static_cast<std::uint32_t>(std::size(avant) + 2);
    TGenantsPlaces genants(places);
    TModeleGenantsPlaces modele(places);
    const std::string ou = std::to_string(cours.size()) + " courses from " + std::to_string(cours[0]);
    // A first filling with the run's courses, emptied: each room keeps them past a count of 0.
    for (std::uint32_t p = 0; p < places; ++p) genants.AjouterTous(p, cours, MotAnnee);
    genants.Vider();
    for (std::uint32_t p = 0; p < std::size(avant); ++p)
      for (const std::uint32_t c : avant[p]) {
        genants.Ajouter(p + 1, c, MotSemaine(static_cast<std::int32_t>(1 + c % 40)));
        modele.Ajouter(p + 1, c, MotSemaine(static_cast<std::int32_t>(1 + c % 40)));
      }
    const auto suite = [&](std::uint32_t premier, std::size_t nombre, TMotSemaines w) {
      genants.AjouterTousSuite(premier, nombre, cours, w);
      for (std::size_t p = premier; p < premier + nombre; ++p)
        for (const std::uint32_t c : cours) modele.Ajouter(static_cast<std::uint32_t>(p), c, w);
    };
    suite(0, places, MotSemaine(44) | MotSemaine(45));
    genantsModeleComparer(genants, modele, ou + ", run");
    for (std::uint32_t p = 0; p < places; ++p) {
      genants.Ajouter(p, 70 + p % 3, MotSemaine(46));
      modele.Ajouter(p, 70 + p % 3, MotSemaine(46));
    }
    genantsModeleComparer(genants, modele, ou + ", one more");
    suite(2, places, MotSemaine(47));
    genantsModeleComparer(genants, modele, ou + ", second run");
    genants.Vider();
    for (std::uint32_t p = 0; p < places; ++p) ASSERT_TRUE(genants.DeLaPlace(p).empty()) << ou << " place " << p;
  }
}

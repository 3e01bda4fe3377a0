// The placement primitives through the timetable orders of a base with the engine installed:
// the collisions that refuse a place and those that are broken, un-placing, fathers and their
// children, splitting along the weeks asked, the derived counters and the stamps.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "core/services/Resultat.h"
#include "engine/placement/OutilsPlacement.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/placement/StatistiquesRessources.h"
#include "engine/search/EtatCalcul.h"
#include "model/OutilsFusion.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
using TDH = TypeDomaineHebdomadaire;
}  // namespace

TEST_F(PlacementEssai, UnCoursSePlaceEtSeDepose) {
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  const TypeRefusPlacement refus = Placer(c, 3);
  EXPECT_FALSE(TEmploiDuTemps::EstRefuse(refus));
  EXPECT_TRUE(refus.CoursGenants.empty());
  TypeCours lu = Lire(c);
  EXPECT_EQ(lu.Etat, EC_Pose);
  EXPECT_EQ(lu.Place, 3u);
  EXPECT_EQ(lu.DomaineCours, TDH::AnneeEntiere());
  Deposer(c);
  lu = Lire(c);
  EXPECT_EQ(lu.Etat, EC_NonPlace);
  EXPECT_EQ(lu.Place, NonPlace());
  EXPECT_TRUE(lu.DomaineCours.EstVide());
}

// A course whose record cannot be written (its subject gone) is not placed: the placement
// fails with the record's error and leaves every table as it was.
TEST_F(PlacementEssai, UnCoursQuiNePeutSEcrireNEstPasPlace) {
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  TypeCours a = Lire(c);
  a.Matiere = 0;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_THROW((void)Placer(c, 3), EResultat);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Lire(c).Etat, EC_NonPlace);
}

// Each case: a course already there (its resource, place, week kind, state), the course
// placed (place, duration, week kind, by hand or by the engine, the preference on locked
// courses), and what comes out.
TEST_F(PlacementEssai, LesCollisionsRefusentOuDeplacent) {
  struct Cas {
    const char* Nom;
    std::uint8_t GenreAutre;  // 255: no other course
    std::uint32_t PlaceAutre;
    std::uint8_t PeriodeAutre, EtatAutre;
    std::uint32_t Place, Duree;
    std::uint8_t Periode, Options;
    bool NePasDepositionner;
    bool Refuse;
    std::uint16_t Raison;  // exactly
    bool AutreDeplace;
  } const cas[] = {
      {"fin de jour", 255, 0, 0, 0, 9, 2, PS_SemaineAB, OPB_ALaMain, false, true, GS_FinDeJour, false},
      {"hors grille", 255, 0, 0, 0, 19, 2, PS_SemaineAB, OPB_ALaMain, false, true, GS_FinDeJour, false},
      {"dernier pas", 255, 0, 0, 0, 9, 1, PS_SemaineAB, OPB_ALaMain, false, false, 0, false},
      {"professeur", GenreProfesseur, 4, PS_SemaineAB, EC_Pose, 3, 2, PS_SemaineAB, OPB_ALaMain, false, false,
       GS_Collision | GS_PlaceNormalement, true},
      {"partie de la classe", GenrePartieDeClasse, 3, PS_SemaineAB, EC_Pose, 3, 1, PS_SemaineAB, OPB_ALaMain, false,
       false, GS_Collision | GS_PlaceNormalement, true},
      {"sans chevauchement", GenreProfesseur, 5, PS_SemaineAB, EC_Pose, 3, 2, PS_SemaineAB, OPB_ALaMain, false, false,
       0, false},
      {"autre quinzaine", GenreProfesseur, 3, PS_SemaineA, EC_Pose, 3, 2, PS_SemaineB, OPB_ALaMain, false, false, 0,
       false},
      {"impose a la main", GenreProfesseur, 3, PS_SemaineAB, EC_Impose, 3, 2, PS_SemaineAB, OPB_ALaMain, false, false,
       GS_Collision | GS_PlaceNormalement | GS_Impose, true},
      {"impose sous la preference", GenreProfesseur, 3, PS_SemaineAB, EC_Impose, 3, 2, PS_SemaineAB, OPB_ALaMain, true,
       true, GS_Impose, false},
      {"impose par le moteur", GenreProfesseur, 3, PS_SemaineAB, EC_Impose, 3, 2, PS_SemaineAB, 0, false, true,
       GS_Impose, false},
      {"toujours pose par le moteur", GenreProfesseur, 3, PS_SemaineAB, EC_ToujoursPose, 3, 2, PS_SemaineAB, 0, false,
       true, GS_ToujoursPose, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    Moteur().NePasDepositionnerCoursVerrouilles = k.NePasDepositionner;
    const std::uint32_t c = Cours(k.Duree, {{GenreProfesseur, prof}, {GenreClasse, classe}});
    std::uint32_t autre = 0;
    if (k.GenreAutre != 255) {
      autre = Cours(2, {{k.GenreAutre, k.GenreAutre == GenreProfesseur ? prof : partie}});
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(autre, k.PlaceAutre, k.PeriodeAutre)));
      Etat(autre, k.EtatAutre);
    }
    const TypeRefusPlacement refus = Placer(c, k.Place, k.Periode, TDH::AnneeEntiere(), k.Options);
    EXPECT_EQ(TEmploiDuTemps::EstRefuse(refus), k.Refuse);
    if (k.Refuse) {
      EXPECT_TRUE(refus.CoursGenants.empty());
      EXPECT_EQ(refus.Raison & k.Raison, k.Raison);
      EXPECT_EQ(Lire(c).Etat, EC_NonPlace);
    } else {
      EXPECT_EQ(refus.Raison, k.Raison);
      EXPECT_EQ(Lire(c).Etat, EC_Pose);
      EXPECT_EQ(Lire(c).Place, k.Place);
    }
    if (autre != 0) {
      EXPECT_EQ(refus.CoursGenants, k.AutreDeplace ? std::vector<std::uint32_t>{autre} : std::vector<std::uint32_t>{});
      EXPECT_EQ(Lire(autre).Etat == EC_NonPlace, k.AutreDeplace);
      Etat(autre, EC_Pose);
      Deposer(autre);
    }
    Deposer(c);
  }
}

TEST_F(PlacementEssai, UnCoursDeQuinzaineIndeciseEstAccepteSansTest) {
  const std::uint32_t autre = Cours(2, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(autre, 3)));
  Etat(autre, EC_Impose);
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  TPrimitivesPlacement primitives(contexte, 0);
  TypeRefusPlacement refus;
  EXPECT_TRUE(primitives.TesterPlacement(c, 3, 2, PS_SemaineQ, MotAnnee, OPP_Moteur, refus));
  EXPECT_EQ(refus, TypeRefusPlacement{});
  EXPECT_EQ(Lire(autre).Etat, EC_Impose);
  EXPECT_FALSE(primitives.TesterPlacement(c, 3, 2, PS_SemaineAB, MotAnnee, OPP_Moteur, refus));
}

// A normal teaching course written past the grid's end (at 25, the grid's 20 places) is held
// to the no-place, the grid's end, as the primitives read it of the base: a test of the grid's
// first and last places, by the engine and by hand, meets it nowhere and leaves it placed;
// written at the last place, it is met there.
TEST_F(PlacementEssai, UnCoursAuDelaDeLaGrilleNeGeneAucunePlaceDeLaGrille) {
  ASSERT_EQ(NonPlace(), 20u);
  const std::uint32_t autre = Cours(2, {{GenreProfesseur, prof}});
  TypeCours a = Lire(autre);
  a.Place = 25;
  a.Etat = EC_Pose;
  a.DomaineCours = TDH::AnneeEntiere();
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), autre, &a));
  const std::uint32_t c = Cours(1, {{GenreProfesseur, prof}});
  for (const std::uint8_t options : {std::uint8_t{OPP_Moteur}, std::uint8_t{0}})
    for (const std::uint32_t place : {0u, 19u}) {
      SCOPED_TRACE(testing::Message() << "options " << int{options} << ", place " << place);
      TPrimitivesPlacement primitives(contexte, 0);
      TypeRefusPlacement refus;
      EXPECT_TRUE(primitives.TesterPlacement(c, place, 1, PS_SemaineAB, MotAnnee, options, refus));
      EXPECT_EQ(refus.Raison, std::uint16_t{0});
      EXPECT_TRUE(refus.CoursGenants.empty());
      EXPECT_EQ(Lire(autre).Etat, EC_Pose);
    }
  a.Place = 19;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), autre, &a));
  TPrimitivesPlacement primitives(contexte, 0);
  TypeRefusPlacement refus;
  EXPECT_TRUE(primitives.TesterPlacement(c, 19, 1, PS_SemaineAB, MotAnnee, OPP_Moteur, refus));
  EXPECT_EQ(refus.Raison, std::uint16_t{GS_Collision | GS_PlaceNormalement});
  EXPECT_EQ(refus.CoursGenants, std::vector<std::uint32_t>{autre});
}

TEST_F(PlacementEssai, DeposerUnCoursDeSemaineALeLaisseEnQuinzaineIndecise) {
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3, PS_SemaineA)));
  TypeCours lu = Lire(c);
  EXPECT_EQ(lu.Periode, PS_SemaineA);
  EXPECT_EQ(lu.ChoixSemaine & 1, 1);
  Deposer(c);
  lu = Lire(c);
  EXPECT_EQ(lu.ChoixSemaine, 1);
  EXPECT_EQ(lu.Periode, PS_SemaineQ);
  EXPECT_EQ(lu.Place, NonPlace());
  EXPECT_EQ(lu.Etat, EC_NonPlace);
}

TEST_F(PlacementEssai, UnPereEmporteSesFils) {
  TypeCours m = Modele(NonPlace(), 3);
  m.Etat = EC_NonPlace;
  m.DomaineCours = {};
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  TypeCours f = Modele(0, 1);
  f.Etat = EC_NonPlace;
  f.DomaineCours = {};
  f.Parente = PC_CoursFils;
  f.CoursPere = pere;
  const std::uint32_t fils1 = CreerCours(f);
  f.Place = 2;
  const std::uint32_t fils2 = CreerCours(f);
  AjouterRelation(fils1, GenreProfesseur, prof);
  AjouterRelation(fils2, GenreProfesseur, prof2);
  // A course of the second child's teacher at the father's place + 2 is in the way.
  const std::uint32_t autre = Cours(1, {{GenreProfesseur, prof2}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(autre, 5)));

  const TypeRefusPlacement refus = Placer(pere, 3);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus));
  EXPECT_EQ(refus.CoursGenants, std::vector<std::uint32_t>{autre});
  EXPECT_EQ(Lire(autre).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(pere).Etat, EC_Pose);
  for (const auto& [fils, relative] : {std::pair{fils1, 0u}, std::pair{fils2, 2u}}) {
    const TypeCours lu = Lire(fils);
    EXPECT_EQ(lu.Etat, EC_Pose) << fils;
    EXPECT_EQ(lu.Place, relative) << fils;
    EXPECT_EQ(TCours::GetPlaceDe(base, lu), 3 + relative) << fils;
    EXPECT_EQ(lu.DomaineCours, TDH::AnneeEntiere()) << fils;
  }
  // The father's own children never collide with it when it moves.
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(pere, 4)));
  EXPECT_EQ(TCours::GetPlaceDe(base, Lire(fils2)), 6u);
  Deposer(pere);
  EXPECT_EQ(Lire(fils1).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(fils2).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(pere).Etat, EC_NonPlace);
}

TEST_F(PlacementEssai, PlacerSurUnePartieDesSemainesFractionneLeCours) {
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  const auto nombre = [&] {
    std::uint32_t n = 0;
    TCours::PourChaque(base, 0, [&](std::uint32_t) { return ++n, false; });
    return n;
  };
  const std::uint32_t avant = nombre();
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3, PS_SemaineAB, Semaines(1, 26))));
  ASSERT_EQ(nombre(), avant + 1);
  TypeCours lu = Lire(c);
  EXPECT_EQ(lu.DomainePotentiel, Semaines(1, 26));
  EXPECT_EQ(lu.DomaineCours, Semaines(1, 26));
  EXPECT_EQ(lu.Etat, EC_Pose);
  std::uint32_t copie = 0;
  TCours::PourChaque(base, 0, [&](std::uint32_t n) {
    if (n != c && Lire(n).IdentifiantCours == lu.IdentifiantCours) copie = n;
    return false;
  });
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Lire(copie).DomainePotentiel, Semaines(27, 52));
  EXPECT_EQ(Lire(copie).Etat, EC_NonPlace);
}

TEST_F(PlacementEssai, LesCompteursSuiventLesPlacements) {
  // A failed neighbour loses its reason; the weekly occupancy never goes below 0; the stamps
  // of a collection are written once per course with the union of its weeks.
  const std::uint32_t echoue = Cours(1, {{GenreClasse, classe}});
  TypeCours e = Lire(echoue);
  e.Etat = EC_EnEchec;
  e.RaisonEchec = 5;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), echoue, &e));
  const std::uint32_t deja = Cours(2, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(deja, 12)));
  EXPECT_EQ(Lire(echoue).RaisonEchec, 0);

  TOccupationHebdomadaireMoteur occupation;
  Moteur().OccupationHebdomadaire = &occupation;
  std::map<std::uint32_t, TDH> marques;
  Moteur().MarquerModifications = [&](std::uint32_t cours, const TDH& w) {
    EXPECT_EQ(marques.count(cours), 0u);
    marques[cours] = w;
  };
  Deposer(deja);
  EXPECT_EQ(occupation.Heures(GenreMoteurClasse, classe, 1), 0u);
  marques.clear();
  const std::uint32_t c = Cours(2, {{GenreClasse, classe}});
  TPrimitivesPlacement primitives(contexte, 0);
  const bool ouverte = primitives.DebuterTraceModifications();
  EXPECT_TRUE(ouverte);
  EXPECT_FALSE(primitives.DebuterTraceModifications());
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3, PS_SemaineAB, Semaines(1, 52))));
  EXPECT_EQ(occupation.Heures(GenreMoteurClasse, classe, 1), 2u);
  Deposer(c, Semaines(1, 52));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 4)));
  EXPECT_TRUE(marques.empty());
  primitives.TerminerTraceModifications(false);
  EXPECT_TRUE(marques.empty());
  primitives.TerminerTraceModifications(ouverte);
  EXPECT_EQ(marques.size(), 1u);
  EXPECT_EQ(marques[c], TDH::AnneeEntiere());
  Moteur().OccupationHebdomadaire = nullptr;
  Moteur().MarquerModifications = nullptr;
}

// A course that moves drops the statistics of its resources on the moved weeks, at once
// outside a collection and when a collection closes; the other resources keep theirs.
TEST_F(PlacementEssai, UnCoursDeplaceOublieLesStatistiquesDeSesRessources) {
  const std::uint32_t c = Cours(1, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  TStatistiquesMoteur& stats = EtatCalcul(contexte, 0).Statistiques;
  stats.CreerStatistiques();
  TAssociationRessourceStats& globales = *stats.Globales();
  const auto remplir = [&] {
    TypeStatistiquesRessource s;
    s.Nombre = 3;
    for (std::uint32_t r : {prof, prof2}) globales.Ecrire(GenreMoteurProfesseur, r, s);
    globales.Ecrire(GenreMoteurClasse, classe, s);
    globales.Ecrire(GenreMoteurPartie, partie, s);
  };
  remplir();
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 2)));
  EXPECT_FALSE(globales.Contient(GenreMoteurProfesseur, prof));
  EXPECT_FALSE(globales.Contient(GenreMoteurClasse, classe));
  EXPECT_FALSE(globales.Contient(GenreMoteurPartie, partie));  // a class takes its parts along
  EXPECT_TRUE(globales.Contient(GenreMoteurProfesseur, prof2));

  remplir();
  TPrimitivesPlacement primitives(contexte, 0);
  const bool ouverte = primitives.DebuterTraceModifications();
  ASSERT_TRUE(ouverte);
  primitives.DeposerCours(c, MotAnnee, false);
  EXPECT_TRUE(globales.Contient(GenreMoteurProfesseur, prof));
  primitives.TerminerTraceModifications(ouverte);
  EXPECT_FALSE(globales.Contient(GenreMoteurProfesseur, prof));
  EXPECT_TRUE(globales.Contient(GenreMoteurProfesseur, prof2));
  stats.LibererStatistiques();
}

// The stamps of a collection: each course once, in the order it was first traced, with the
// union of its weeks, whatever its number; a collection emptied from outside (as a series of
// runs does when it puts its base back) and opened again starts from nothing.
TEST_F(PlacementEssai, UneCollecteTraceChaqueCoursUneFoisDansLOrdre) {
  std::vector<std::pair<std::uint32_t, TDH>> marques;
  Moteur().MarquerModifications = [&](std::uint32_t cours, const TDH& w) { marques.emplace_back(cours, w); };
  TPrimitivesPlacement primitives(contexte, 0);
  const auto tracer = [&](std::initializer_list<std::pair<std::uint32_t, TMotSemaines>> traces) {
    for (const auto& [c, w] : traces) primitives.TracerModificationCours(c, w);
  };
  const auto attendu = [](std::initializer_list<std::pair<std::uint32_t, TMotSemaines>> traces) {
    std::vector<std::pair<std::uint32_t, TDH>> v;
    for (const auto& [c, w] : traces) v.emplace_back(c, DomaineDe(w));
    return v;
  };
  constexpr std::uint32_t loin = 0xFFFFFFF0u;
  bool ouverte = primitives.DebuterTraceModifications();
  ASSERT_TRUE(ouverte);
  tracer({{7, 0b1}, {3, 0b10}, {loin, 0b1}, {7, 0b100}, {loin, 0b1000}, {3, 0b10}, {loin + 1, 0b1}});
  EXPECT_TRUE(marques.empty());
  primitives.TerminerTraceModifications(ouverte);
  EXPECT_EQ(marques, attendu({{7, 0b101}, {3, 0b10}, {loin, 0b1001}, {loin + 1, 0b1}}));

  marques.clear();
  ouverte = primitives.DebuterTraceModifications();
  ASSERT_TRUE(ouverte);
  tracer({{5, 0b1}, {9, 0b10}, {loin, 0b10}});
  Moteur().Collectes.clear();
  Moteur().Collecte = false;
  ouverte = primitives.DebuterTraceModifications();
  ASSERT_TRUE(ouverte);
  tracer({{9, 0b100}, {3, 0b1}, {5, 0b10}, {9, 0b1}, {loin, 0b100}, {7, 0b1000}, {5, 0b1}});
  primitives.TerminerTraceModifications(ouverte);
  EXPECT_EQ(marques, attendu({{9, 0b101}, {3, 0b1}, {5, 0b11}, {loin, 0b100}, {7, 0b1000}}));
  Moteur().MarquerModifications = nullptr;
}

// A placement whose weeks left outside are all holidays splits nothing, and the compaction
// lock the placement holds (one level above the one it found while the course's record and
// its marks are written) is given back to the level it found, held or free; a lock left free
// compacts as before.
TEST_F(PlacementEssai, UnPlacementSansPartieNeFractionneNiNeLaisseLeVerrou) {
  grille.Valeur.SemainesFeriees = Semaines(27, 52);
  const auto nombre = [&] {
    std::uint32_t n = 0;
    TCours::PourChaque(base, 0, [&](std::uint32_t) { return ++n, false; });
    return n;
  };
  TEmploiDuTempsParSemaine& parSemaine = TEmploiDuTempsParSemaine::Instance(contexte, 0);
  for (const bool tenu : {false, true}) {
    SCOPED_TRACE(tenu ? "verrou tenu" : "verrou libre");
    if (tenu) Facade().BloquerCompactage();
    const std::int32_t niveau = parSemaine.GetNiveauVerrouCompactage();
    const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
    const std::uint32_t avant = nombre();
    std::vector<std::int32_t> niveauxPendant;
    Moteur().MarquerModifications = [&](std::uint32_t marque, const TDH&) {
      if (marque == c) niveauxPendant.push_back(parSemaine.GetNiveauVerrouCompactage());
    };
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3 + (tenu ? 2u : 0u), PS_SemaineAB, Semaines(1, 26))));
    Moteur().MarquerModifications = nullptr;
    EXPECT_EQ(niveauxPendant, std::vector<std::int32_t>{niveau + 1});
    EXPECT_EQ(nombre(), avant);
    const TypeCours lu = Lire(c);
    EXPECT_EQ(lu.DomainePotentiel, TDH::AnneeEntiere());
    EXPECT_EQ(lu.Etat, EC_Pose);
    EXPECT_EQ(parSemaine.GetNiveauVerrouCompactage(), niveau);
    if (tenu) Facade().DebloquerCompactage({});
  }
  EXPECT_EQ(parSemaine.GetNiveauVerrouCompactage(), 0);
}

// A course read where its table holds it is the whole record's reading, byte for byte, on a
// table with deleted courses and changed ones; a deleted course, course 0 and numbers past the
// highest read as missing, as the whole record's reading finds them.
TEST_F(PlacementEssai, UnCoursLuEnPlaceEstLeCoursLuEnEntier) {
  std::vector<std::uint32_t> cours;
  for (std::uint32_t d = 1; d <= 6; ++d)
    cours.push_back(Cours(1 + d % 3, {{GenreProfesseur, d % 2 != 0 ? prof : prof2}}));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(cours[1], 3)));
  TypeCours a = Lire(cours[2]);
  a.PlaceAvantDeplacement = 7;
  a.DrapeauxDeplacement = 0x81;
  a.RaisonEchec = 4;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours[2], &a));
  ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), cours[0]));
  ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), cours[4]));
  const std::uint32_t taille = TypeQo::TailleArticle(TableCours()->Curseur());
  ASSERT_EQ(taille, sizeof(TypeCours));
  for (std::uint32_t n = 0; n <= cours.back() + 3; ++n) {
    SCOPED_TRACE(n);
    TypeCours entier;
    const bool existe = TCours::Lire(base, n, entier);
    const TypeCours* enPlace = CoursEnPlace(base, n);
    ASSERT_EQ(enPlace != nullptr, existe);
    if (existe) EXPECT_EQ(std::memcmp(enPlace, &entier, taille), 0);
  }
  EXPECT_EQ(CoursEnPlace(base, cours[0]), nullptr);
  EXPECT_EQ(CoursEnPlace(base, cours[4]), nullptr);
  EXPECT_NE(CoursEnPlace(base, cours[5]), nullptr);
  EXPECT_EQ(CoursEnPlace(base, cours[2])->DrapeauxDeplacement, 0x81);
  EXPECT_EQ(CoursEnPlace(base, cours[1])->Place, 3u);
}

// The entries of the primitives read the course's fields where the table holds its record,
// before anything is written: a deleted course, course 0 and a number past the highest write
// nothing and are never accepted; an extracted course keeps its flag placed in the first fortnight
// and taken off (its fortnight then undecided); a test that takes two courses in the
// way off reads each one's own record before taking it off.
TEST_F(PlacementEssai, LesEntreesLisentLeCoursLaOuLaTableLeTient) {
  const std::uint32_t supprime = Cours(1, {{GenreProfesseur, prof}});
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), supprime));
  TPrimitivesPlacement primitives(contexte, 0);
  const TypeCours avant = Lire(c);
  const std::uint32_t nombre = TypeQo::NombreArticles(TableCours()->Curseur());
  for (const std::uint32_t n : {supprime, std::uint32_t{0}, c + 50}) {
    SCOPED_TRACE(n);
    TypeRefusPlacement refus;
    primitives.PlacerCoursDansBase(n, 3, refus, 0, 1, TDH::AnneeEntiere(), PS_SemaineAB);
    primitives.DeposerCoursDansBase(n, TDH::AnneeEntiere(), false, false);
    primitives.DeposerCours(n, MotAnnee, false);
    primitives.ReposerFilsVolatils(n, PS_SemaineAB, 3, MotAnnee);
    EXPECT_FALSE(primitives.TesterPlacement(n, 3, 1, PS_SemaineAB, MotAnnee, OPP_Moteur, refus));
    EXPECT_EQ(std::memcmp(&avant, CoursEnPlace(base, c), sizeof avant), 0);
    EXPECT_EQ(TypeQo::NombreArticles(TableCours()->Curseur()), nombre);
    EXPECT_EQ(CoursEnPlace(base, n), nullptr);
  }
  TypeCours a = Lire(c);
  a.EstExtrait = 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  TypeRefusPlacement refus;
  primitives.PlacerCoursDansBase(c, 3, refus, 0, 2, TDH::AnneeEntiere(), PS_SemaineA);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus));
  EXPECT_EQ(Lire(c).Etat, EC_Pose);
  EXPECT_EQ(Lire(c).EstExtrait, 1);
  EXPECT_EQ(Lire(c).Periode, PS_SemaineA);
  primitives.DeposerCoursDansBase(c, TDH::AnneeEntiere(), false, false);
  EXPECT_EQ(Lire(c).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(c).EstExtrait, 1);
  EXPECT_EQ(Lire(c).Periode, PS_SemaineQ);
  // Two courses in the way, of the teacher and of the class, both taken off by the test.
  const std::uint32_t x = Cours(1, {{GenreProfesseur, prof}}), y = Cours(1, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(x, 10)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(y, 11)));
  TypeRefusPlacement test;
  EXPECT_TRUE(primitives.TesterPlacement(c, 10, 2, PS_SemaineAB, MotAnnee, OPP_Moteur, test));
  EXPECT_EQ(test.CoursGenants, (std::vector<std::uint32_t>{x, y}));
  EXPECT_EQ(Lire(x).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(y).Etat, EC_NonPlace);
}

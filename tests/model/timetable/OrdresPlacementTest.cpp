// The orders that put courses on the grid and take them off: the checks made before the
// engine is called, what is handed to it, the upkeep after it (volatile children, print
// block, alternation), the refusal codes of the un-placing, and the wire forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsRelations.h"
#include "model/orders/FormatterOrdres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresPlacement.h"
#include "netbase/FichierReseau.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

// Calendars of the real table whose closed weeks are set by rank.
class TCalendriersPlacement : public TFauxCalendriersEdt {
 public:
  std::map<std::int32_t, TDH> Cloturees;
  TDH SemainesCloturees(std::int32_t rang) override { return Cloturees[rang]; }
};

std::vector<std::uint8_t> placementOctets(TCustomFormatter* f) {
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

bool placementFinitPar(const std::vector<std::uint8_t>& octets, const std::vector<std::uint8_t>& fin) {
  return octets.size() >= fin.size() && std::equal(fin.begin(), fin.end(), octets.end() - static_cast<std::ptrdiff_t>(fin.size()));
}

template <class T>
bool placementEst(TResultat* r) {
  return dynamic_cast<T*>(r) != nullptr;
}

class PlacementEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    calendriersReels = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    nonPlace = TCours::NonPlace(base);
    ASSERT_GT(nonPlace, 20u);
  }
  void TearDown() override {
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersReels;
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  static TDH SemainesPlacement(std::int32_t premiere, std::int32_t derniere) { return TDH::Intervalle(premiere, derniere); }
  std::uint32_t CreerNonPlace(std::uint32_t duree = 2) {
    TypeCours m = Modele(nonPlace, duree);
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    return CreerCours(m);
  }
  // A father of duration 6 whose two children end at step 4.
  std::uint32_t CreerPereEtFils() {
    TypeCours m = Modele(3, 6);
    m.Parente = PC_CoursPere;
    const std::uint32_t pere = CreerCours(m);
    fils1 = CreerFils(pere, 0);
    fils2 = CreerFils(pere, 3);
    return pere;
  }
  TPossede<TOrdrePlacerCours> Placer(std::uint32_t cours, std::uint32_t place, std::uint8_t periode, const TDH& semaines,
                                     std::uint32_t duree = 0, std::uint8_t options = 0) {
    return TPossede<TOrdrePlacerCours>(
        Creer<TOrdrePlacerCours>(&contexte, 0u, cours, place, periode, semaines, duree, options));
  }
  TPossede<TOrdreDeposerCours> Deposer(std::vector<std::uint32_t> cours, const TDH& semaines, std::uint8_t options = 0) {
    return TPossede<TOrdreDeposerCours>(Creer<TOrdreDeposerCours>(&contexte, 0u, std::move(cours), semaines, options));
  }
  // Writes a record straight into the table.
  void Ecraser(std::uint32_t cours, const TypeCours& c) { ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c)); }

  TFauxMoteur moteur;
  TFausseFacadeEdt facade;
  TCalendriersPlacement calendriers;
  ICalendriersEmploiDuTemps* calendriersReels = nullptr;
  std::uint32_t nonPlace = 0, fils1 = 0, fils2 = 0;
};

// The stand-in engine refuses a place another placed course of a shared resource holds on
// common weeks, and accepts it once the weeks differ.
TEST_F(PlacementEssai, MoteurFictifRefuseUnCoursDUneRessourceCommune) {
  ASSERT_EQ(ServicesMoteur(contexte, 0), &moteur);
  EXPECT_EQ(ServicesMoteur(contexte, 1), nullptr);
  const std::uint32_t prof = AjouterRessource(0);
  const std::uint32_t pose = CreerCours(Modele(3, 2));
  const std::uint32_t libre = CreerNonPlace();
  AjouterRelation(pose, 0, prof);
  AjouterRelation(libre, 0, prof);

  TypeRefusPlacement refus;
  moteur.PlacerCoursDansGrille(libre, 4, refus, 0, 0, SemainesPlacement(1, 10), PS_SemaineAB);
  EXPECT_EQ(refus.Raison, 1);
  EXPECT_EQ(refus.CoursGenants, std::vector<std::uint32_t>{pose});
  EXPECT_EQ(Lire(libre).Etat, EC_NonPlace);

  moteur.DeposerCoursDeGrille(pose, SemainesPlacement(1, 10), false, false);
  refus = {};
  moteur.PlacerCoursDansGrille(libre, 4, refus, 0, 0, SemainesPlacement(1, 10), PS_SemaineAB);
  EXPECT_EQ(refus.Raison, 0);
  EXPECT_EQ(Lire(libre).Place, 4u);
  EXPECT_EQ(Lire(libre).DomaineCours, SemainesPlacement(1, 10));
  EXPECT_EQ(Lire(pose).DomaineCours, SemainesPlacement(11, 52));
}

// Weeks outside the possible ones are dropped; none left: nothing runs and nothing is said.
TEST_F(PlacementEssai, PlacerSurDesSemainesImpossiblesNeFaitRien) {
  TypeCours m = Modele(nonPlace, 2);
  m.Etat = EC_NonPlace;
  m.DomaineCours = {};
  m.DomainePotentiel = SemainesPlacement(1, 10);
  const std::uint32_t cours = CreerCours(m);

  auto hors = Placer(cours, 4, PS_SemaineAB, SemainesPlacement(20, 30));
  EXPECT_EQ(hors->Executer(), nullptr);
  EXPECT_EQ(hors->Refus, TypeRefusPlacement{});
  EXPECT_TRUE(moteur.Appels.empty());

  auto coupe = Placer(cours, 4, PS_SemaineAB, SemainesPlacement(5, 30));
  EXPECT_EQ(coupe->Executer(), nullptr);
  ASSERT_EQ(moteur.Routines(), "P");
  EXPECT_EQ(moteur.Appels[0].Semaines, SemainesPlacement(5, 10));
}

// Arguments the placement never accepts, and the one off-grid change it does accept.
TEST_F(PlacementEssai, ArgumentsInvalidesDuPlacement) {
  const std::uint32_t pose = CreerCours(Modele(3, 2));
  const std::uint32_t enAttente = CreerNonPlace();
  const std::uint32_t pere = CreerPereEtFils();
  struct Cas {
    const char* nom;
    std::uint32_t cours, place;
    std::uint8_t periode;
    bool invalide;
  } cas[] = {
      {"no course (an unknown ident)", 0, 4, PS_SemaineAB, true},
      {"placed course sent off the grid", pose, nonPlace, PS_SemaineAB, true},
      {"placed course sent beyond the grid", pose, nonPlace + 5, PS_SemaineAB, true},
      {"week kind Q on the grid", enAttente, 4, PS_SemaineQ, true},
      {"child course", fils1, 1, PS_SemaineAB, true},
      {"course off the grid given new weeks off the grid", enAttente, nonPlace, PS_SemaineQ, false},
      {"father on the grid", pere, 5, PS_SemaineAB, false},
  };
  for (const Cas& c : cas) {
    moteur.Appels.clear();
    TypeCours avant;
    (void)TCours::Lire(base, c.cours, avant);
    auto ordre = Placer(c.cours, c.place, c.periode, TDH::AnneeEntiere(), c.cours == pere ? 4 : 3);
    TResultat* r = ordre->Executer();
    EXPECT_EQ(placementEst<TErreurArgumentsInvalides>(r), c.invalide) << c.nom;
    EXPECT_EQ(moteur.Routines(), c.invalide ? "" : "P") << c.nom;
    if (c.invalide) {
      TypeCours apres;
      (void)TCours::Lire(base, c.cours, apres);
      EXPECT_EQ(TCours::ChampsModifies(avant, apres), 0u) << c.nom;
    }
  }
  EXPECT_EQ(Lire(enAttente).Duree, 3u);
  EXPECT_EQ(Lire(enAttente).Periode, PS_SemaineQ);
}

// A father whose children end at step 4 cannot be shortened below 4; 0 keeps its duration.
TEST_F(PlacementEssai, DureeDUnPereBorneeParSesFils) {
  const std::uint32_t pere = CreerPereEtFils();
  ASSERT_EQ(TCours::EtendueDesFils(base, pere), 4u);
  struct Cas {
    std::uint32_t duree;
    std::uint16_t raison;
    const char* routines;
    std::uint32_t dureeApres;
  } cas[] = {{3, RaisonDureeTropCourte, "", 6}, {0, 0, "P", 6}, {4, 0, "P", 4}, {6, 0, "P", 6}};
  for (const Cas& c : cas) {
    moteur.Appels.clear();
    auto ordre = Placer(pere, 3, PS_SemaineAB, TDH::AnneeEntiere(), c.duree);
    EXPECT_EQ(ordre->Executer(), nullptr) << c.duree;
    EXPECT_EQ(ordre->Refus.Raison, c.raison) << c.duree;
    EXPECT_TRUE(ordre->Refus.CoursGenants.empty());
    EXPECT_EQ(moteur.Routines(), c.routines) << c.duree;
    if (!moteur.Appels.empty()) {
      EXPECT_EQ(moteur.Appels[0].Duree, c.duree);
    }
    EXPECT_EQ(Lire(pere).Duree, c.dureeApres) << c.duree;
  }
}

// What the engine refuses comes back in the order's refusal; without engine nothing runs.
TEST_F(PlacementEssai, RefusDuMoteurEtMoteurAbsent) {
  const std::uint32_t prof = AjouterRessource(0);
  const std::uint32_t pose = CreerCours(Modele(3, 2));
  const std::uint32_t libre = CreerNonPlace();
  AjouterRelation(pose, 0, prof);
  AjouterRelation(libre, 0, prof);
  auto ordre = Placer(libre, 4, PS_SemaineAB, SemainesPlacement(1, 10), 0, 1);
  EXPECT_EQ(ordre->Executer(), nullptr);
  EXPECT_EQ(ordre->Refus.Raison, 1);
  EXPECT_EQ(ordre->Refus.CoursGenants, std::vector<std::uint32_t>{pose});
  ASSERT_EQ(moteur.Routines(), "P");
  EXPECT_EQ(moteur.Appels[0].Options, 1);

  InstallerServicesMoteur(contexte, 0, nullptr);
  auto sansMoteur = Placer(libre, 8, PS_SemaineAB, SemainesPlacement(1, 10));
  EXPECT_TRUE(placementEst<TErreurNonImplemente>(sansMoteur->Executer()));
  EXPECT_EQ(Lire(libre).Etat, EC_NonPlace);
}

// After the placement: a father with volatile children loses that mark past 120
// arrangements; a change of week kind gives the course the alternation of its new record.
TEST_F(PlacementEssai, SuitesDuPlacement) {
  const std::uint32_t pere = CreerPereEtFils();
  TypeCours p = Lire(pere);
  p.CoursFilsVolatiles = 1;
  Ecraser(pere, p);
  for (std::uint32_t arrangements : {120u, 121u}) {
    moteur.Arrangements[pere] = arrangements;
    auto ordre = Placer(pere, 3, PS_SemaineAB, TDH::AnneeEntiere());
    EXPECT_EQ(ordre->Executer(), nullptr);
    EXPECT_EQ(Lire(pere).CoursFilsVolatiles, arrangements > 120 ? 0 : 1) << arrangements;
  }
  EXPECT_TRUE(facade.Appels.empty());  // the week kind stayed AB

  auto autreSemaine = Placer(pere, 3, PS_SemaineA, TDH::AnneeEntiere());
  EXPECT_EQ(autreSemaine->Executer(), nullptr);
  ASSERT_EQ(facade.Appels.size(), 1u);
  EXPECT_EQ(facade.Appels[0].Cours, pere);
  EXPECT_EQ(facade.Appels[0].Mode, 0);
}

// A child is placed inside its father: the place and duration within the father's
// duration, the weeks within its possible weeks; a father printed as one block whose
// children stop matching it loses that flag.
TEST_F(PlacementEssai, PoserUnFils) {
  const std::uint32_t pere = CreerPereEtFils();
  TypeCours p = Lire(pere);
  p.ImpressionMonoBloc = 3;
  p.DomainePotentiel = SemainesPlacement(1, 40);
  Ecraser(pere, p);
  const std::uint32_t simple = CreerCours(Modele());
  struct Cas {
    const char* nom;
    std::uint32_t cours, place, duree;
    TDH semaines;
    int erreur;  // 0 none, 1 missing, 2 invalid
  } cas[] = {
      {"no course (an unknown ident)", 0, 0, 1, SemainesPlacement(1, 10), 2},
      {"missing course", 999, 0, 1, SemainesPlacement(1, 10), 1},
      {"not a child", simple, 0, 1, SemainesPlacement(1, 10), 2},
      {"one step beyond the father", fils2, 4, 3, SemainesPlacement(1, 10), 2},
      {"weeks beyond the father's", fils2, 0, 1, SemainesPlacement(30, 45), 2},
      {"ending on the father's end", fils2, 3, 3, SemainesPlacement(1, 10), 0},
  };
  for (const Cas& c : cas) {
    moteur.Appels.clear();
    TPossede<TOrdrePoserCoursFils> ordre(
        Creer<TOrdrePoserCoursFils>(&contexte, 0u, c.cours, c.place, PS_SemaineAB, c.duree, 16, c.semaines));
    TResultat* r = ordre->Executer();
    EXPECT_EQ(placementEst<TErreurArticleInexistant>(r), c.erreur == 1) << c.nom;
    EXPECT_EQ(placementEst<TErreurArgumentsInvalides>(r), c.erreur == 2) << c.nom;
    EXPECT_EQ(moteur.Routines(), c.erreur == 0 ? "F" : "") << c.nom;
  }
  EXPECT_EQ(Lire(fils2).Duree, 3u);
  EXPECT_EQ(Lire(pere).ImpressionMonoBloc, 2);  // the children differ now
}

// Each course refused keeps its record as it was and counts under its code; the others go
// to the engine with the order's whole weeks and the flags of options 4 and 2.
TEST_F(PlacementEssai, DeposerDesCoursEtSesRefus) {
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  ASSERT_NE(calendrier, 0u);
  calendriers.Rangs[calendrier] = 1;
  calendriers.Cloturees[1] = SemainesPlacement(1, 5);
  const TDH semaines = SemainesPlacement(1, 10);
  auto creer = [&](std::uint8_t etat, std::uint8_t fractionnable, const TDH& placees) {
    TypeCours m = Modele();
    m.Etat = etat;
    m.Fractionnable = fractionnable;
    m.Calendrier = calendrier;
    m.DomaineCours = placees;
    return CreerCours(m);
  };
  const std::uint32_t pere = CreerPereEtFils();
  struct Cas {
    const char* nom;
    std::uint32_t cours;
    std::uint8_t options;
    int code;  // 0: handed to the engine; -1: nothing, no code
  } cas[] = {
      {"child", fils1, 0, RD_CoursFils},
      {"child accepted", fils2, OD_AccepterFils, 0},
      {"father", pere, 0, 0},
      {"weeks not occupied", creer(EC_Pose, 1, SemainesPlacement(20, 30)), 0, -1},
      {"every week closed", creer(EC_Pose, 1, SemainesPlacement(2, 4)), 0, RD_SemainesCloturees},
      {"closures ignored", creer(EC_Pose, 1, SemainesPlacement(2, 4)), OD_IgnorerClotures, 0},
      {"locked", creer(EC_Impose, 1, TDH::AnneeEntiere()), 0, RD_CoursVerrouille},
      {"always placed", creer(EC_ToujoursPose, 1, TDH::AnneeEntiere()), 0, RD_CoursVerrouille},
      {"locked, checks skipped", creer(EC_Impose, 0, TDH::AnneeEntiere()), OD_SansControles, 0},
      {"cannot be split over a closure", creer(EC_Pose, 0, TDH::AnneeEntiere()), 0, RD_NonFractionnable},
      {"can be split over a closure", creer(EC_Pose, 1, TDH::AnneeEntiere()), OD_Moteur4, 0},
  };
  for (const Cas& c : cas) {
    moteur.Appels.clear();
    const TypeCours avant = Lire(c.cours);
    auto ordre = Deposer({c.cours}, semaines, c.options);
    EXPECT_EQ(ordre->Executer(), nullptr) << c.nom;
    if (c.code > 0) {
      EXPECT_EQ(ordre->Refus, (TypeRefusMultiple{{static_cast<std::uint8_t>(c.code), 1}})) << c.nom;
    } else {
      EXPECT_TRUE(ordre->Refus.empty()) << c.nom;
    }
    EXPECT_EQ(moteur.Routines(), c.code == 0 ? "D" : "") << c.nom;
    if (c.code != 0) {
      EXPECT_EQ(TCours::ChampsModifies(avant, Lire(c.cours)), 0u) << c.nom;
    }
    if (c.code == 0) {
      EXPECT_EQ(moteur.Appels[0].Semaines, semaines) << c.nom;
      EXPECT_EQ(moteur.Appels[0].Drapeau4, (c.options & OD_Moteur4) != 0) << c.nom;
      EXPECT_FALSE(moteur.Appels[0].Drapeau2) << c.nom;
    }
  }
}

// Missing courses count under one code; an empty list or empty weeks do nothing.
TEST_F(PlacementEssai, DeposerDesCoursAbsentsOuRien) {
  const std::uint32_t cours = CreerCours(Modele());
  auto absents = Deposer({0, 999}, TDH::AnneeEntiere());
  EXPECT_EQ(absents->Executer(), nullptr);
  EXPECT_EQ(absents->Refus, (TypeRefusMultiple{{1, 2}}));
  for (auto& ordre : {Deposer({}, TDH::AnneeEntiere()), Deposer({cours}, {})}) {
    EXPECT_EQ(ordre->Executer(), nullptr);
    EXPECT_TRUE(ordre->Refus.empty());
  }
  EXPECT_TRUE(moteur.Appels.empty());
}

// On the wire: weeks as a trimmed block of 7, options as a trimmed block of 1, courses as
// idents, refusals after the base number; any count beyond its field is a read error.
TEST_F(PlacementEssai, FormesFilaires) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t ident = TCours::GetIdent(base, cours);
  auto ordre = Placer(cours, 5, PS_SemaineAB, TDH::AnneeEntiere(), 7, 1);
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeRequete(f.get());
  std::vector<std::uint8_t> octets = placementOctets(f.get());
  const std::vector<std::uint8_t> attendu{0,    0,    0,    0,    std::uint8_t(ident), std::uint8_t(ident >> 8), 0, 0,
                                          5,    0,    0,    0,    2,    0,    0,    0,
                                          7,    0,    0,    0,    0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F,
                                          7,    0,    0,    0,    1,    0,    0,    0,    1};
  EXPECT_TRUE(placementFinitPar(octets, attendu));
  auto lecteur = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TPossede<TOrdrePlacerCours> lu(new TOrdrePlacerCours());
  lu->DeserialiserModeRequete(lecteur.get());
  EXPECT_EQ(lu->Cours, cours);
  EXPECT_EQ(lu->Domaine, TDH::AnneeEntiere());
  EXPECT_EQ(lu->Duree, 7u);
  EXPECT_EQ(lu->Options, 1);
  EXPECT_EQ(lu->Periode, PS_SemaineAB);

  // A weeks count of 8 is refused, as a stream cut short.
  std::vector<std::uint8_t> trop = octets;
  trop[trop.size() - attendu.size() + 16] = 8;
  std::vector<std::uint8_t> court(octets.begin(), octets.end() - 1);
  for (const auto& mauvais : {trop, court}) {
    auto l = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(mauvais), &contexte, true);
    TPossede<TOrdrePlacerCours> o(new TOrdrePlacerCours());
    EXPECT_THROW(o->DeserialiserModeRequete(l.get()), platform::EErreurFlux);
  }

  // The un-placing's refusal list after the base number.
  auto deposer = Deposer({0, 999}, TDH::AnneeEntiere());
  ASSERT_EQ(deposer->Executer(), nullptr);
  auto r = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  deposer->SerialiserModeReponse(r.get());
  EXPECT_TRUE(placementFinitPar(placementOctets(r.get()), {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));

  // Requests of the other two come back whole; an unknown ident reads as course 0.
  TPossede<TOrdrePoserCoursFils> poser(
      Creer<TOrdrePoserCoursFils>(&contexte, 0u, cours, 2, PS_SemaineA, 3, 16, SemainesPlacement(1, 8)));
  auto fp = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  poser->SerialiserModeRequete(fp.get());
  auto lp = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(placementOctets(fp.get())), &contexte, true);
  TPossede<TOrdrePoserCoursFils> posLu(new TOrdrePoserCoursFils());
  posLu->DeserialiserModeRequete(lp.get());
  EXPECT_EQ(std::tie(posLu->Cours, posLu->Place, posLu->Periode, posLu->Duree, posLu->Options),
            std::make_tuple(cours, 2u, std::uint8_t{PS_SemaineA}, 3u, std::uint8_t{16}));
  EXPECT_EQ(posLu->Domaine, SemainesPlacement(1, 8));

  auto liste = Deposer({cours, 999}, SemainesPlacement(3, 3), OD_AccepterFils);
  auto fd = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  liste->SerialiserModeRequete(fd.get());
  auto ld = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(placementOctets(fd.get())), &contexte, true);
  TPossede<TOrdreDeposerCours> depLu(new TOrdreDeposerCours());
  depLu->DeserialiserModeRequete(ld.get());
  EXPECT_EQ(depLu->ListeCours, (std::vector<std::uint32_t>{cours, 0}));
  EXPECT_EQ(depLu->Domaine, SemainesPlacement(3, 3));
  EXPECT_EQ(depLu->Options, OD_AccepterFils);

  // A course count beyond the bytes left is a read error, before anything is allocated.
  std::vector<std::uint8_t> liste2 = placementOctets(fd.get());
  const std::size_t compte = liste2.size() - (4 + 8 + 5 + 5);
  ASSERT_EQ(liste2[compte], 2);
  liste2[compte + 3] = 0x7F;
  auto lg = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(liste2), &contexte, true);
  TPossede<TOrdreDeposerCours> geant(new TOrdreDeposerCours());
  EXPECT_THROW(geant->DeserialiserModeRequete(lg.get()), platform::EErreurFlux);
}

// Through the facade: a failed order comes back marked refused with the course untouched;
// a child's weeks are cut to its possible weeks and its options forced; refusals of the
// un-placing come back as the order's list, folded into a set for one course.
TEST_F(PlacementEssai, OperationsDeLaFacade) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_NE(edt, nullptr);
  const std::uint32_t pose = CreerCours(Modele(3, 2));
  const TypeCours avant = Lire(pose);
  const TypeRefusPlacement invalide = PlacerCours(*edt, pose, nonPlace, PS_SemaineAB, TDH::AnneeEntiere(), 0, 0);
  EXPECT_EQ(invalide.Refuse, 1);
  EXPECT_TRUE(TEmploiDuTemps::EstRefuse(invalide));
  EXPECT_EQ(TCours::ChampsModifies(avant, Lire(pose)), 0u);

  TypeOccupationCours occupation;
  occupation.Place = 9;
  occupation.Duree = 1;
  occupation.Periode = PS_SemaineAB;
  occupation.Domaine = SemainesPlacement(1, 20);
  const TypeRefusPlacement accepte = PlacerCoursOccupation(*edt, pose, occupation, 0);
  EXPECT_FALSE(TEmploiDuTemps::EstRefuse(accepte));
  EXPECT_EQ(Lire(pose).Place, 9u);
  EXPECT_EQ(Lire(pose).Duree, 1u);

  const std::uint32_t pere = CreerPereEtFils();
  TypeCours f = Lire(fils2);
  f.DomainePotentiel = SemainesPlacement(1, 30);
  Ecraser(fils2, f);
  moteur.Appels.clear();
  const TypeRefusPlacement fils = PoserCoursFils(*edt, fils2, 2, PS_SemaineAB, 1, 2 | 1, TDH::AnneeEntiere());
  EXPECT_EQ(fils.Refuse, 0);
  ASSERT_EQ(moteur.Routines(), "F");
  EXPECT_EQ(moteur.Appels[0].Semaines, SemainesPlacement(1, 30));
  EXPECT_EQ(moteur.Appels[0].Options, 1 | 16);
  EXPECT_EQ(TCours::GetPlaceDe(base, Lire(fils2)), TCours::GetPlace(base, pere) + 2);

  const std::uint32_t absents[] = {0, 999};
  EXPECT_EQ(DeposerCours(*edt, absents, TDH::AnneeEntiere(), 0), (TypeRefusMultiple{{1, 2}}));
  EXPECT_EQ(DeposerUnCours(*edt, fils1, TDH::AnneeEntiere(), 0), 1u << RD_CoursFils);
  EXPECT_EQ(DeposerUnCours(*edt, pose, TDH::AnneeEntiere(), 0), 0u);
  EXPECT_EQ(Lire(pose).Etat, EC_NonPlace);

  // A base opened for consultation: nothing reaches the engine, the caller sees a refusal.
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  moteur.Appels.clear();
  EXPECT_EQ(PlacerCours(*edt, pose, 4, PS_SemaineAB, TDH::AnneeEntiere(), 0, 0).Refuse, 1);
  EXPECT_TRUE(moteur.Appels.empty());
  EXPECT_EQ(Lire(pose).Etat, EC_NonPlace);
}

}  // namespace

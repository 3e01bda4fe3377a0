// The orders that change the weeks of courses and the compaction lock, run through the
// facade: placed courses keep their place and lock on the weeks that remain, a refused course
// is left exactly as it was, the calendar's weeks move between two periods, and only a free
// lock compacts.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxListes.h"
#include "model/FauxMoteur.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursDomaines.h"
#include "model/timetable/OrdresDomainesCours.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

TDH domainesImpaires() {
  TDH d;
  for (std::int32_t s = 1; s <= 52; s += 2) d.Inclure(s);
  return d;
}

// An engine that, when asked, spoils a course's reference just after taking it off the grid,
// so that the next write of that course fails.
class TMoteurDomaines : public TFauxMoteur {
 public:
  std::uint32_t Corrompre = 0;
  // The un-place primitive is written down as routine 'U'.
  void DeposerCoursSurDomaine(std::uint32_t cours, const TDH& semaines, bool) override {
    TAppel a{'U', cours};
    a.Semaines = semaines;
    Appels.push_back(a);
  }
  void DeposerCoursDeGrille(std::uint32_t cours, const TDH& semaines, bool d4, bool d2) override {
    TFauxMoteur::DeposerCoursDeGrille(cours, semaines, d4, d2);
    if (cours != Corrompre) return;
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(Base, cours, c));
    c.Site = 9999;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
  }
};

// The base's "none" records: its own subject, alternation and weighting.
class TReferencesDomaines : public IReferencesEmploiDuTemps {
 public:
  std::uint32_t Matiere = 0, Alternance = 0, Ponderation = 0;
  std::uint32_t MatiereVide() override { return Matiere; }
  std::uint32_t AlternanceVide() override { return Alternance; }
  std::uint32_t PonderationNeutre() override { return Ponderation; }
};

class DomainesEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    calendriersReels = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    calendriers.Periodes[0] = TDH::AnneeEntiere();
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    references = {};
    references.Matiere = matiere;
    references.Alternance = alternance;
    references.Ponderation = ponderation;
    referencesReelles = ServicesEmploiDuTemps(contexte, 0).References;
    ServicesEmploiDuTemps(contexte, 0).References = &references;
    grilleFixe.Valeur = GrilleDeBase(base);
    grilleFixe.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), domainesImpaires(),
                                            TDH::AnneeEntiere() - domainesImpaires()};
    ServicesParametres(contexte, 0).Grille = &grilleFixe;
    facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersReels;
    ServicesEmploiDuTemps(contexte, 0).References = referencesReelles;
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseParSemaineEssai::TearDown();
  }
  // A course placed at the place on the weeks, in the state and week kind given.
  std::uint32_t Place(std::uint32_t place, const TDH& semaines, std::uint8_t etat = EC_Pose,
                      std::uint8_t periode = PS_SemaineAB) {
    TypeCours m = Modele(place, 2);
    m.DomainePotentiel = m.DomaineCours = semaines;
    m.Etat = etat;
    m.Periode = periode;
    const std::uint32_t n = CreerCours(m);
    tousLesCours.push_back(n);
    return n;
  }

  TMoteurDomaines moteur;
  TFauxCalendriersEdt calendriers;
  ICalendriersEmploiDuTemps* calendriersReels = nullptr;
  TReferencesDomaines references;
  IReferencesEmploiDuTemps* referencesReelles = nullptr;
  TGrilleFixe grilleFixe;
  TEmploiDuTemps* facade = nullptr;
  TFauxListes listes;
};

// Adding weeks to a placed course keeps it at its place, on the new weeks too, in the state it
// had (a locked course stays locked), and carries the weeks to its relations.
TEST_F(DomainesEssai, AjouterDesSemainesGardeLeCoursPlaceEtVerrouille) {
  for (const std::uint8_t etat : {EC_Pose, EC_Impose, EC_ToujoursPose}) {
    SCOPED_TRACE(static_cast<int>(etat));
    tousLesCours.clear();  // the courses of the cases before are not in the way
    const std::uint32_t prof = AjouterRessource(GenreProfesseur);
    const std::uint32_t c = Place(3, Semaines(1, 20), etat);
    const std::uint32_t r = AjouterRelation(c, GenreProfesseur, prof, Semaines(1, 20));
    const std::uint32_t un[1] = {c};
    EXPECT_TRUE(ModifierDomainesCours(*facade, un, TDH{}, Semaines(21, 30)).empty());
    const TypeCours lu = Lire(c);
    EXPECT_EQ(lu.DomainePotentiel, Semaines(1, 30));
    EXPECT_EQ(lu.DomaineCours, Semaines(1, 30));
    EXPECT_EQ(lu.Place, 3u);
    EXPECT_EQ(lu.Etat, etat);
    EXPECT_EQ(Relation(r).DomaineRelation, Semaines(1, 30));
  }
}

// A course of the first fortnight is placed again on the new weeks of its fortnight only;
// ModifierDomaineUnCours gives exactly the weeks asked.
TEST_F(DomainesEssai, CoursDeQuinzaineResteSurSaQuinzaine) {
  const std::uint32_t c = Place(3, Semaines(1, 10) & domainesImpaires(), EC_Pose, PS_SemaineA);
  TypeCours m = Lire(c);
  m.DomainePotentiel = Semaines(1, 10);
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &m));
  EXPECT_EQ(ModifierDomaineUnCours(*facade, c, Semaines(5, 20)), 0u);
  const TypeCours lu = Lire(c);
  EXPECT_EQ(lu.DomainePotentiel, Semaines(5, 20));
  EXPECT_EQ(lu.DomaineCours, Semaines(5, 20) & domainesImpaires());
  EXPECT_EQ(lu.Periode, PS_SemaineA);
}

// Refusals, each leaving the base as it was: a collision on the new weeks (12), a child
// given directly (5), a missing course (1); weeks both added and removed fail the order.
TEST_F(DomainesEssai, RefusLaissentLaBaseTelleQuelle) {
  const std::uint32_t c = Place(3, Semaines(1, 20));
  Place(3, Semaines(25, 30));  // in the way on weeks 25 to 30
  TypeCours pere = Modele(10, 4);
  pere.Parente = PC_CoursPere;
  const std::uint32_t p = CreerCours(pere);
  const std::uint32_t fils = CreerFils(p, 0);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);

  const std::uint32_t un[1] = {c};
  EXPECT_EQ(ModifierDomainesCours(*facade, un, TDH{}, Semaines(21, 30)), (TypeRefusMultiple{{RDom_Collision, 1}}));
  const std::uint32_t deux[2] = {fils, 777};
  EXPECT_EQ(ModifierDomainesCours(*facade, deux, TDH{}, Semaines(21, 30)),
            (TypeRefusMultiple{{RDom_CoursFils, 1}, {RDom_CoursInexistant, 1}}));
  EXPECT_EQ(ModifierDomainesCours(*facade, un, Semaines(5, 6), Semaines(6, 7)), TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_FALSE(CompactageBloque(contexte, 0));  // the order's level was given back
}

// A write error after the course was taken off the grid rolls that course back (still placed)
// and fails the order.
TEST_F(DomainesEssai, ErreurDEcritureRemetLeCoursEnPlace) {
  const std::uint32_t c = Place(3, Semaines(1, 20));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  moteur.Corrompre = c;
  const std::uint32_t un[1] = {c};
  EXPECT_EQ(ModifierDomainesCours(*facade, un, TDH{}, Semaines(21, 30)), TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Lire(c).DomaineCours, Semaines(1, 20));
}

// Removing every week of a course deletes it through the deletion order; the other course of
// the list still gets its change.
TEST_F(DomainesEssai, RetirerToutesLesSemainesSupprimeLeCours) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t vide = Place(3, Semaines(1, 10));
  AjouterRelation(vide, GenreProfesseur, prof, Semaines(1, 10));
  const std::uint32_t reste = Place(13, Semaines(1, 20));
  const std::uint32_t deux[2] = {vide, reste};
  EXPECT_TRUE(ModifierDomainesCours(*facade, deux, Semaines(1, 10), TDH{}).empty());
  EXPECT_FALSE(TCours::Existe(base, vide));
  EXPECT_TRUE(TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, prof).empty());
  EXPECT_EQ(Lire(reste).DomainePotentiel, Semaines(11, 20));
  EXPECT_EQ(Lire(reste).DomaineCours, Semaines(11, 20));
}

class MajDomainesEssai : public DomainesEssai {
 protected:
  void SetUp() override {
    DomainesEssai::SetUp();
    calendrier = CalendrierEssai(base, 1);
    calendriers.Periodes[calendrier] = TDH::AnneeEntiere();
  }
  std::uint32_t DuCalendrier(const TDH& semaines) {
    const std::uint32_t c = Place(3, semaines);
    TypeCours m = Lire(c);
    m.Calendrier = calendrier;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &m));
    return c;
  }
  std::uint32_t calendrier = 0;
};

// Weeks move from A to A' and from B to B' on the calendar's courses and their relations;
// A = A' changes nothing; unions that differ fail.
TEST_F(MajDomainesEssai, SemainesDeplaceesEntreDeuxPeriodes) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t a = DuCalendrier(Semaines(1, 5));
  const std::uint32_t b = DuCalendrier(Semaines(6, 10));
  const std::uint32_t ra = AjouterRelation(a, GenreProfesseur, prof, Semaines(1, 5));
  const std::uint32_t autre = Place(3, Semaines(1, 5));  // of no calendar: untouched

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_TRUE(MajDomainesCours(*facade, calendrier, Semaines(1, 5), Semaines(1, 5), Semaines(6, 10), Semaines(6, 10)));
  EXPECT_FALSE(MajDomainesCours(*facade, calendrier, Semaines(1, 5), Semaines(1, 3), Semaines(6, 10), Semaines(4, 9)));
  EXPECT_EQ(InstantaneGenres(base), avant);

  EXPECT_TRUE(MajDomainesCours(*facade, calendrier, Semaines(1, 5), Semaines(1, 3), Semaines(6, 10), Semaines(4, 10)));
  EXPECT_EQ(Lire(a).DomainePotentiel, Semaines(1, 3));
  EXPECT_EQ(Lire(a).DomaineCours, Semaines(1, 3));
  EXPECT_EQ(Relation(ra).DomaineRelation, Semaines(1, 3));
  EXPECT_EQ(Lire(b).DomainePotentiel, Semaines(4, 10));
  EXPECT_EQ(Lire(autre).DomainePotentiel, Semaines(1, 5));
}

// With A' empty, the courses whose weeks were exactly A are deleted (not a child); the others
// lose A.
TEST_F(MajDomainesEssai, PeriodeVideeSupprimeLesCoursDeCettePeriode) {
  const std::uint32_t seul = DuCalendrier(Semaines(1, 5));
  const std::uint32_t large = DuCalendrier(Semaines(1, 10));
  EXPECT_TRUE(MajDomainesCours(*facade, calendrier, Semaines(1, 5), TDH{}, Semaines(6, 10), Semaines(1, 10)));
  EXPECT_FALSE(TCours::Existe(base, seul));
  EXPECT_EQ(Lire(large).DomainePotentiel, Semaines(1, 10));
  EXPECT_TRUE(MajDomainesCours(*facade, calendrier, Semaines(1, 5), TDH{}, Semaines(6, 10), Semaines(1, 10)));
  EXPECT_EQ(Lire(large).DomainePotentiel, Semaines(1, 10));  // weeks of B given to B' again
}

// A write error on one course rolls every course of the order back and fails it.
TEST_F(MajDomainesEssai, ErreurDEcritureAnnuleToutLOrdre) {
  const std::uint32_t a = DuCalendrier(Semaines(1, 5));
  const std::uint32_t b = DuCalendrier(Semaines(1, 5));
  ASSERT_LT(a, b);
  TypeCours m = Lire(b);
  m.Site = 9999;  // its write fails
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), b, &m));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_FALSE(MajDomainesCours(*facade, calendrier, Semaines(1, 5), Semaines(1, 3), Semaines(6, 10), Semaines(4, 10)));
  EXPECT_EQ(InstantaneGenres(base), avant);
}

// A father carries its children: their possible weeks follow its own; a calendar given takes
// the courses that fit it (13 for one that does not, left as it was).
TEST_F(MajDomainesEssai, PereEtFilsEtCalendrierDonne) {
  TypeCours m = Modele(20, 4);
  m.Parente = PC_CoursPere;
  m.DomainePotentiel = m.DomaineCours = Semaines(1, 20);
  const std::uint32_t pere = CreerCours(m);
  TypeCours f = Modele(0, 2);
  f.Parente = PC_CoursFils;
  f.CoursPere = pere;
  f.DomainePotentiel = f.DomaineCours = Semaines(1, 20);
  const std::uint32_t fils = CreerCours(f);
  const std::uint32_t horsPeriodes = Place(3, Semaines(30, 40));
  calendriers.Periodes[calendrier] = Semaines(1, 30);

  const std::uint32_t deux[2] = {pere, horsPeriodes};
  EXPECT_EQ(ModifierDomainesCours(*facade, deux, TDH{}, Semaines(21, 25), calendrier),
            (TypeRefusMultiple{{RDom_Calendrier, 1}}));
  EXPECT_EQ(Lire(pere).DomainePotentiel, Semaines(1, 25));
  EXPECT_EQ(Lire(pere).Calendrier, calendrier);
  EXPECT_EQ(Lire(fils).DomainePotentiel, Semaines(1, 25));
  EXPECT_EQ(Lire(fils).Calendrier, calendrier);
  EXPECT_EQ(Lire(horsPeriodes).DomainePotentiel, Semaines(30, 40));
  EXPECT_EQ(Lire(horsPeriodes).Calendrier, 0u);
}

// On the wire: the requests come back whole; a calendar ident that names nothing is refused
// as a missing calendar; a course ident that names nothing is a missing course for the
// compaction order, never "every course"; its response carries the refusals and the lock.
TEST_F(MajDomainesEssai, FormesFilaires) {
  const std::uint32_t c = Place(3, Semaines(1, 20));
  const auto relire = [&](TOrdreEmploiDuTemps& source, TOrdreEmploiDuTemps& cible, bool reponse = false) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    if (reponse) source.SerialiserModeReponse(f.get()); else source.SerialiserModeRequete(f.get());
    const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
    auto l = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    if (reponse) cible.DeserialiserModeReponse(l.get()); else cible.DeserialiserModeRequete(l.get());
    return octets;
  };
  TPossede<TOrdreModifierDomaineCours> modifier(
      Creer<TOrdreModifierDomaineCours>(&contexte, 0u, std::vector<std::uint32_t>{c}, Semaines(21, 22), Semaines(1, 2),
                                        calendrier));
  TOrdreModifierDomaineCours modifierLu;
  std::vector<std::uint8_t> octets = relire(*modifier, modifierLu);
  EXPECT_EQ(modifierLu.Cours, std::vector<std::uint32_t>{c});
  EXPECT_EQ(modifierLu.Ajouter, Semaines(21, 22));
  EXPECT_EQ(modifierLu.Retirer, Semaines(1, 2));
  EXPECT_EQ(modifierLu.Calendrier, calendrier);
  // The calendar ident, last, names nothing: the order fails whole.
  octets[octets.size() - 4] = 0x7F;
  auto l = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TPossede<TOrdreModifierDomaineCours> inconnu(new TOrdreModifierDomaineCours());
  inconnu->DeserialiserModeRequete(l.get());
  TResultat* r = inconnu->Traiter();
  EXPECT_NE(dynamic_cast<TErreurArticleInexistant*>(r), nullptr);
  Liberer(r);

  TPossede<TOrdreMajDomainesCours> maj(Creer<TOrdreMajDomainesCours>(&contexte, 0u, calendrier, Semaines(1, 2),
                                                                   Semaines(1, 3), Semaines(3, 4), Semaines(4, 4)));
  TOrdreMajDomainesCours majLu;
  (void)relire(*maj, majLu);
  EXPECT_EQ(majLu.Calendrier, calendrier);
  EXPECT_EQ(majLu.A, Semaines(1, 2));
  EXPECT_EQ(majLu.ANouveau, Semaines(1, 3));
  EXPECT_EQ(majLu.B, Semaines(3, 4));
  EXPECT_EQ(majLu.BNouveau, Semaines(4, 4));

  TPossede<TOrdreVerrouCompactage> verrou(
      Creer<TOrdreVerrouCompactage>(&contexte, 0u, -1, std::vector<std::uint32_t>{c}));
  TPossede<TOrdreVerrouCompactage> verrouLu(new TOrdreVerrouCompactage());
  octets = relire(*verrou, *verrouLu);
  EXPECT_EQ(verrouLu->Cours, std::vector<std::uint32_t>{c});
  EXPECT_EQ(verrouLu->Delta, -1);
  octets[octets.size() - 8] = 0x7F;  // the course's ident now names nothing
  auto lv = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TPossede<TOrdreVerrouCompactage> verrouInconnu(new TOrdreVerrouCompactage());
  verrouInconnu->DeserialiserModeRequete(lv.get());
  Liberer(verrouInconnu->Traiter());
  EXPECT_EQ(verrouInconnu->Refus, (TypeRefusMultiple{{1, 1}}));
  EXPECT_TRUE(TCours::Existe(base, c));
  verrouInconnu->Bloque = true;
  TOrdreVerrouCompactage reponse;
  (void)relire(*verrouInconnu, reponse, true);
  EXPECT_EQ(reponse.Refus, (TypeRefusMultiple{{1, 1}}));
  EXPECT_TRUE(reponse.Bloque);
}

// Two parts of one identifier, identical but for their weeks.
class VerrouCompactageEssai : public DomainesEssai {
 protected:
  std::uint32_t Partie(std::int32_t premiere, std::int32_t derniere) {
    TypeCours m = Modele(3, 2);
    m.IdentifiantCours = 40;
    m.DomaineCours = m.DomainePotentiel = Semaines(premiere, derniere);
    m.AlternanceAutomatique = 1;
    return CreerCours(m);
  }
};

// Two locks and one release compact nothing; the second release compacts the courses listed.
TEST_F(VerrouCompactageEssai, SeuleLaLiberationQuiRameneAZeroCompacte) {
  const std::uint32_t p = Partie(1, 26);
  const std::uint32_t a = Partie(27, 52);
  facade->BloquerCompactage();
  facade->BloquerCompactage();
  const std::uint32_t liste[1] = {a};
  facade->DebloquerCompactage(liste);
  EXPECT_TRUE(TCours::Existe(base, a));
  EXPECT_TRUE(CompactageBloque(contexte, 0));
  facade->DebloquerCompactage(liste);
  EXPECT_FALSE(CompactageBloque(contexte, 0));
  EXPECT_NE(TCours::Existe(base, a), TCours::Existe(base, p));  // merged into one
}

// At level 0, increment 0 and a release below 0 both compact; the single element 0 lists
// every course sharing its identifier; a missing course is refusal 1; a held lock answers
// "locked" and compacts nothing.
TEST_F(VerrouCompactageEssai, IncrementsEtListes) {
  struct Cas {
    std::int32_t Increment;
    bool Tous;
    bool Compacte;
  };
  for (const Cas& cas : {Cas{0, false, true}, Cas{-1, false, true}, Cas{0, true, true}, Cas{1, false, false}}) {
    SCOPED_TRACE(cas.Increment);
    const std::uint32_t p = Partie(1, 26);
    const std::uint32_t a = Partie(27, 52);
    TPossede<TOrdreVerrouCompactage> ordre = CreerPossede<TOrdreVerrouCompactage>(
        &contexte, 0u, cas.Increment, cas.Tous ? std::vector<std::uint32_t>{0} : std::vector<std::uint32_t>{p, 888});
    Liberer(ordre->Executer());
    EXPECT_EQ(ordre->Bloque, !cas.Compacte);
    EXPECT_EQ(TCours::Existe(base, a) && TCours::Existe(base, p), !cas.Compacte);
    const TypeRefusMultiple attendus = cas.Compacte && !cas.Tous ? TypeRefusMultiple{{1, 1}} : TypeRefusMultiple{};
    EXPECT_EQ(ordre->Refus, attendus);
    ModifierVerrouCompactage(contexte, -100, 0);
    // What is left of the identifier is cleared for the next case.
    for (std::uint32_t k : {p, a})
      if (TCours::Existe(base, k)) {
        ASSERT_TRUE(TCours::Supprimer(base, k));
      }
  }
}

// A father of 4 steps whose children share a teacher: each child is moved to the first run
// of its steps still free in its week kind's rows and shortened to it; a child with no free
// step is kept as it is and checked (a Q child needs both rows).
TEST_F(DomainesEssai, CompacterFilsDansLesLignesDeLeurSemaine) {
  InstallerServicesListes(contexte, 0, &listes);
  listes.Base = base;
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  TypeCours m = Modele(10, 4);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  struct Fils {
    std::uint32_t Place, Duree;
    std::uint8_t Periode;
    std::uint32_t PlaceApres, DureeApres;
  };
  const Fils cas[] = {
      {0, 2, PS_SemaineAB, 0, 2},  // takes steps 0-1 of both weeks
      {1, 2, PS_SemaineA, 2, 1},   // step 1 taken: moved to step 2, one step long
      {2, 2, PS_SemaineB, 2, 2},   // week B is free on steps 2-3
      {0, 2, PS_SemaineQ, 0, 2},   // both rows taken on steps 0-1: kept
  };
  std::vector<std::uint32_t> fils;
  for (const Fils& f : cas) {
    TypeCours c = Modele(f.Place, f.Duree);
    c.Parente = PC_CoursFils;
    c.CoursPere = pere;
    c.Periode = f.Periode;
    fils.push_back(CreerCours(c));
    AjouterRelation(fils.back(), GenreProfesseur, prof);
  }
  AjouterRelation(pere, GenreProfesseur, prof);
  EXPECT_EQ(TCoursDomaines::CompacterFils(base, {pere}), std::vector<std::uint32_t>{fils[3]});
  for (std::size_t i = 0; i < fils.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Lire(fils[i]).Place, cas[i].PlaceApres);
    EXPECT_EQ(Lire(fils[i]).Duree, cas[i].DureeApres);
  }
  EXPECT_EQ(listes.CoursControles, std::vector<std::uint32_t>{fils[3]});
  EXPECT_FALSE(CompactageBloque(contexte, 0));
  InstallerServicesListes(contexte, 0, nullptr);
}

// A placed course keeps its possible weeks within the new frame, or is un-placed when none
// is left.
TEST_F(DomainesEssai, RecadrerSurDomaineGardeOuDepose) {
  const std::uint32_t c = Place(3, Semaines(1, 20));
  ASSERT_TRUE(TableCours()->AllerA(c));
  EXPECT_TRUE(TCoursDomaines::RecadrerSurDomaine(base, Semaines(10, 40)));
  EXPECT_EQ(Lire(c).DomaineCours, Semaines(10, 20));
  ASSERT_TRUE(TableCours()->AllerA(c));
  EXPECT_TRUE(TCoursDomaines::RecadrerSurDomaine(base, Semaines(30, 40)));
  ASSERT_FALSE(moteur.Appels.empty());
  EXPECT_EQ(moteur.Appels.back().Routine, 'U');
}

}  // namespace

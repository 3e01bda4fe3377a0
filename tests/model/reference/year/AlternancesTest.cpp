// The alternation kind: default alternations from the weeks of the year, codes compared
// case ignored, protected alternations, the deletion that clears every course of the
// alternation through the facade (all or nothing, nothing written when checking only) and
// the weekly equivalent of a course's duration.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRelations.h"
#include "model/courses/Calendriers.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TNombreAlt = TypeNombreEssai;
constexpr std::array altEssaiChampsNombre{
    ChampEntier("Position", offsetof(TNombreAlt, Position), 0),
    ChampEntier("Ident", offsetof(TNombreAlt, Ident), 4),
    ChampEntier("Valeur", offsetof(TNombreAlt, Valeur), 8),
};
constexpr TGenreTable altEssaiNombre(const char* nom, std::uint32_t module) {
  return {.Nom = nom, .ClasseTable = "TNetEssai", .Module = module, .TailleMemoire = sizeof(TNombreAlt),
          .TailleReseau = 12, .Champs = altEssaiChampsNombre};
}
// Periods and calendars as plain test records (whichever test registers them first).
constinit const TGenreTable altEssaiPeriode = altEssaiNombre("PERIODE", 911);
constinit const TGenreTable altEssaiCalendrier = altEssaiNombre("CALENDRIER", 912);

}  // namespace

class AlternancesEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&altEssaiPeriode, &altEssaiCalendrier})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    BaseRelationsEssai::SetUp();
    refs.Base = base;
    ServicesEmploiDuTemps(contexte, 0).References = &refs;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    facade.Ecrire = [this](std::uint32_t cours, std::uint32_t alternance) {
      TypeCours c;
      ASSERT_TRUE(TypeQo::LireArticle(TableCours()->Curseur(), cours, &c));
      c.Alternance = alternance;
      ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
    };
  }
  void Semaines(std::uint32_t n) {
    base->Infos().Cardinaux[4] = n;  // the weeks of the school year
  }
  void ParDefaut() {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerAlternancesParDefaut(base, &r)) << TexteResultat(r);
    Liberer(r);
  }
  // The code and element of a failed procedure (module 7); {0, 0} on success.
  static std::pair<std::uint32_t, std::uint32_t> Code(bool succes, TResultatParCode* r) {
    std::pair<std::uint32_t, std::uint32_t> c{0, 0};
    if (!succes && r != nullptr) {
      EXPECT_EQ(r->GetCode(), ModuleAlternance) << TexteResultat(r);
      c = {r->GetCodeSecondaire(), r->GetNumero()};
    }
    Liberer(r);
    return c;
  }
  std::pair<std::uint32_t, std::uint32_t> Supprimer(std::uint32_t n, bool forcer, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = SupprimerAlternance(base, n, forcer, &r, mode);
    return Code(ok, r);
  }
  std::uint32_t Periode() { return AjouterNombre(*GenreParNom("PERIODE"), 0); }
  std::uint32_t Relier(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier = 0) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, alternance, periode, calendrier, &r))
        << TexteResultat(r);
    Liberer(r);
    return ChercherRelationAlternancePeriodeCalendrier(base, alternance, periode, calendrier);
  }
  // A teacher's relation with the course, on weeks 1 to 52, with its own alternation.
  std::uint32_t RelationSur(std::uint32_t cours, std::uint32_t alt) {
    const std::uint32_t n = AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));
    TypeRelationCoursRessource r = Relation(n);
    r.Alternance = alt;
    EXPECT_EQ(TRelationCoursRessource::Table(base)->Modifier(n, &r), nullptr);
    return n;
  }
  std::uint32_t CoursSur(std::uint32_t alt, std::uint32_t duree = 2) {
    TypeCours c = Modele(3, duree);
    c.Alternance = alt;
    return CreerCours(c);
  }

  TReferencesAlternanceDeBase refs;
  TFausseFacadeEdt facade;
};

TEST_F(AlternancesEssai, ParDefautSelonLesSemainesDeLAnnee) {
  Semaines(35);
  ParDefaut();
  struct {
    const char* Code;
    std::uint32_t Numerateur;
    std::uint8_t Choix;
    TypeDomaineHebdomadaire Semaines;
  } const attendues[] = {{"", 0, FrequenceChaqueSemaine, {}},
                         {"H", 35, FrequenceChaqueSemaine, TypeDomaineHebdomadaire::AnneeEntiere()},
                         {"Q", 18, FrequenceQuinzaine, TypeDomaineHebdomadaire::AnneeEntiere()},
                         {"Q1", 18, FrequenceQ1, TypeDomaineHebdomadaire::AnneeEntiere()},
                         {"Q2", 18, FrequenceQ2, TypeDomaineHebdomadaire::AnneeEntiere()}};
  for (const auto& a : attendues) {
    const std::uint32_t n = TAlternance::NumeroDeCode(base, a.Code);
    ASSERT_NE(n, 0u) << a.Code;
    EXPECT_EQ(TAlternance::Code(base, n), a.Code);
    EXPECT_EQ(TAlternance::Numerateur(base, n), a.Numerateur) << a.Code;
    EXPECT_EQ(TAlternance::ChoixFrequence(base, n), a.Choix) << a.Code;
    EXPECT_EQ(TAlternance::Semaines(base, n), a.Semaines) << a.Code;
    EXPECT_EQ(TAlternance::NumeroDIdent(base, TAlternance::Ident(base, n)), n);
  }
  EXPECT_EQ(TAlternance::NumeroVide(base), TAlternance::NumeroDeCode(base, ""));
  // Again, or checking only: nothing more.
  const std::uint32_t nombre = TAlternance::Nombre(base);
  EXPECT_EQ(nombre, 6u);  // with the fixture's own alternation
  ParDefaut();
  EXPECT_EQ(TAlternance::Nombre(base), nombre);
  // The reads by code move the table; the others keep its position.
  ASSERT_TRUE(TAlternance::ChercherParCode(base, "q1"));
  TNetGenre* t = TAlternance::Table(base);
  const std::uint32_t q1 = TypeQo::ArticleCourant(t->Curseur());
  EXPECT_EQ(TAlternance::Code(base, q1), "Q1");
  (void)TAlternance::NumeroDeCode(base, "H");
  (void)TAlternance::Numerateur(base, TAlternance::NumeroVide(base));
  EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), q1);
  EXPECT_FALSE(TAlternance::ChercherParCode(base, "ZZ"));
  EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), q1);
}

TEST_F(AlternancesEssai, ParDefautEnControleNeCreeRien) {
  Semaines(36);
  const std::uint32_t avant = TAlternance::Nombre(base);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CreerAlternancesParDefaut(base, &r, 1));
  Liberer(r);
  EXPECT_EQ(TAlternance::Nombre(base), avant);
}

TEST_F(AlternancesEssai, CreationEtCodesSansEgardALaCasse) {
  Semaines(35);
  ParDefaut();
  const std::uint32_t q = TAlternance::NumeroDeCode(base, "Q");
  struct {
    const char* Code;
    std::uint32_t Attendu;  // the error code, 0 for a creation
    const char* Garde;      // the code kept
  } const cas[] = {{"q", 37, nullptr}, {"h", 37, nullptr}, {"ABCDE", 0, "ABC"}, {"abc", 37, nullptr}, {"Zé", 0, "Zé"}};
  for (const auto& c : cas) {
    TResultatParCode* r = nullptr;
    const std::uint32_t n =
        CreerAlternance(base, c.Code, 4, FrequenceChaqueSemaine, TypeDomaineHebdomadaire::Intervalle(1, 4), &r);
    if (c.Attendu == 0) {
      EXPECT_NE(n, 0u) << c.Code << TexteResultat(r);
      EXPECT_EQ(TAlternance::Code(base, n), c.Garde);
      EXPECT_EQ(TAlternance::Semaines(base, n), TypeDomaineHebdomadaire::Intervalle(1, 4));
      Liberer(r);
    } else {
      EXPECT_EQ(n, 0u) << c.Code;
      const auto [code, element] = Code(false, r);
      EXPECT_EQ(code, c.Attendu) << c.Code;
      if (std::string(c.Code) == "q") {
        EXPECT_EQ(element, q);
      }
    }
  }
  // A new code: another's (case ignored) 37, a protected alternation 8, else cut to 3.
  const std::uint32_t abc = TAlternance::NumeroDeCode(base, "ABC");
  const auto nouveauCode = [&](std::uint32_t n, const char* code) {
    TResultatParCode* r = nullptr;
    const bool ok = ModifierCodeAlternance(base, n, code, &r);
    return Code(ok, r).first;
  };
  EXPECT_EQ(nouveauCode(abc, "q2"), 37u);
  EXPECT_EQ(nouveauCode(q, "QX"), 8u);
  EXPECT_EQ(nouveauCode(abc, "WXYZ"), 0u);
  EXPECT_EQ(TAlternance::Code(base, abc), "WXY");
}

TEST_F(AlternancesEssai, SuppressionDesAlternancesProtegees) {
  Semaines(35);
  ParDefaut();
  const std::uint32_t h = TAlternance::NumeroDeCode(base, "H");
  const std::uint32_t nombre = TAlternance::Nombre(base);
  EXPECT_EQ(Supprimer(h, false), std::make_pair(38u, h));
  EXPECT_EQ(Supprimer(9999, true).first, 3u);
  EXPECT_EQ(TAlternance::Nombre(base), nombre);
  // T1 is deletable while no trimester calendar exists.
  const std::uint32_t t1 = CreerAlternance(base, "T1", 12, FrequenceChaqueSemaine, {});
  ASSERT_NE(t1, 0u);
  EXPECT_FALSE(TAlternance::EstProtegee(base, t1));
  EXPECT_EQ(Supprimer(t1, false), std::make_pair(0u, 0u));
  EXPECT_EQ(Supprimer(h, true), std::make_pair(0u, 0u));
  EXPECT_EQ(TAlternance::NumeroDeCode(base, "H"), 0u);
}

// Deleting an alternation gives every course of it the no-alternation article through the
// facade, whatever course is current, and deletes its relations.
TEST_F(AlternancesEssai, SuppressionVideChaqueCoursDeLAlternance) {
  Semaines(35);
  ParDefaut();
  const std::uint32_t x = CreerAlternance(base, "X", 10, FrequenceChaqueSemaine, {});
  const std::uint32_t c1 = CoursSur(x), c2 = CoursSur(x), autre = CoursSur(alternance);
  ASSERT_NE(c2, 0u);
  const std::uint32_t p = Periode();
  ASSERT_NE(Relier(x, p), 0u);
  const std::uint32_t relation = RelationSur(c1, x);
  TypeRelationCoursRessource rcr;
  ASSERT_TRUE(TCours::Table(base)->AllerA(autre));  // the current course is another one
  EXPECT_EQ(Supprimer(x, false), std::make_pair(0u, 0u));
  ASSERT_EQ(facade.Appels.size(), 2u);
  for (const auto& appel : facade.Appels) {
    EXPECT_EQ(appel.Mode, 0);
    EXPECT_EQ(appel.Alternance, TAlternance::NumeroVide(base));
  }
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  EXPECT_EQ(Lire(c1).Alternance, vide);
  EXPECT_EQ(Lire(c2).Alternance, vide);
  EXPECT_EQ(Lire(autre).Alternance, alternance);
  EXPECT_FALSE(TAlternance::Existe(base, x));
  EXPECT_EQ(ChercherRelationAlternancePeriodeCalendrier(base, x, p, 0), 0u);
  ASSERT_TRUE(TRelationCoursRessource::Lire(base, relation, rcr));
  EXPECT_EQ(rcr.Alternance, vide);
}

// A refusal of the facade gives 9 and undoes the whole cascade; checking only writes
// nothing and opens the facade in mode 1.
TEST_F(AlternancesEssai, SuppressionToutOuRienEtControleSansEcriture) {
  Semaines(35);
  ParDefaut();
  const std::uint32_t x = CreerAlternance(base, "X", 10, FrequenceChaqueSemaine, {});
  const std::uint32_t c1 = CoursSur(x), c2 = CoursSur(x);
  const std::uint32_t p = Periode();
  ASSERT_NE(Relier(x, p), 0u);
  const auto avant = InstantaneGenres(base);

  EXPECT_EQ(Supprimer(x, false, 1), std::make_pair(0u, 0u));
  ASSERT_EQ(facade.Appels.size(), 2u);
  EXPECT_EQ(facade.Appels[0].Mode, 1);
  EXPECT_TRUE(InstantaneGenres(base) == avant);

  facade.Appels.clear();
  facade.Refuses.insert(c2);
  EXPECT_EQ(Supprimer(x, false), std::make_pair(9u, x));
  EXPECT_EQ(facade.Appels.size(), 2u);  // the first course was changed, then undone
  EXPECT_EQ(Lire(c1).Alternance, x);
  EXPECT_TRUE(TAlternance::Existe(base, x));
  EXPECT_NE(ChercherRelationAlternancePeriodeCalendrier(base, x, p, 0), 0u);
  EXPECT_TRUE(InstantaneGenres(base) == avant);
}

// In a 36-week base whose H (every week, numerator 36) is linked to the course's calendar,
// a 1-hour course on an alternation of numerator 18 weighs half an hour a week.
TEST_F(AlternancesEssai, DureeHebdomadaireDUnCoursSurUneAlternance) {
  Semaines(36);
  ParDefaut();
  const std::uint32_t h = TAlternance::NumeroDeCode(base, "H");
  ASSERT_NE(Relier(h, Periode()), 0u);
  const std::uint32_t demi = CreerAlternance(base, "D", 18, FrequenceChaqueSemaine, {});
  const std::uint32_t cours = CoursSur(demi);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  EXPECT_EQ(TAlternance::NumerateurHebdomadaire(base, annee, 0), 36u);
  EXPECT_EQ(TAlternance::NumerateurHebdomadaire(base, annee, 5), 0u);
  EXPECT_DOUBLE_EQ(DureeHebdomadaireCours(base, cours, 60.0, annee, annee), 30.0);
  // Without an every-week alternation of W1: the plain week counts (26 of 52 weeks).
  const TypeDomaineHebdomadaire moitie = TypeDomaineHebdomadaire::Intervalle(1, 26);
  EXPECT_DOUBLE_EQ(DureeHebdomadaireCours(base, cours, 60.0, moitie, annee), 60.0);
}

TEST_F(AlternancesEssai, OrdresAbstraitsDeclares) {
  EXPECT_EQ(DefautOrdresAbstraits(GenreAlternance, OrdresAbstraitsAlternances()), "");
  const TClasseOrdreGenre* creer = GenreAlternance.Ordre("TOrdreCreerAlternance");
  ASSERT_NE(creer, nullptr);
  ASSERT_EQ(creer->ProprietesDeclarees().size(), 4u);
  EXPECT_STREQ(creer->ProprietesDeclarees()[3].nom, "_DomaineAlternance");
}

namespace {
std::string altEssaiVerifier(TNetGenre* table, bool corriger) {
  TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
  if (corriger) options = options | OptionVerification(OV_AvecCorrection);
  auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
  TErreur* e = table->Verifier(o.get());
  const std::string texte = e != nullptr ? e->Message() : "";
  Liberer(e);
  return texte;
}
bool altEssaiContient(const std::string& texte, const std::string& morceau) {
  return texte.find(morceau) != std::string::npos;
}
}  // namespace

// A numerator above the weeks of the year, the weeks of the no-alternation article and a
// frequency other than every week are reported, then corrected.
TEST_F(AlternancesEssai, VerificateursSignalentPuisCorrigent) {
  Semaines(35);
  ParDefaut();
  TNetGenre* t = TAlternance::Table(base);
  const std::uint32_t trop = AjouterNombre(GenreAlternanceEssai, 40);
  TypeAlternance vide;
  ASSERT_TRUE(TAlternance::Lire(base, TAlternance::NumeroVide(base), vide));
  vide.DomaineAlternance = TypeDomaineHebdomadaire::Intervalle(3, 4);
  ASSERT_EQ(t->Modifier(TAlternance::NumeroVide(base), &vide), nullptr);
  TypeAlternance frequence = AlternanceEssai("F");
  frequence.ChoixFrequence = FrequenceQ1;
  const std::uint32_t f = Ajouter(GenreAlternance, &frequence);

  const std::string signale = altEssaiVerifier(t, false);
  EXPECT_TRUE(altEssaiContient(signale, "Numérateur incorrect pour l'alternance Alternance : N°" + std::to_string(trop) + ";"))
      << signale;
  EXPECT_TRUE(altEssaiContient(signale, "Domaine incorrect pour le Alternance Alternance : N°" +
                                            std::to_string(TAlternance::NumeroVide(base)) + ";"))
      << signale;
  EXPECT_TRUE(altEssaiContient(signale, "Frequence incorrecte pour l'alternance Alternance : N°" + std::to_string(f) + ";"))
      << signale;
  // Q1 is not linked to the whole-year period here: every week is expected of it too.
  EXPECT_TRUE(altEssaiContient(signale, "N°" + std::to_string(TAlternance::NumeroDeCode(base, "Q1")) + ";"));

  (void)altEssaiVerifier(t, true);
  EXPECT_EQ(TAlternance::Numerateur(base, trop), 35u);
  EXPECT_TRUE(TAlternance::Semaines(base, TAlternance::NumeroVide(base)).EstVide());
  EXPECT_EQ(TAlternance::ChoixFrequence(base, f), FrequenceChaqueSemaine);
  EXPECT_EQ(altEssaiVerifier(t, false), "");
}

// A relation (A, P, C) without (no alternation, P, C) is corrected by creating the latter.
TEST_F(AlternancesEssai, RelationSansLaRelationParDefautCorrigee) {
  ParDefaut();
  const std::uint32_t x = CreerAlternance(base, "X", 10, FrequenceChaqueSemaine, {});
  const std::uint32_t p = Periode();
  TypeRelationAlternancePeriodeCalendrier r;
  r.NumeroAlternance = x;
  r.NumeroPeriode = p;
  (void)Ajouter(GenreRelationAlternancePeriodeCalendrier, &r);
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  const std::string signale = altEssaiVerifier(t, false);
  EXPECT_TRUE(altEssaiContient(signale, "La période n'est pas liée au calendrier par l'alternance par défaut "))
      << signale;
  (void)altEssaiVerifier(t, true);
  EXPECT_NE(ChercherRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), p, 0), 0u);
  EXPECT_EQ(altEssaiVerifier(t, false), "");
  // The walks of the relations.
  EXPECT_EQ(RelationsDAlternance(base, x).size(), 1u);
  EXPECT_EQ(RelationsDePeriode(base, p).size(), 2u);
  EXPECT_EQ(NombreRelationsAlternanceCalendrier(base, x, 0), 1u);
  EXPECT_EQ(CalendriersDePeriode(base, p), std::vector<std::uint32_t>{0});
  EXPECT_EQ(PeriodesDeCalendrier(base, 0, true), std::vector<std::uint32_t>{p});
}

// Only the standard yearly alternation of empty weeks is set again: weeks 1 to 52 and the
// frequency of its code.
TEST_F(AlternancesEssai, ReinitialisationDesAlternancesAnnuelles) {
  Semaines(35);
  ParDefaut();
  const std::uint32_t q1 = TAlternance::NumeroDeCode(base, "Q1");
  const std::uint32_t h = TAlternance::NumeroDeCode(base, "H");
  TNetGenre* t = TAlternance::Table(base);
  for (std::uint32_t n : {q1, h}) {
    TypeAlternance a;
    ASSERT_TRUE(TAlternance::Lire(base, n, a));
    a.DomaineAlternance = {};
    a.ChoixFrequence = FrequenceChaqueSemaine;
    if (n == h) a.DomaineAlternance = TypeDomaineHebdomadaire::Intervalle(1, 3);
    ASSERT_EQ(t->Modifier(n, &a), nullptr);
  }
  const std::uint32_t x = CreerAlternance(base, "X", 10, FrequenceQ2, {});
  for (std::uint32_t n : {q1, h, x}) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ReinitialiserAlternanceAnnuelleSiNecessaire(base, n, &r)) << TexteResultat(r);
    Liberer(r);
  }
  EXPECT_EQ(TAlternance::Semaines(base, q1), TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(TAlternance::ChoixFrequence(base, q1), FrequenceQ1);
  EXPECT_EQ(TAlternance::Semaines(base, h), TypeDomaineHebdomadaire::Intervalle(1, 3));
  EXPECT_TRUE(TAlternance::Semaines(base, x).EstVide());
  EXPECT_EQ(TAlternance::ChoixFrequence(base, x), FrequenceQ2);
  TResultatParCode* r = nullptr;
  const bool ok = ReinitialiserAlternanceAnnuelleSiNecessaire(base, 9999, &r);
  EXPECT_EQ(Code(ok, r).first, 3u);
}

// Merging a base whose alternations are known by code reuses the destination's of the same
// code; a new code is created; merging a chosen base holds the numerator to its weeks.
TEST_F(AlternancesEssai, FusionParCode) {
  Semaines(30);
  ParDefaut();
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  for (const auto& [code, numerateur] : {std::pair{"q", 26u}, std::pair{"N", 40u}}) {
    TypeAlternance a = AlternanceEssai(code);
    a.Numerateur = numerateur;
    std::uint32_t n = 0;
    ASSERT_EQ(TableDuGenre(autre, GenreAlternance.Nom)->Creer(&a, n), nullptr);
  }
  const std::uint32_t nombre = TAlternance::Nombre(base);
  TResultat* r = FusionnerGenres(base, autre, {&GenreAlternance});
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(TAlternance::Nombre(base), nombre + 1);
  EXPECT_EQ(TAlternance::Numerateur(base, TAlternance::NumeroDeCode(base, "Q")), 15u);
  EXPECT_EQ(TAlternance::Numerateur(base, TAlternance::NumeroDeCode(base, "N")), 30u);
  Liberer(autre);
}

// A chosen base merged into some weeks only brings no alternation; into every week, it does.
TEST_F(AlternancesEssai, FusionSurQuelquesSemainesSansAlternance) {
  Semaines(30);
  ParDefaut();
  struct Cas {
    TypeDomaineHebdomadaire semaines;
    std::uint32_t nouvelles;
  };
  for (const Cas& k : {Cas{TypeDomaineHebdomadaire::Intervalle(10, 20), 0}, Cas{TypeDomaineHebdomadaire::AnneeEntiere(), 1}}) {
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeAlternance a = AlternanceEssai("N" + std::to_string(k.nouvelles));
    std::uint32_t n = 0;
    ASSERT_EQ(TableDuGenre(autre, GenreAlternance.Nom)->Creer(&a, n), nullptr);
    const std::uint32_t nombre = TAlternance::Nombre(base);
    auto options = CreerPossede<TOptionsFusion>();
    options->Semaines = k.semaines;
    TResultat* r = FusionnerGenres(base, autre, {&GenreAlternance}, OptionFusionSurSemaines, options.get());
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    EXPECT_EQ(TAlternance::Nombre(base), nombre + k.nouvelles);
    Liberer(autre);
  }
}

// A relation of genre 0 weighs by its own alternation; another genre by its course's.
TEST_F(AlternancesEssai, DureeHebdomadaireDUneRelation) {
  Semaines(36);
  ParDefaut();
  const std::uint32_t h = TAlternance::NumeroDeCode(base, "H");
  ASSERT_NE(Relier(h, Periode()), 0u);
  const std::uint32_t demi = CreerAlternance(base, "D", 18, FrequenceChaqueSemaine, {});
  const std::uint32_t cours = CoursSur(h);
  const std::uint32_t relation = RelationSur(cours, demi);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  EXPECT_DOUBLE_EQ(DureeHebdomadaireRelation(base, relation, 0, 60.0, annee, annee), 30.0);
  EXPECT_DOUBLE_EQ(DureeHebdomadaireRelation(base, relation, 1, 60.0, annee, annee), 60.0);
  EXPECT_DOUBLE_EQ(DureeHebdomadaireRelation(base, 9999, 0, 60.0, annee, annee), 0.0);
}

// ---- With the period and calendar kinds of the base

class AlternancesCalendriersEssai : public AlternancesEssai {
 protected:
  void SetUp() override {
    AlternancesEssai::SetUp();
    ASSERT_NE(TablePeriodes(base), nullptr);
    ASSERT_NE(TCalendrier::Table(base), nullptr);
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
    annee = TPeriode::NumeroAnneeComplete(base);
    ASSERT_NE(annee, 0u);
  }
  std::uint32_t PeriodeReelle(TNetBase* b, const std::string& libelle, std::int32_t de, std::int32_t a,
                              bool cloturee = false) {
    std::uint32_t p = 0;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPeriode(b, libelle, TypeDomaineHebdomadaire::Intervalle(de, a), &r, 0, &p)) << TexteResultat(r);
    Liberer(r);
    if (cloturee) {
      TypePeriode article;
      EXPECT_TRUE(TypeQo::LireArticle(TablePeriodes(b)->Curseur(), p, &article));
      article.EstCloturee = 1;
      EXPECT_EQ(TablePeriodes(b)->Modifier(p, &article), nullptr);
    }
    return p;
  }
  std::uint32_t annee = 0;
};

// A relation of the alternation on a closed period, in any calendar, is enough.
TEST_F(AlternancesCalendriersEssai, AlternanceSurPeriodeCloturee) {
  const std::uint32_t c1 = CalendrierEssai(base, 1, "C1");
  const std::uint32_t ouverte = PeriodeReelle(base, "Ouverte", 1, 10);
  const std::uint32_t close = PeriodeReelle(base, "Close", 11, 20, true);
  const std::uint32_t a = CreerAlternance(base, "A", 10, FrequenceChaqueSemaine, {});
  const std::uint32_t b = CreerAlternance(base, "B", 10, FrequenceChaqueSemaine, {});
  const std::uint32_t seule = CreerAlternance(base, "S", 10, FrequenceChaqueSemaine, {});
  ASSERT_NE(Relier(a, ouverte), 0u);
  ASSERT_NE(Relier(a, close, c1), 0u);
  ASSERT_NE(Relier(b, ouverte, c1), 0u);
  EXPECT_TRUE(AlternanceSurPeriodeCloturee(base, a));
  EXPECT_FALSE(AlternanceSurPeriodeCloturee(base, b));
  EXPECT_FALSE(AlternanceSurPeriodeCloturee(base, seule));
  EXPECT_FALSE(AlternanceSurPeriodeCloturee(base, 9999));
}

// The names of the periods, " + " within a calendar, " , " between calendars, the whole-year
// period left out.
TEST_F(AlternancesCalendriersEssai, TexteRelationsAlternance) {
  const std::uint32_t c1 = CalendrierEssai(base, 1, "C1");
  const std::uint32_t c2 = CalendrierEssai(base, 2, "C2");
  const std::uint32_t t1 = PeriodeReelle(base, "T1", 1, 12);
  const std::uint32_t t2 = PeriodeReelle(base, "T2", 13, 24);
  const std::uint32_t s1 = PeriodeReelle(base, "S1", 1, 20);
  const std::uint32_t a = CreerAlternance(base, "A", 10, FrequenceChaqueSemaine, {});
  const std::uint32_t seule = CreerAlternance(base, "Y", 10, FrequenceChaqueSemaine, {});
  ASSERT_NE(Relier(a, annee), 0u);
  ASSERT_NE(Relier(a, t1, c1), 0u);
  ASSERT_NE(Relier(a, t2, c1), 0u);
  ASSERT_NE(Relier(a, s1, c2), 0u);
  ASSERT_NE(Relier(seule, annee, c1), 0u);
  EXPECT_EQ(TexteRelationsAlternance(base, a), "T1 + T2 , S1");
  EXPECT_EQ(TexteRelationsAlternance(base, seule), "");
  EXPECT_EQ(TexteRelationsAlternance(base, 9999), "");
}

// The yearly alternation made again gets its relation with the whole-year period without
// calendar and with each calendar of the base, once each.
TEST_F(AlternancesCalendriersEssai, ReinitialisationAvecLesCalendriers) {
  Semaines(35);
  ParDefaut();
  const std::uint32_t c1 = CalendrierEssai(base, 1, "C1");
  const std::uint32_t c2 = CalendrierEssai(base, 2, "C2");
  const std::uint32_t q = TAlternance::NumeroDeCode(base, "Q");
  ASSERT_NE(Relier(q, annee, c1), 0u);  // already there: kept, not doubled
  TypeAlternance a;
  ASSERT_TRUE(TAlternance::Lire(base, q, a));
  a.DomaineAlternance = {};
  a.ChoixFrequence = FrequenceChaqueSemaine;
  ASSERT_EQ(TAlternance::Table(base)->Modifier(q, &a), nullptr);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ReinitialiserAlternanceAnnuelleSiNecessaire(base, q, &r)) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(TAlternance::ChoixFrequence(base, q), FrequenceQuinzaine);
  EXPECT_EQ(TAlternance::Semaines(base, q), TypeDomaineHebdomadaire::AnneeEntiere());
  for (std::uint32_t c : {0u, c1, c2}) {
    EXPECT_NE(ChercherRelationAlternancePeriodeCalendrier(base, q, annee, c), 0u) << c;
    EXPECT_EQ(NombreRelationsAlternanceCalendrier(base, q, c), 1u) << c;
  }
}

// A normal course on a calendar with closed weeks, found among the courses or through a
// relation; a course of another status, or on an open calendar, is not.
TEST_F(AlternancesCalendriersEssai, CoursSurCalendrierAvecSemainesCloturees) {
  const std::uint32_t ouvert = CalendrierEssai(base, 1, "Ouvert");
  const std::uint32_t ferme = CalendrierEssai(base, 2, "Ferme");
  const std::uint32_t close = PeriodeReelle(base, "Close", 11, 20, true);
  {
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = TAlternance::NumeroVide(base);
    rel.NumeroPeriode = close;
    rel.NumeroCalendrier = ferme;
    Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel);
  }
  CalculerSemainesClotureesDesCalendriers(base, {ouvert, ferme});
  EXPECT_FALSE(ExisteCoursSurCalendrierAvecSemainesCloturees(base));
  const struct {
    std::uint32_t calendrier;
    std::uint8_t statut;
    bool attendu;
  } cas[] = {{ouvert, SC_EnseignementNormal, false}, {ferme, 1, false}, {ferme, SC_EnseignementNormal, true}};
  for (const auto& c : cas) {
    TypeCours modele = Modele(3, 2);
    modele.Calendrier = c.calendrier;
    modele.StatutCours = c.statut;
    CreerCours(modele);
    EXPECT_EQ(ExisteCoursSurCalendrierAvecSemainesCloturees(base), c.attendu) << c.calendrier << " " << int(c.statut);
  }
}

// The alternation of a class: that of the first relation of the course whose class items
// hold it (a teacher's relation with its own alternation), else the course's; the
// alternation table is left on it.
TEST_F(AlternancesCalendriersEssai, AlternanceDUneClasse) {
  Semaines(36);
  ParDefaut();
  const std::uint32_t h = TAlternance::NumeroDeCode(base, "H");
  const std::uint32_t x = CreerAlternance(base, "X", 18, FrequenceChaqueSemaine, {});
  const std::uint32_t cours = CoursSur(h);
  (void)RelationSur(cours, x);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t autre = AjouterRessource(GenreClasse);
  (void)AjouterRelation(cours, GenreClasse, classe);
  const TypeDomaineHebdomadaire annee52 = TypeDomaineHebdomadaire::AnneeEntiere();
  EXPECT_TRUE(TAlternance::ChercherVide(base));
  EXPECT_EQ(PositionnerAlternanceDeRessource(base, cours, GenreClasse, classe, annee52), x);
  EXPECT_EQ(TypeQo::ArticleCourant(TAlternance::Table(base)->Curseur()), x);
  const struct {
    std::uint32_t ressource;
    TypeDomaineHebdomadaire semaines;
  } cas[] = {{autre, annee52}, {classe, {}}};  // not in the course; outside the relations' weeks
  for (const auto& c : cas) EXPECT_EQ(PositionnerAlternanceDeRessource(base, cours, GenreClasse, c.ressource, c.semaines), h);
  EXPECT_EQ(PositionnerAlternanceDeRessource(base, 9999, GenreClasse, classe, annee52), 0u);
}

// The relations of another base come in on the records the merge made of their alternation,
// period and calendar; one whose period has no counterpart is left out; then every
// alternation's weeks are the union of its periods' weeks again.
TEST_F(AlternancesCalendriersEssai, FusionDesRelationsPuisSemainesRecalculees) {
  Semaines(30);
  ParDefaut();
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  ASSERT_TRUE(CreerPeriodesParDefaut(autre));
  const std::uint32_t pSource = PeriodeReelle(autre, "P1", 3, 5);
  const std::uint32_t pSansPendant = PeriodeReelle(autre, "P2", 6, 8);
  const std::uint32_t cSource = CalendrierEssai(autre, 1, "C1");
  TypeAlternance z = AlternanceEssai("Z");
  z.Numerateur = 3;
  const std::uint32_t zSource = AjouterDans(autre, GenreAlternance, &z);
  for (const auto& [periode, calendrier] : {std::pair{pSource, 0u}, std::pair{pSource, cSource},
                                            std::pair{pSansPendant, 0u}}) {
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = zSource;
    rel.NumeroPeriode = periode;
    rel.NumeroCalendrier = calendrier;
    AjouterDans(autre, GenreRelationAlternancePeriodeCalendrier, &rel);
  }
  // The destination: the same period and calendar; H's weeks out of step with its periods.
  const std::uint32_t pCible = PeriodeReelle(base, "P1", 3, 5);
  const std::uint32_t cCible = CalendrierEssai(base, 1, "C1");
  const std::uint32_t h = TAlternance::NumeroDeCode(base, "H");
  ASSERT_NE(Relier(h, annee), 0u);
  TypeAlternance ah;
  ASSERT_TRUE(TAlternance::Lire(base, h, ah));
  ah.DomaineAlternance = TypeDomaineHebdomadaire::Intervalle(1, 3);
  ASSERT_EQ(TAlternance::Table(base)->Modifier(h, &ah), nullptr);

  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 3;
  const auto fusionner = [&](const char* genre) {
    TResultat* r = TCustomNetTable::Fusionner(TableDuGenre(base, genre), TableDuGenre(autre, genre), parametres.get());
    EXPECT_EQ(r, nullptr) << genre << " " << TexteResultat(r);
    Liberer(r);
  };
  fusionner(GenreAlternance.Nom);
  // What the period and calendar merges note.
  auto& correspondances = parametres->Correspondances;
  ASSERT_TRUE(correspondances.EstCreee());
  ASSERT_TRUE(correspondances.AjouterCorrespondanceFusion(TablePeriodes(autre), pSource, pCible));
  ASSERT_TRUE(correspondances.AjouterCorrespondanceFusion(TablePeriodes(autre), TPeriode::NumeroAnneeComplete(autre),
                                                          annee));
  ASSERT_TRUE(correspondances.AjouterCorrespondanceFusion(TCalendrier::Table(autre), cSource, cCible));
  fusionner(GenreRelationAlternancePeriodeCalendrier.Nom);

  const std::uint32_t zCible = TAlternance::NumeroDeCode(base, "Z");
  ASSERT_NE(zCible, 0u);
  EXPECT_NE(ChercherRelationAlternancePeriodeCalendrier(base, zCible, pCible, 0), 0u);
  EXPECT_NE(ChercherRelationAlternancePeriodeCalendrier(base, zCible, pCible, cCible), 0u);
  EXPECT_EQ(RelationsDAlternance(base, zCible).size(), 2u);  // P2 had no counterpart
  EXPECT_EQ(TAlternance::Semaines(base, zCible), TypeDomaineHebdomadaire::Intervalle(3, 5));
  EXPECT_EQ(TAlternance::Semaines(base, h), TAlternance::DomaineDepuisPeriodes(base, h));
  EXPECT_TRUE(TAlternance::Semaines(base, TAlternance::NumeroVide(base)).EstVide());
  EXPECT_EQ(contexte.NumeroBaseCourante(), 0);
  Liberer(autre);
}

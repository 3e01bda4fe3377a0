// The course table: the 104-byte wire form, the indexes, what loading rebuilds, the
// accessors and the timetable access that writes courses back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsCours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

namespace brevanor::test {

namespace {
std::uint32_t coursTestU32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

std::uint32_t coursTestIdent(TNetGenre* t, std::uint32_t numero) {
  std::uint32_t ident = 0;
  EXPECT_TRUE(t->IdentDeNumero(numero, ident));
  return ident;
}

// The access's answer as (table, code); (0, 0) for success.
std::pair<std::uint32_t, std::uint32_t> coursTestCode(TResultat* r) {
  std::pair<std::uint32_t, std::uint32_t> code{0, 0};
  if (auto* e = dynamic_cast<TErreurAccesEmploiDuTemps*>(r)) code = {e->GetCodeTable(), e->GetCodeErreur()};
  else if (r != nullptr) code = {99, 99};
  Liberer(r);
  return code;
}
}  // namespace

using CoursTable = BaseCoursEssai;

TEST_F(CoursTable, ARecordTravelsAtItsOffsetsWithReferencesAsIdentsAndComesBack) {
  TypeCours c = Modele(17, 3);
  c.Ident = 42;
  c.StatutCours = SC_ConseilDeClasse;
  c.ChoixSemaine = 2;
  c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 10);
  c.DomaineCours = TypeDomaineHebdomadaire::Intervalle(2, 3);
  c.Etat = EC_Impose;
  c.Periode = PS_SemaineQ;
  c.RaisonEchec = 9;
  c.ModeRepartition = 5;
  c.ModeRepartitionReel = 6;
  c.Parente = PC_CoursPere;
  c.IdentifiantCours = 77;
  c.ModaliteDElection = 4;
  c.AvecInterClasse = 1;
  c.InfosCours = 0x0101;
  c.DerniereModif = 45000.5;
  c.Fractionnable = 1;
  c.CoursFilsVolatiles = 1;
  c.StatusExportMorVane = 2;
  c.CoEnseignement = 1;
  c.PersonnaliseForce = 1;
  c.ImpressionMonoBloc = 5;
  c.TypeImpressionSeances = 3;
  // Working fields travel not.
  c.DansDomaine = 1;
  c.ValeurTri1 = -4;
  c.CoursPere = 9;
  c.NumeroLigneService = 12;

  std::array<std::uint8_t, TailleReseauCours> r;
  r.fill(0xEE);
  std::string echec;
  ASSERT_TRUE(ConvertirVersReseau(GenreCours, base, &c, r.data(), &echec)) << echec;
  EXPECT_EQ(coursTestU32(&r[0]), 42u);
  EXPECT_EQ(r[4], SC_ConseilDeClasse);
  EXPECT_EQ(r[5], 2);
  EXPECT_EQ(0, std::memcmp(&r[6], &c.DomaineCours, 7));
  EXPECT_EQ(0, std::memcmp(&r[13], &c.DomainePotentiel, 7));
  EXPECT_EQ(coursTestU32(&r[20]), 17u);
  EXPECT_EQ(coursTestU32(&r[24]), 3u);
  EXPECT_EQ(coursTestU32(&r[28]), 0u);  // no label
  EXPECT_EQ((std::array<std::uint8_t, 2>{r[32], r[33]}), (std::array<std::uint8_t, 2>{0, 0}));
  EXPECT_EQ((std::array<std::uint8_t, 6>{r[34], r[35], r[36], r[37], r[38], r[39]}),
            (std::array<std::uint8_t, 6>{EC_Impose, PS_SemaineQ, 9, 5, 6, PC_CoursPere}));
  EXPECT_EQ(coursTestU32(&r[40]), 77u);
  EXPECT_EQ((std::array<std::uint8_t, 4>{r[44], r[45], r[46], r[47]}), (std::array<std::uint8_t, 4>{4, 1, 1, 1}));
  double date = 0;
  std::memcpy(&date, &r[48], 8);
  EXPECT_EQ(date, 45000.5);
  EXPECT_EQ((std::array<std::uint8_t, 4>{r[56], r[57], r[58], r[59]}), (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ(coursTestU32(&r[60]), coursTestIdent(Table(GenreMatiereEssai), matiere));
  EXPECT_EQ(coursTestU32(&r[64]), coursTestIdent(Table(GenreDisciplineEssai), discipline));
  EXPECT_EQ(coursTestU32(&r[72]), coursTestIdent(Table(GenrePonderationEssai), ponderation));
  EXPECT_EQ(coursTestU32(&r[76]), coursTestIdent(Table(GenreAlternanceEssai), alternance));
  EXPECT_EQ(coursTestU32(&r[80]), coursTestIdent(Table(GenreModaliteEssai), modalite));
  EXPECT_EQ((std::array<std::uint8_t, 4>{r[88], r[89], r[90], r[91]}), (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ((std::array<std::uint8_t, 8>{r[96], r[97], r[98], r[99], r[100], r[101], r[102], r[103]}),
            (std::array<std::uint8_t, 8>{2, 1, 1, 5, 3, 0, 0, 0}));

  TypeCours retour;
  retour.CoursPere = 1234;
  ASSERT_TRUE(ConvertirVersMemoire(GenreCours, base, r.data(), &retour, &echec)) << echec;
  TypeCours attendu = c;
  attendu.DansDomaine = 0;
  attendu.ValeurTri1 = 0;
  attendu.CoursPere = 0;
  attendu.NumeroLigneService = 0;
  EXPECT_EQ(retour.CoursPere, 0u);
  EXPECT_EQ(retour.DansDomaine + retour.NumeroLigneService, 0u);
  EXPECT_EQ(TCours::ChampsModifies(retour, attendu), 0u);
  EXPECT_EQ(TCours::ChampsModifies(retour, c), 0u);  // the change set looks at stored fields only
}

TEST_F(CoursTable, AReferenceNamingNothingFailsWithTheCoursesText) {
  TypeCours c = Modele();
  c.Matiere = 999;
  std::array<std::uint8_t, TailleReseauCours> r{};
  std::string echec;
  EXPECT_FALSE(ConvertirVersReseau(GenreCours, base, &c, r.data(), &echec));
  EXPECT_EQ(echec, "Matière cours invalide");
  EXPECT_TRUE(TCours::ReferenceInvalide(base, c));
  c = Modele();
  EXPECT_FALSE(TCours::ReferenceInvalide(base, c));
  c.Discipline = 0;  // required
  EXPECT_TRUE(TCours::ReferenceInvalide(base, c));
  c = Modele();
  c.Site = 3;  // optional, but named: there is no site
  EXPECT_TRUE(TCours::ReferenceInvalide(base, c));
}

// Every reference of the record is checked, in any order of failures: a number its table does
// not hold fails each one; its none value fails the required ones and passes the others.
TEST_F(CoursTable, EveryReferenceOfTheRecordIsChecked) {
  struct Cas {
    const char* champ;
    std::uint32_t TypeCours::*membre;
    bool requise;
  };
  const Cas cas[] = {{"LibelleCours", &TypeCours::LibelleCours, false},
                     {"Matiere", &TypeCours::Matiere, true},
                     {"Discipline", &TypeCours::Discipline, true},
                     {"Site", &TypeCours::Site, false},
                     {"Ponderation", &TypeCours::Ponderation, true},
                     {"Alternance", &TypeCours::Alternance, true},
                     {"Modalite", &TypeCours::Modalite, true},
                     {"Calendrier", &TypeCours::Calendrier, false},
                     {"PresidentConseil", &TypeCours::PresidentConseil, false}};
  const TypeCours modele = Modele();
  ASSERT_FALSE(TCours::ReferenceInvalide(base, modele));
  for (const Cas& k : cas) {
    TypeCours c = modele;
    c.*k.membre = 0xFFFFFF;
    EXPECT_TRUE(TCours::ReferenceInvalide(base, c)) << k.champ;
    c.*k.membre = 0;
    EXPECT_EQ(TCours::ReferenceInvalide(base, c), k.requise) << k.champ;
  }
  TypeCours sansPere = modele;
  sansPere.CoursPere = 0xFFFFFF;
  EXPECT_TRUE(TCours::ReferenceInvalide(base, sansPere));
}

// Each reference is looked up in the table of its own kind, the same answer each time it is
// asked: a discipline number that only the discipline table holds passes as a discipline and
// names nothing as a subject, weighting, alternation or modality.
TEST_F(CoursTable, EachReferenceIsLookedUpInTheTableOfItsKind) {
  const auto existe = [&](const char* genre, std::uint32_t n) {
    TNetGenre* t = TableDuGenre(base, genre);
    return t != nullptr && t->Existe(n);
  };
  const char* autres[] = {"MATIERE", "PONDERATION", "ALTERNANCE", "MODALITE"};
  const auto ailleurs = [&](std::uint32_t n) {
    return std::any_of(std::begin(autres), std::end(autres), [&](const char* g) { return existe(g, n); });
  };
  std::uint32_t propre = discipline;
  for (std::uint32_t v = 2; ailleurs(propre); ++v) propre = AjouterNombre(GenreDisciplineEssai, v);
  ASSERT_TRUE(existe("DISCIPLINE", propre));
  struct Cas {
    const char* champ;
    std::uint32_t TypeCours::*membre;
  };
  const Cas cas[] = {{"Matiere", &TypeCours::Matiere},
                     {"Ponderation", &TypeCours::Ponderation},
                     {"Alternance", &TypeCours::Alternance},
                     {"Modalite", &TypeCours::Modalite}};
  for (int fois = 0; fois < 2; ++fois) {
    TypeCours c = Modele();
    c.Discipline = propre;
    EXPECT_FALSE(TCours::ReferenceInvalide(base, c));
    for (const Cas& k : cas) {
      TypeCours autre = c;
      autre.*k.membre = propre;
      EXPECT_TRUE(TCours::ReferenceInvalide(base, autre)) << k.champ;
      EXPECT_FALSE(TCours::ReferenceInvalide(base, c)) << k.champ;
    }
  }
}

// The father a refresh writes is the one the course relations give at that moment, asked
// again after each change of the relations, and the relation table is left as the search
// leaves it: its current record read again from the table.
TEST_F(CoursTable, TheFatherRefreshedFollowsEachChangeOfTheRelations) {
  const std::uint32_t pere = CreerCours(Modele());
  const std::uint32_t fils = CreerFils(pere);
  const std::uint32_t autre = CreerCours(Modele());
  ASSERT_NE(CreerFils(pere), 0u);  // a relation stays whatever the child's become
  ASSERT_NE(fils, 0u);
  TNetGenre* relations = TableRelationCours(base);
  const auto rafraichi = [&](std::uint32_t cours) {
    // A relation made current, its buffer changed and not written.
    const std::uint32_t courante = TypeQo::ArticleALaPosition(relations->Curseur(), 1, 0);
    EXPECT_TRUE(relations->AllerA(courante));
    reinterpret_cast<TypeRelationCours*>(relations->Article())->NumeroCoursPere = 4242;
    TCours::RafraichirCoursPere(base, cours);
    TypeRelationCours stockee;
    EXPECT_TRUE(TypeQo::LireArticle(relations->Curseur(), courante, &stockee));
    EXPECT_EQ(TypeQo::ArticleCourant(relations->Curseur()), courante);
    EXPECT_EQ(std::memcmp(relations->Article(), &stockee, sizeof stockee), 0);
    EXPECT_EQ(Lire(cours).CoursPere, CoursPereDe(base, cours));
    return Lire(cours).CoursPere;
  };
  const auto ecrirePere = [&](std::uint32_t cours, std::uint32_t faux) {
    TypeCours c = Lire(cours);
    c.CoursPere = faux;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  };
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_EQ(rafraichi(fils), pere);
    EXPECT_EQ(rafraichi(autre), autre);
  }
  // A record written with another father gets its father back; the relations did not change.
  ecrirePere(fils, autre);
  EXPECT_EQ(rafraichi(fils), pere);
  ecrirePere(autre, pere);
  EXPECT_EQ(rafraichi(autre), autre);
  // The child's relation removed, then another father's made.
  TErreur* e = SupprimerRelationDuFils(base, fils);
  ASSERT_EQ(e, nullptr);
  ecrirePere(fils, pere);
  EXPECT_EQ(rafraichi(fils), fils);
  e = CreerArticleRelationCours(base, autre, fils);
  ASSERT_EQ(e, nullptr);
  ecrirePere(fils, fils);
  EXPECT_EQ(rafraichi(fils), autre);
  EXPECT_EQ(rafraichi(fils), autre);
}

// A refresh that finds another father writes the stored course with its father alone changed,
// one that finds the same writes nothing; a missing course is left alone.
TEST_F(CoursTable, TheFatherRefreshWritesTheStoredCourseWithItsFatherAlone) {
  const std::uint32_t pere = CreerCours(Modele());
  const std::uint32_t fils = CreerFils(pere);
  ASSERT_NE(fils, 0u);
  const auto ecrire = [&](std::uint32_t cours, std::uint32_t pereEcrit, std::uint32_t identifiant) {
    TypeCours c = Lire(cours);
    c.CoursPere = pereEcrit;
    c.IdentifiantCours = identifiant;
    c.Place = 17;
    c.Etat = 2;
    c.DerniereModif = 321.25;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
    return c;
  };
  for (const std::uint32_t cours : {fils, pere}) {
    for (const bool autrePere : {true, false}) {
      const std::uint32_t attendu = cours == fils ? pere : cours;
      const std::uint32_t identifiant = TCours::IdentifiantSuivant(base) + 40;
      TypeCours c = ecrire(cours, autrePere ? attendu + 100 : attendu, identifiant);
      const std::uint64_t estampille = TypeQo::EstampilleDe(TableCours()->Curseur());
      TCours::RafraichirCoursPere(base, cours);
      c.CoursPere = attendu;
      const TypeCours lu = Lire(cours);
      EXPECT_EQ(std::memcmp(&lu, &c, sizeof c), 0) << cours << autrePere;
      EXPECT_EQ(TypeQo::EstampilleDe(TableCours()->Curseur()) != estampille, autrePere) << cours;
    }
  }
  const std::uint64_t estampille = TypeQo::EstampilleDe(TableCours()->Curseur());
  TCours::RafraichirCoursPere(base, 999);
  TCours::RafraichirCoursPere(base, 0);
  EXPECT_EQ(TypeQo::EstampilleDe(TableCours()->Curseur()), estampille);
  EXPECT_FALSE(TCours::Existe(base, 999));
}

TEST_F(CoursTable, LoadingMakesEachCourseItsOwnFatherButChildrenAndRaisesTheIdentifier) {
  TypeCours m = Modele();
  m.IdentifiantCours = 3;
  const std::uint32_t simple = CreerCours(m);
  m.IdentifiantCours = 7;
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = CreerFils(pere);
  ASSERT_NE(fils, 0u);
  EXPECT_EQ(Lire(fils).CoursPere, pere);
  EXPECT_EQ(Lire(pere).CoursPere, pere);
  EXPECT_EQ(TCours::IdentifiantSuivant(base), 9u);  // the child took 8

  Rouvrir();
  EXPECT_EQ(Lire(simple).CoursPere, simple);
  EXPECT_EQ(Lire(pere).CoursPere, pere);
  EXPECT_EQ(Lire(fils).CoursPere, pere);
  EXPECT_EQ(TCours::IdentifiantSuivant(base), 9u);
  EXPECT_EQ(TCours::GetCoursFils(base, pere), std::vector<std::uint32_t>{fils});
  EXPECT_EQ(ParenteDe(base, pere), PC_CoursPere);
}

TEST_F(CoursTable, IndexSevenListsSimpleCoursesThenFathersThenChildren) {
  TypeCours m = Modele();
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = CreerFils(pere);
  const std::uint32_t simple = CreerCours(Modele());
  std::vector<std::uint32_t> ordre;
  void* q = TableCours()->Curseur();
  for (bool ok = TypeQo::Premier(q, 7); ok; ok = TypeQo::Suivant(q, 7)) ordre.push_back(TypeQo::ArticleCourant(q));
  EXPECT_EQ(ordre, (std::vector<std::uint32_t>{simple, pere, fils}));
}

TEST_F(CoursTable, AccessorsAnswerTheRecordOrZerosForAMissingCourse) {
  const std::uint32_t c = CreerCours(Modele(11, 4));
  const std::uint32_t ident = TCours::GetIdent(base, c);
  EXPECT_NE(ident, 0u);
  EXPECT_EQ(TCours::NumeroDIdent(base, ident), c);
  EXPECT_EQ(TCours::NumeroDIdent(base, ident + 100), 0u);
  EXPECT_EQ(TCours::GetIdent(base, 999), 0u);
  const TypeOccupationCours o = TCours::GetOccupation(base, c);
  EXPECT_EQ(o.Place, 11u);
  EXPECT_EQ(o.Duree, 4u);
  EXPECT_EQ(o.Periode, PS_SemaineAB);
  EXPECT_TRUE(o.Domaine == TypeDomaineHebdomadaire::AnneeEntiere());
  const TypeOccupationCours absent = TCours::GetOccupation(base, 999);
  EXPECT_EQ(absent.Place + absent.Duree + absent.Periode, 0u);
  EXPECT_TRUE(absent.Domaine.EstVide());
  // The course services of the base answer through the table.
  ICoursEmploiDuTemps* services = ServicesEmploiDuTemps(contexte, 0).Cours;
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->GetIdent(c), ident);
  EXPECT_EQ(services->NumeroDIdent(ident), c);
}

TEST_F(CoursTable, TheAccessWritesBackOnlyACurrentCourseWithValidReferences) {
  TNetGenre* t = TableCours();
  const std::uint32_t c = CreerCours(Modele(5, 2));
  TypeQo::AllerA(t->Curseur(), 0);
  EXPECT_EQ(coursTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(1u, 109u));

  ASSERT_TRUE(t->AllerA(c));
  auto* tampon = reinterpret_cast<TypeCours*>(t->Article());
  tampon->Matiere = 999;
  tampon->Place = 8;
  EXPECT_EQ(coursTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(1u, 106u));
  EXPECT_EQ(tampon->Matiere, matiere);  // the stored record is back in the buffer
  EXPECT_EQ(Lire(c).Place, 5u);

  tampon->Place = 8;
  tampon->IdentifiantCours = 0;
  EXPECT_EQ(coursTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(0u, 0u));
  EXPECT_EQ(Lire(c).Place, 8u);
  EXPECT_NE(Lire(c).IdentifiantCours, 0u);
  EXPECT_GT(Lire(c).DerniereModif, 0.0);

  TPossede<TErreurModification> message(Creer<TErreurModification>(1u, 109u));
  EXPECT_EQ(message->Message().rfind("TErreurModification/Cours : Qo_Resultat = ", 0), 0u);
}

TEST_F(CoursTable, AChildTurnedSimpleLosesItsRelationAndAFatherWithAChildStays) {
  TypeCours m = Modele();
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = CreerFils(pere);
  TNetGenre* t = TableCours();
  ASSERT_TRUE(t->AllerA(pere));
  EXPECT_EQ(coursTestCode(Acces()->SupprimerCoursCourant()), std::make_pair(1u, 107u));
  EXPECT_TRUE(TCours::Existe(base, pere));

  ASSERT_TRUE(t->AllerA(fils));
  reinterpret_cast<TypeCours*>(t->Article())->Parente = PC_CoursSimple;
  EXPECT_EQ(coursTestCode(Acces()->EnregistrerCoursCourant()), std::make_pair(0u, 0u));
  EXPECT_FALSE(ExisteRelationCours(base, pere, fils));
  EXPECT_EQ(Lire(fils).CoursPere, fils);
  EXPECT_EQ(ParenteDe(base, pere), PC_CoursSimple);
  EXPECT_TRUE(TCours::Supprimer(base, pere));
  EXPECT_FALSE(TCours::Existe(base, pere));
}

TEST_F(CoursTable, AChildOfAMissingFatherIsNotCreated) {
  const std::size_t avant = TableCours()->NombreArticles();
  TypeCours c = Modele();
  c.Parente = PC_CoursFils;
  c.CoursPere = 999;
  std::memcpy(TableCours()->Article(), &c, sizeof c);
  EXPECT_EQ(coursTestCode(Acces()->CreerCoursCourant()), std::make_pair(1u, 106u));
  EXPECT_EQ(TableCours()->NombreArticles(), avant);
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(CoursTable, TheDumpShowsTheChosenItemsOrTheUnknownCourse) {
  TypeCours m = Modele(6, 2);
  m.Etat = EC_Pose | 0x80;  // the high bit is masked before naming
  m.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 3);
  const std::uint32_t c = CreerCours(m);
  EXPECT_EQ(TCours::DecrireArticle(base, c, 0, "fin", 7), "  Cours fin");
  EXPECT_EQ(TCours::DecrireArticle(base, 999, 1, "fin", 2), "  Cours N°999 inconnu fin");
  const std::uint64_t champs = 1u << 0 | 1u << 7 | 1u << 10 | 1u << 14 | 1u << 16 | 1u << 22 | 1ull << 30;
  EXPECT_EQ(TCours::DecrireArticle(base, c, champs),
            "Cours : N°" + std::to_string(c) + "; DomainePotentiel = [1..3]; Place = 6; Etat = Posé; "
            "Parente = CoursSimple; Matiere = " + std::to_string(matiere) + ";");
}

}  // namespace brevanor::test

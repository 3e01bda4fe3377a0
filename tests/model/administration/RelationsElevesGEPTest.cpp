// GEP group memberships and subject choices: the creations' checks and their unique keys, the
// creations from parameters, the subject order, the older layout without election mode, the
// checks that delete a link, and the deletion of a GEP student with every link of his.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRequetes.h"
#include "model/OutilsResponsablesGEP.h"
#include "model/courses/Eleves.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

class RelationsElevesGEP : public BaseResponsablesGEP {
 protected:
  TNetGenre* Groupes() const { return TRelationGroupeEleveGEP::Table(base); }
  TNetGenre* Choix() const { return TRelationMatiereEleveGEP::Table(base); }
  std::uint32_t Membre(std::uint32_t eleve, std::uint32_t groupe) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TRelationGroupeEleveGEP::Creer(base, eleve, groupe, &r)) << Codes(r);
    Liberer(r);
    return Courant(GenreRelationGroupeEleveGEP);
  }
  std::uint32_t Choisir(std::uint32_t rang, std::uint32_t eleve, std::uint32_t matiere, std::int32_t modalite = 4) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TRelationMatiereEleveGEP::Creer(base, rang, eleve, matiere, modalite, &r)) << Codes(r);
    Liberer(r);
    return Courant(GenreRelationMatiereEleveGEP);
  }
  TypeRelationMatiereEleveGEP LuChoix(std::uint32_t n) {
    TypeRelationMatiereEleveGEP c;
    EXPECT_TRUE(TypeQo::LireArticle(Choix()->Curseur(), n, &c)) << n;
    return c;
  }
};

// A student is in a group once (37 with the membership); a student 86 or a group 83 that is
// not there, each with its number; checking only writes nothing.
TEST_F(RelationsElevesGEP, AStudentIsInAGroupOnce) {
  const std::uint32_t eleve = EleveGEP("A"), groupe = GroupeGEP("G1"), autre = GroupeGEP("G2");
  const std::uint32_t lien = Membre(eleve, groupe);
  (void)Membre(eleve, autre);
  for (const auto& [e, g, attendu] : std::vector<std::tuple<std::uint32_t, std::uint32_t, TTroisCodes>>{
           {eleve, groupe, {99, 37, lien}}, {4242, groupe, {99, 86, 4242}}, {eleve, 4243, {99, 83, 4243}},
           {0, groupe, {99, 86, 0}}}) {
    TResultatParCode* r = nullptr;
    const bool reussi = TRelationGroupeEleveGEP::Creer(base, e, g, &r);
    EXPECT_EQ(Reponse(reussi, r), attendu);
    TypeRelationGroupeEleveGEP m;
    m.EleveGEP = e;
    m.GroupeGEP = g;
    const bool surModele = TRelationGroupeEleveGEP::CreerSurModele(base, m, &r);
    EXPECT_EQ(Reponse(surModele, r), attendu);
  }
  const std::uint32_t troisieme = GroupeGEP("G3");
  const auto avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TRelationGroupeEleveGEP::Creer(base, eleve, troisieme, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Groupes()->NombreArticles(), 2u);
  EXPECT_EQ(TRelationGroupeEleveGEP::ListerDeGroupeGEP(base, groupe), (std::vector<std::uint32_t>{lien}));
  ASSERT_TRUE(TRelationGroupeEleveGEP::ChercherParCle(base, eleve, groupe));
  EXPECT_EQ(Courant(GenreRelationGroupeEleveGEP), lien);
}

// One subject at two ranks is two choices; the same rank twice 37; a student 15 or a subject
// 27 that is not there; the subject order accepts a subject that exists, refuses another (11
// with it); the student's choices as shown start at rank 1.
TEST_F(RelationsElevesGEP, OneSubjectMayBeChosenAtTwoRanks) {
  const std::uint32_t eleve = EleveGEP("A"), anglais = MatiereGEP("ANG"), espagnol = MatiereGEP("ESP");
  std::uint32_t un = Choisir(1, eleve, anglais);
  const std::uint32_t deux = Choisir(2, eleve, anglais, 3);
  const std::uint32_t zero = Choisir(0, eleve, espagnol);
  for (const auto& [rang, e, m, attendu] :
       std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, TTroisCodes>>{
           {2, eleve, anglais, {102, 37, deux}}, {1, 4242, anglais, {102, 15, 4242}}, {1, eleve, 4243, {102, 27, 4243}}}) {
    TResultatParCode* r = nullptr;
    const bool reussi = TRelationMatiereEleveGEP::Creer(base, rang, e, m, 0, &r);
    EXPECT_EQ(Reponse(reussi, r), attendu);
  }
  EXPECT_EQ(LuChoix(deux).ModaliteDElection, 3);
  EXPECT_EQ(TRelationMatiereEleveGEP::ListerDeEleveGEP(base, eleve), (std::vector<std::uint32_t>{un, deux}));
  // The walk of the student's choices as shown, each subject current, a choice deleted on the way.
  std::vector<std::uint32_t> vues;
  EXPECT_FALSE(TRelationMatiereEleveGEP::PourChaqueDeEleveGEP(base, eleve, [&](std::uint32_t lien) {
    vues.push_back(Courant(GenreMatiereGEP));
    if (lien == un) {
      TResultatParCode* e = nullptr;
      EXPECT_TRUE(TRelationMatiereEleveGEP::SupprimerCourante(base, &e)) << Codes(e);
    }
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{anglais, anglais}));
  EXPECT_FALSE(Choix()->Existe(un));
  un = Choisir(1, eleve, anglais);
  EXPECT_EQ(TRelationMatiereEleveGEP::ListerDeMatiereGEP(base, anglais), (std::vector<std::uint32_t>{un, deux}));

  TResultatParCode* r = nullptr;
  bool reussi = TRelationMatiereEleveGEP::ModifierMatiereGEPTableau(base, {un, zero}, espagnol, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(LuChoix(un).MatiereGEP, espagnol);
  reussi = TRelationMatiereEleveGEP::ModifierMatiereGEPTableau(base, {un}, 4244, &r);
  EXPECT_FALSE(reussi);
  Liberer(r);
  EXPECT_EQ(LuChoix(un).MatiereGEP, espagnol);
}

// A base before 14.0.2 reads every choice with election mode 0; from 14.0.2 it is kept.
TEST_F(RelationsElevesGEP, OlderBasesHoldNoElectionMode) {
  for (const auto& [release, garde] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
    SCOPED_TRACE(release);
    OuvrirEnVersion(14, 0, static_cast<std::uint8_t>(release));
    base->InitialiserTables();  // the main establishment of the GEP subject
    Preparer();
    (void)Choisir(1, EleveGEP("A"), MatiereGEP("ANG"), 5);
    TResultat* ecrit = base->EcrireFichiers(nullptr);
    ASSERT_EQ(ecrit, nullptr) << TexteResultat(ecrit);
    OuvrirEnVersion(14, 0, static_cast<std::uint8_t>(release));
    TResultat* lu = base->LireFichiers(nullptr);
    EXPECT_EQ(lu, nullptr) << TexteResultat(lu);
    Liberer(lu);
    ASSERT_EQ(Choix()->NombreArticles(), 1u);
    const TypeRelationMatiereEleveGEP c = LuChoix(NumerosSelonIndex(Choix(), 0).front());
    EXPECT_EQ(c.Rang, 1u);
    EXPECT_NE(c.EleveGEP, 0u);
    EXPECT_EQ(c.ModaliteDElection, garde ? 5 : 0);
  }
}

// A link whose GEP student went outside the orders is deleted by the first correction, with
// the kind's messages.
TEST_F(RelationsElevesGEP, ALinkWithoutItsStudentIsDeleted) {
  const std::uint32_t eleve = EleveGEP("A"), reste = EleveGEP("B"), groupe = GroupeGEP("G");
  const std::uint32_t matiere = MatiereGEP("ANG");
  (void)Membre(eleve, groupe);
  const std::uint32_t garde = Membre(reste, groupe);
  (void)Choisir(1, eleve, matiere);
  ASSERT_TRUE(Table(GenreEleveGEP)->AllerA(eleve));
  ASSERT_EQ(Table(GenreEleveGEP)->SupprimerArticleCourant(), nullptr);
  std::string texte = VerifierTable(Groupes(), true);
  EXPECT_NE(texte.find("NumeroEleveGEP incorrect pour le RelationGroupeEleve "), std::string::npos) << texte;
  EXPECT_NE(texte.find("Suppression du RelationGroupeEleve"), std::string::npos) << texte;
  texte = VerifierTable(Choix(), true);
  EXPECT_NE(texte.find("NumeroEleveGEP incorrect pour la RelationMatiereEleveGEP "), std::string::npos) << texte;
  EXPECT_NE(texte.find("Suppression du RelationMatiereEleveGEP"), std::string::npos) << texte;
  EXPECT_EQ(NumerosSelonIndex(Groupes(), 0), (std::vector<std::uint32_t>{garde}));
  EXPECT_EQ(Choix()->NombreArticles(), 0u);
  EXPECT_EQ(VerifierTable(Groupes(), false), "");
}

// Deleting a GEP student that two students point to, with three choices (one of rank 0) and
// two memberships: checking only changes nothing; then both students lose it, the five links
// go, then the record; the links of another GEP student stay.
TEST_F(RelationsElevesGEP, ADeletedStudentTakesEveryLinkOfHisAway) {
  const std::uint32_t g = EleveGEP("MARTIN"), autre = EleveGEP("DURAND");
  std::vector<std::uint32_t> eleves;
  for (const char* nom : {"Martin", "Martine"}) {
    TypeEleve e;
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    e.EleveGEP = g;
    for (auto& a : e.InfosScolarite) {
      a.Regime = regimeVide;
      a.RegimeSortie = sortieVide;
    }
    eleves.push_back(Ajouter(GenreEleve, &e));
  }
  const std::uint32_t anglais = MatiereGEP("ANG"), latin = MatiereGEP("LAT");
  const std::uint32_t g1 = GroupeGEP("G1"), g2 = GroupeGEP("G2");
  (void)Choisir(0, g, latin);
  (void)Choisir(1, g, anglais);
  (void)Choisir(2, g, latin);
  (void)Membre(g, g1);
  (void)Membre(g, g2);
  const std::uint32_t choixAutre = Choisir(0, autre, latin), membreAutre = Membre(autre, g1);

  const auto avant = InstantaneGenres(base);
  ASSERT_TRUE(Table(GenreEleveGEP)->AllerA(g));
  TResultatParCode* r = nullptr;
  bool reussi = TEleveGEP::Supprimer(base, false, &r, 1);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);

  ASSERT_TRUE(Table(GenreEleveGEP)->AllerA(g));
  reussi = TEleveGEP::Supprimer(base, false, &r);
  EXPECT_EQ(Reponse(reussi, r), TTroisCodes{});
  EXPECT_FALSE(TEleveGEP::Existe(base, g));
  for (const std::uint32_t e : eleves) {
    TypeEleve lu;
    ASSERT_TRUE(TEleve::LireArticle(base, e, lu));
    EXPECT_EQ(lu.EleveGEP, 0u);
  }
  EXPECT_EQ(NumerosSelonIndex(Choix(), 0), (std::vector<std::uint32_t>{choixAutre}));
  EXPECT_EQ(NumerosSelonIndex(Groupes(), 0), (std::vector<std::uint32_t>{membreAutre}));
}

// The changes the orders journal into the base file replay to the same records when the base is
// read again: a guardian and a record naming it, links made from parameters, a guardian taken
// out.
TEST_F(RelationsElevesGEP, JournaledChangesReplayToTheSameRecords) {
  const std::uint32_t eleve = EleveGEP("A"), groupe = GroupeGEP("G1"), matiere = MatiereGEP("ANG");
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->Controle()->SetEcritureImmediate(true);
  const std::uint32_t g = Responsable("G"), h = Responsable("H");
  const std::uint32_t record = Responsables(9, g, h);
  (void)Membre(eleve, groupe);
  (void)Choisir(2, eleve, matiere, 3);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TResponsableGEP::Supprimer(base, g, &r)) << Codes(r);
  TResultat* lu = Relire();
  EXPECT_EQ(lu, nullptr) << TexteResultat(lu);
  Liberer(lu);
  EXPECT_FALSE(TResponsableGEP::Existe(base, g));
  EXPECT_EQ(TResponsableGEP::Table(base)->NombreArticles(), 1u);
  EXPECT_EQ(LuResponsables(record).ResponsableGEP1, 0u);
  EXPECT_EQ(LuResponsables(record).ResponsableGEP2, h);
  EXPECT_TRUE(TRelationGroupeEleveGEP::ChercherParCle(base, eleve, groupe));
  ASSERT_TRUE(TRelationMatiereEleveGEP::ChercherParCle(base, eleve, 2, matiere));
  EXPECT_EQ(LuChoix(Courant(GenreRelationMatiereEleveGEP)).ModaliteDElection, 3);
}

// A creation from parameters travels with the student and the subject as idents and the
// election mode as it is; read back on the base it creates the choice. A student without an
// ident marks the conversion, and that order refuses (11).
TEST_F(RelationsElevesGEP, ACreationRequestCarriesIdents) {
  const std::uint32_t eleve = EleveGEP("A"), matiere = MatiereGEP("ANG");
  const auto ordre = [&](std::uint32_t e) {
    TPossede<TOrdreDBReseauModal> o(
        CreerOrdreGenre(GenreRelationMatiereEleveGEP, "TOrdreCreerRelationMatiereEleveGEP", Choix(), 0));
    o->SetCardinal(0, 2);
    o->SetCardinal(1, e);
    o->SetCardinal(2, matiere);
    o->SetEntier(3, -1);
    return o;
  };
  TPossede<TOrdreDBReseauModal> o = ordre(eleve);
  const std::vector<std::uint8_t> octets = OctetsRequete(contexte, o.get());
  EXPECT_FALSE(o->GetErreurConversion());
  bool toutLu = false;
  TPossede<TOrdreDBReseauModal> relu = RelireRequete(contexte, "TOrdreCreerRelationMatiereEleveGEP", octets, &toutLu);
  EXPECT_TRUE(toutLu);
  EXPECT_EQ(relu->GetCardinal(1), eleve);
  EXPECT_EQ(relu->GetCardinal(2), matiere);
  EXPECT_EQ(relu->GetEntier(3), -1);
  std::uint32_t cree = 0;
  EXPECT_NO_THROW(cree = static_cast<TOrdreDBReseauCreation*>(relu.release())->ExecuterEnLocal(0));
  EXPECT_EQ(LuChoix(cree).ModaliteDElection, -1);
  TPossede<TOrdreDBReseauModal> casse = ordre(4242);
  (void)OctetsRequete(contexte, casse.get());
  EXPECT_TRUE(casse->GetErreurConversion());
  EXPECT_EQ(ExecuterCreationCodes(casse.release(), cree), (TTroisCodes{102, 11, NumeroAucun}));
}

// Every order of the GEP guardians, their records by student, the GEP students and their links,
// built on records that name one another and run in check-only mode, leaves the base file as
// it was.
TEST_F(RelationsElevesGEP, EveryOrderInCheckOnlyModeLeavesTheBaseAsItWas) {
  const std::uint32_t g = Responsable("G");
  const std::uint32_t eleve = EleveGEP("A", Responsables(3, g, g));
  (void)Membre(eleve, GroupeGEP("G1"));
  (void)Choisir(1, eleve, MatiereGEP("ANG"));
  auto tableau = CreerPossede<TArrayOfNumero>();
  auto ordres = OrdresDesGenres(base,
                                {&GenreResponsableGEP, &GenreResponsablesEleveGEP, &GenreEleveGEP,
                                 &GenreRelationGroupeEleveGEP, &GenreRelationMatiereEleveGEP},
                                1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

}  // namespace brevanor::test

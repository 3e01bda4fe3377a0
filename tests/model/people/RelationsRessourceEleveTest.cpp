// The links of the students to their class and class parts: the creation order's checks, the
// rule of assignment (one class, parts of its class only, parts that share a student linked),
// the deletion that keeps the links between parts true, and the checks of the stored links.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "model/OutilsFusion.h"
#include "model/OutilsPersonnes.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ElevesRecherche.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/Fusion.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class LiensEleves : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    BasePersonnesEssai::SetUp();
    a = Classe("A");
    b = Classe("B");
    a1 = Partie("A1", a);
    a2 = Partie("A2", a);
    a3 = Partie("A3", a);
    b1 = Partie("B1", b);
    e = Eleve("E");
    f = Eleve("F");
  }
  std::uint32_t Lien(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) {
    return TRelationRessourceEleve::Numero(base, genre, ressource, eleve);
  }
  // The links between the two parts, in both directions.
  std::vector<TypeRelationPartiesDeClasse> EntreParties(std::uint32_t p1, std::uint32_t p2) {
    std::vector<TypeRelationPartiesDeClasse> liens;
    for (std::uint32_t n : TRelationPartiesDeClasse::RelationsEntreParties(base, p1, p2)) {
      TypeRelationPartiesDeClasse r;
      EXPECT_TRUE(TRelationPartiesDeClasse::Lire(base, n, r));
      liens.push_back(r);
    }
    return liens;
  }
  bool Retirer(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve, bool liensAuto = false) {
    TResultatParCode* r = nullptr;
    const bool ok = SupprimerRelationRessourceEleve(base, Lien(genre, ressource, eleve), false, liensAuto, false, &r);
    EXPECT_TRUE(ok) << TexteResultat(r);
    Liberer(r);
    return ok;
  }
  std::uint32_t a = 0, b = 0, a1 = 0, a2 = 0, a3 = 0, b1 = 0, e = 0, f = 0;
};

}  // namespace

// The creation checks the student (44), the resource of its genre (42) and the link (37).
TEST_F(LiensEleves, ALinkNamesAStudentAndAnExistingResourceOnce) {
  Lier(e, a);
  struct TCas {
    std::uint32_t Ressource, Eleve;
    std::uint8_t Genre;
    TTroisCodes Attendu;
  } cas[] = {
      {a, e, 2, {ModuleRelationRessourceEleve, 37, Lien(2, a, e)}},
      {0, e, 2, {ModuleRelationRessourceEleve, 42, 0}},
      {b1, e, 2, {ModuleRelationRessourceEleve, 42, b1}},  // no class of that number
      {a, 99, 2, {ModuleRelationRessourceEleve, 44, 99}},
  };
  for (const TCas& c : cas) {
    TResultatParCode* r = nullptr;
    EXPECT_FALSE(CreerRelationRessourceEleve(base, c.Ressource, c.Eleve, c.Genre, &r));
    EXPECT_EQ(Codes(r), c.Attendu) << c.Ressource << " " << c.Eleve;
    Liberer(r);
  }
  EXPECT_EQ(TRelationRessourceEleve::Table(base)->NombreArticles(), 1u);
}

// A student without a class joins a part through the part's class; a new class takes the place
// of the old one with its parts; its class again changes nothing; a part of another class is
// refused and makes nothing.
TEST_F(LiensEleves, AStudentHasOneClassAndPartsOfItOnly) {
  EXPECT_TRUE(AffecterEleveARessource(base, a1, e, 3, false));
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, e), a);
  EXPECT_EQ(TRelationRessourceEleve::PartiesDEleve(base, e), std::vector<std::uint32_t>{a1});

  const std::vector<std::uint32_t> avant = TRelationRessourceEleve::RelationsDEleve(base, e);
  EXPECT_TRUE(AffecterEleveARessource(base, a, e, 2, false));
  EXPECT_EQ(TRelationRessourceEleve::RelationsDEleve(base, e), avant);

  EXPECT_FALSE(AffecterEleveARessource(base, b1, e, 3, false));
  EXPECT_EQ(TRelationRessourceEleve::RelationsDEleve(base, e), avant);

  EXPECT_TRUE(AffecterEleveARessource(base, b, e, 2, false));
  EXPECT_EQ(TRelationRessourceEleve::RelationsDEleve(base, e), std::vector<std::uint32_t>{Lien(2, b, e)});
  EXPECT_TRUE(TRelationRessourceEleve::PartiesDEleve(base, e).empty());
}

// Two parts that share a student are linked (Obligatoire, not by hand); the link goes with the
// last student they share, a link made by hand only loses Obligatoire (unless SupprimerLiensAuto).
TEST_F(LiensEleves, PartsSharingAStudentStayLinkedWhileTheyShareOne) {
  for (std::uint32_t eleve : {e, f})
    for (std::uint32_t p : {a1, a2, a3}) ASSERT_TRUE(AffecterEleveARessource(base, p, eleve, 3, false));
  ASSERT_FALSE(EntreParties(a1, a2).empty());
  for (const TypeRelationPartiesDeClasse& r : EntreParties(a1, a2)) {
    EXPECT_EQ(r.Obligatoire, 1u);
    EXPECT_EQ(r.CreationManuelle, 0u);
  }
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(LierLesParties(base, a1, a3, true, true, &r)) << TexteResultat(r);

  ASSERT_TRUE(Retirer(3, a2, e));
  EXPECT_FALSE(EntreParties(a1, a2).empty());
  ASSERT_TRUE(Retirer(3, a2, f));
  EXPECT_TRUE(EntreParties(a1, a2).empty());

  ASSERT_TRUE(Retirer(3, a3, e));
  ASSERT_TRUE(Retirer(3, a3, f));
  ASSERT_FALSE(EntreParties(a1, a3).empty());
  for (const TypeRelationPartiesDeClasse& l : EntreParties(a1, a3)) {
    EXPECT_EQ(l.Obligatoire, 0u);
    EXPECT_EQ(l.CreationManuelle, 1u);
  }
  ASSERT_TRUE(AffecterEleveARessource(base, a3, e, 3, false));
  ASSERT_TRUE(Retirer(3, a3, e, true));
  EXPECT_TRUE(EntreParties(a1, a3).empty());
}

// An array deletion holding a class link and the same student's part links deletes each once
// and reports nothing for the part links the class link took.
TEST_F(LiensEleves, AnArrayDeletionTakesPartLinksWithTheirClassLink) {
  ASSERT_TRUE(AffecterEleveARessource(base, a1, e, 3, false));
  ASSERT_TRUE(AffecterEleveARessource(base, a2, e, 3, false));
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : {Lien(2, a, e), Lien(3, a1, e), Lien(3, a2, e)}) tableau->Ajouter(n);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerTableauDeRelationsRessourceEleve(base, tableau.get(), false, false, false, &r, 2))
      << TexteResultat(r);
  EXPECT_TRUE(TRelationRessourceEleve::RelationsDEleve(base, e).empty());
  EXPECT_TRUE(EntreParties(a1, a2).empty());
}

// A delegate that loses its class with GestionEleveDelegue loses its status, and is deleted when
// every student is a delegate of a base without students one by one; a reassignment to another
// class never deletes it.
TEST_F(LiensEleves, ADelegateLosingItsClassLosesItsStatusAndAReassignmentKeepsTheStudent) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TEleve::ChangerStatutDelegueSur(base, f, true, false, false, &r));
  ASSERT_TRUE(TEleve::ChangerStatutDelegueSur(base, e, true, false, false, &r));
  ASSERT_TRUE(AffecterEleveARessource(base, a, e, 2, true));
  ASSERT_TRUE(AffecterEleveARessource(base, a, f, 2, true));

  EXPECT_TRUE(SupprimerRelationRessourceEleve(base, Lien(2, a, f), false, false, true, &r)) << TexteResultat(r);
  EXPECT_FALSE(TEleve::Existe(base, f));

  EXPECT_TRUE(AffecterEleveARessource(base, b, e, 2, true));
  ASSERT_TRUE(TEleve::Existe(base, e));
  EXPECT_EQ(TRelationRessourceEleve::RelationsDEleve(base, e), std::vector<std::uint32_t>{Lien(2, b, e)});
  EXPECT_EQ(Lire(e).EstDelegue, 0u);
}

// The stored links are checked: a genre that is neither a class nor a part, a resource or a
// student that is missing, a part of another class than the student's: each reported with the
// link's dump and deleted by the correction.
TEST_F(LiensEleves, ChecksDeleteALinkToAPartOfAnotherClass) {
  Lier(e, a);
  Lier(e, a1, 3);
  Lier(e, b1, 3);
  const std::uint32_t faux = Lien(3, b1, e);
  TNetGenre* t = TRelationRessourceEleve::Table(base);
  const std::string dump = "RelationRessourceEleve : N°" + std::to_string(faux) + ";";
  const std::string erreurs = Verifier(t, false);
  EXPECT_NE(erreurs.find("Partie de classe incorrect pour le RelationRessourceEleve " + dump), std::string::npos)
      << erreurs;
  EXPECT_EQ(erreurs.find("N°" + std::to_string(Lien(3, a1, e)) + ";"), std::string::npos) << erreurs;
  const std::string corrections = Verifier(t, true);
  EXPECT_NE(corrections.find("Suppression du RelationRessourceEleve" + dump), std::string::npos) << corrections;
  EXPECT_EQ(Lien(3, b1, e), 0u);
  EXPECT_NE(Lien(3, a1, e), 0u);
  EXPECT_EQ(Verifier(t, false), "");
}

// In a base that manages its students one by one, the computed head count of a class or a part
// is the number of students linked to it.
TEST_F(LiensEleves, TheHeadCountsOfClassesAndPartsAreTheirLinkedStudents) {
  base->Infos().InfosGestionEleves[0] = 1;
  ASSERT_TRUE(AffecterEleveARessource(base, a1, e, 3, false));
  ASSERT_TRUE(AffecterEleveARessource(base, a, f, 2, false));
  RecalculerEffectifs(base);
  EXPECT_EQ(EffectifCalcule(base, 2, a), 2u);
  EXPECT_EQ(EffectifCalcule(base, 3, a1), 1u);
  EXPECT_EQ(EffectifCalcule(base, 3, a2), 0u);
  EXPECT_EQ(EffectifCalcule(base, 2, b), 0u);
  LibererEffectifs(base);
}

// What refers to a student: its links (4), its guardians' record (128), its council
// convocations (16), meetings (64), text messages (512) and mail (1024); its links as (genre,
// resource) in order, and the students of a guardian by its place in their records.
TEST_F(LiensEleves, WhatRefersToAStudentComesFromItsLinksGuardiansAndMessages) {
  ASSERT_TRUE(AffecterEleveARessource(base, a1, e, 3, false));
  const std::uint32_t g = Responsable("DURAND"), h = Responsable("MARTIN");
  for (const auto& [eleve, premier, second] : {std::tuple{e, g, h}, std::tuple{f, h, 0u}}) {
    TypeResponsablesEleve re;
    re.Eleve = eleve;
    re.Responsable1 = premier;
    re.Responsable2 = second;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerResponsablesEleveSurModele(base, re, &r)) << TexteResultat(r);
  }
  (void)Dependant(DependantConvocation, e, 2);
  (void)Dependant(DependantRencontre, e);
  (void)SMSA(e, 2);
  (void)SMSA(f, 1);  // a text message to guardian number f
  (void)Dependant(DependantCourrier, f, 2);
  const std::uint16_t tout = 0xFFFF;
  ASSERT_TRUE(TEleve::Table(base)->AllerA(e));
  EXPECT_EQ(eleve::LiensEleveCourant(base, tout), eleve::LienRessources | eleve::LienResponsables |
                                                      eleve::LienConvocationsConseil | eleve::LienReunions |
                                                      eleve::LienSMS);
  ASSERT_TRUE(TEleve::Table(base)->AllerA(f));
  EXPECT_EQ(eleve::LiensEleveCourant(base, tout), eleve::LienResponsables | eleve::LienCourriers);
  eleve::IServicesLiensEleve* liens = eleve::ServicesLiensEleve(base);
  ASSERT_NE(liens, nullptr);
  EXPECT_EQ(liens->RessourcesDEleve(e), (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{2, a}, {3, a1}}));
  EXPECT_EQ(liens->ElevesDeResponsable(h, 1), std::vector<std::uint32_t>{f});
  EXPECT_EQ(liens->ElevesDeResponsable(h, 2), std::vector<std::uint32_t>{e});
  EXPECT_TRUE(liens->ElevesDeResponsable(g, 2).empty());
}

// Merging the links: a source link comes as the assignment of its student here (a class link
// for a student without class, a part of its class), a link already here is its counterpart, and
// a second class for a student that has one here is left out.
TEST_F(LiensEleves, MergedLinksFollowTheAssignmentRule) {
  ASSERT_TRUE(AffecterEleveARessource(base, a, f, 2, false));
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeClasse c;
  TAccesClasses::InitialiserArticle(autre, c);
  EcrireTexteCourt(&c.Nom, LongueurNomClasse, "SA");
  const std::uint32_t sa = AjouterDans(autre, GenreTableClasse, &c);
  EcrireTexteCourt(&c.Nom, LongueurNomClasse, "SB");
  const std::uint32_t sb = AjouterDans(autre, GenreTableClasse, &c);
  TypePartieDeClasse pc;
  pc.Classe = sa;
  EcrireTexteCourt(&pc.Nom, 16, "SA1");
  const std::uint32_t sa1 = AjouterDans(autre, GenreTablePartieDeClasse, &pc);
  TypeEleve eleve = TEleve::Vierge(autre);
  EcrireTexteCourt(&eleve.Nom, 30, "E");
  const std::uint32_t se = AjouterDans(autre, GenreEleve, &eleve);
  EcrireTexteCourt(&eleve.Nom, 30, "F");
  const std::uint32_t sf = AjouterDans(autre, GenreEleve, &eleve);
  std::vector<std::uint32_t> sources;
  for (const auto& [genre, ressource, numero] : {std::tuple{2, sa, se}, std::tuple{3, sa1, se}, std::tuple{2, sb, sf},
                                                  std::tuple{2, sa, sf}}) {
    TypeRelationRessourceEleve l;
    l.GenreRessource = static_cast<std::uint8_t>(genre);
    l.Ressource = ressource;
    l.Eleve = numero;
    sources.push_back(AjouterDans(autre, GenreRelationRessourceEleve, &l));
  }
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.CreerCorrespondancesFusion();
  for (const auto& [genre, source, ici] : {std::tuple{"CLASSE", sa, a}, std::tuple{"CLASSE", sb, b},
                                          std::tuple{"PARTIEDECLASSE", sa1, a1}, std::tuple{"ELEVE", se, e},
                                          std::tuple{"ELEVE", sf, f}})
    ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TableDuGenre(autre, genre), source, ici));
  TNetGenre* source = TRelationRessourceEleve::Table(autre);
  TResultat* erreur = TCustomNetTable::Fusionner(TRelationRessourceEleve::Table(base), source, parametres.get());
  TResultat* cumul = nullptr;
  parametres->TransfererResultat(cumul);
  if (erreur != nullptr && erreur != cumul) TErreur::AjouterA(erreur, cumul, "fusion");
  EXPECT_EQ(cumul, nullptr) << TexteResultat(cumul);
  Liberer(cumul);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, e), a);
  EXPECT_EQ(TRelationRessourceEleve::PartiesDEleve(base, e), std::vector<std::uint32_t>{a1});
  EXPECT_EQ(TRelationRessourceEleve::RelationsDEleve(base, f), std::vector<std::uint32_t>{Lien(2, a, f)});
  std::uint32_t v = sources[3];
  EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(v, source));
  EXPECT_EQ(v, Lien(2, a, f));
  v = sources[2];
  EXPECT_FALSE(parametres->Correspondances.TraduireNumeroFusion(v, source));
  Liberer(autre);
}
